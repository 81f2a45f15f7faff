#pragma once

#include <QString>

class TPannelloEsterno;

// The worked examples, each built on an empty page through the commands a user gives, with a
// description on every symbol.

// A rocker cam with a roller: four-row law on θ (rise, dwell, return, dwell), the cam with its
// spring and roller width, the drawing, graphs of the law and of Ap, Rc, F over the turn,
// Ap, Rc and F called at chosen angles and a table of them every 10°.
void costruisciEsempioCamma(TPannelloEsterno& pagina);
// The laws of the law column over the same rise, side by side, with their peak coefficients
// read off the curves at each law's peak angle.
void costruisciEsempioLeggi(TPannelloEsterno& pagina);
// A solid shaft in bending and torsion, inputs with units: stresses in MPa, equivalent
// stresses, safety factors, and the safety factor plotted over the diameter.
void costruisciEsempioAlbero(TPannelloEsterno& pagina);

// Imports formula lines ("name = expression  # description") into the page's first set; a
// wrong line is a fault of the example's text, reported by throwing.
void importaRighe(TPannelloEsterno& pagina, const QString& righe);
