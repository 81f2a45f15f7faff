#pragma once

#include <QList>
#include <QString>

class TPannelloEsterno;
class VeskPanel;
class tabellaValori;

// A table of values made by the set's command, with the functions dropped on it in order as
// columns (the first brings its variable along) and its rows every passo of the variable.
// A column the table refuses is a fault of the example, reported by throwing.
tabellaValori* tabellaDi(TPannelloEsterno& pagina, const QList<VeskPanel*>& colonne, const QString& passo);
