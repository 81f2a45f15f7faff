#pragma once

class formula;
class veskOBJ;

// Whether the object is an operand of f's expression that may be typed as text in place (a
// number, an operation, a reference, the whole expression): only in the kinds the user builds
// by hand, an equation or a real variable, whose expression no other panel supplies.
bool scrivibileComeTesto(const formula* f, const veskOBJ* oggetto);

// Opens the edit box over the operand holding it in the linear notation; Return builds the
// text in its place (see FormulaDaTesto.h). False when the operand cannot be typed as text or
// no box opens.
bool apriScritturaInFormula(formula* f, veskOBJ* operando);
