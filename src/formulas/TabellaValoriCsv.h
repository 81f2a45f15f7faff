#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class tabellaValori;

// A table of values as CSV in UTF-8: a header of the names (the variable's, then each
// column's function's), then one line per row, numbers as %.17g and "err" where the
// function failed. None when the table cannot be computed; errore then says why.
std::optional<QByteArray> tabellaValoriCsv(tabellaValori& tabella, QString* errore);

// Writes it to the file the way every file of the program is written. Answers an empty
// string when done, otherwise the message to show.
QString esportaTabellaValori(tabellaValori& tabella, const QString& percorso);
