#pragma once

#include "values/AritmeticaValori.h"

class UnitaMostrata;

// The arithmetic of quantities (values with a unit), for combinaValori and the functions of
// the worksheet. Magnitudes are computed in coherent SI; dimensions are checked and combined as
// plain numbers, with no unit library in the way.

// a op b, at least one of them a quantity, neither Null nor Empty:
// - sum and difference need the same dimension (the angle aside): the result is shown in the
//   first term's unit; anything else throws ErroreUnita "unità incompatibili: 80 mm + 5 N";
// - product and quotient combine the dimensions and the units (UnitaMostrata::per, diviso);
//   a quotient by 0 and a result that is no finite number are Null, as without units.
Valore combinaGrandezze(OperazioneAritmetica op, const Valore& a, const Valore& b);

// A quantity x raised to mezziEsponente/2 (2 a square, 1 a square root), with the magnitude the
// caller computed. Throws ErroreUnita when the dimension has no such power (the root of m³).
Valore potenzaGrandezza(const Valore& x, int mezziEsponente, double magnitudineSI);

// Throws ErroreUnita unless x has no dimension but an angle: what a trigonometric function takes.
void richiediAngoloONumero(const Valore& x, const QString& funzione);

// "80 mm", "5": the value in its own unit, as a message names it.
QString testoConUnita(const Valore& v);
