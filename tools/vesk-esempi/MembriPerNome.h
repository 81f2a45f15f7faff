#pragma once

#include <QString>

class TPannelloEsterno;
class VeskPanel;
class formula;
class TleggeMoto;

// The member of the page's first set with this symbol; throws when there is none, a fault of
// the example's own text.
VeskPanel* membroDi(TPannelloEsterno& pagina, const QString& nome, const QString& indice = {});

// Gives the law's angle a new symbol and description and links the law to it again, so the
// law's angle input shows the new name.
void rinominaAngolo(TleggeMoto* legge, formula* angolo, const QString& nome, const QString& descrizione);
