#pragma once

#include <QByteArray>

class Componente;
class TPannelloEsterno;

// Writes the page as a document: the signature, then the page and everything nested in it.
QByteArray scriviDocumento(TPannelloEsterno* pagina);
// Writes one component with its subtree, after the signature: what the clipboard carries.
QByteArray scriviFrammento(Componente* radice);
