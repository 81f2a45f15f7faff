#pragma once

#include <QByteArray>

class TPannelloEsterno;

// Replaces what the page holds by the document in dati, and marks every component changed
// so that the next page cycle recalculates and lays out everything. The loading flag is
// set while reading and cleared afterwards, also when reading fails (the error propagates,
// and what was read before it stays on the page).
void caricaDocumento(const QByteArray& dati, TPannelloEsterno* pagina);

// Empties the page and gives it the one computed set a new document starts with.
void nuovoDocumento(TPannelloEsterno* pagina);
