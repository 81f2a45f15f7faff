#pragma once

#include <QString>

class TPannelloEsterno;

// Documents on disk. Both throw ErroreStream with the message to show.

// Writes the page to nomeFile through a temporary file that replaces the old one only once
// everything is written, so a failed save leaves the previous file whole.
void scriviFileDocumento(TPannelloEsterno* pagina, const QString& nomeFile);

// Reads nomeFile into the page. A file that cannot be opened leaves the page untouched; a
// file that cannot be read brings the previous document back before the error is reported.
void leggiFileDocumento(TPannelloEsterno* pagina, const QString& nomeFile);
