#pragma once

#include "values/Valore.h"

// The four operations of an expression on computed values.
enum class OperazioneAritmetica { somma, differenza, prodotto, quoziente };

// The size that decides how two operands combine: the upper bound of an array's first
// dimension, 0 for anything else. An array whose upper bound is 0 is not a vector here, and
// taking it as a number fails.
int limiteVettore(const Valore& v);

// True when both operands are vectors of different lengths: no element-wise result exists.
bool lunghezzeDiverse(const Valore& sinistro, const Valore& destro);

// sinistro op destro, in double precision:
// - Null when either operand is Null or Empty, on a division by 0, and when the result is not
//   a finite number (an overflow is an arithmetic error, never a number on screen);
// - two vectors: element by element for sum and difference; Null for product and quotient,
//   which have no element-wise meaning between vectors, and for vectors of different lengths;
// - a vector and a scalar, in either order: every element combined with the scalar;
// - an element that is Null or Empty gives a Null element, the others are still computed.
// - a quantity: as combinaGrandezze says (AritmeticaGrandezze.h).
// Throws ErroreCalcolo for an operand that has no numeric reading (a text that is not a
// number, an array taken as a number).
Valore combinaValori(OperazioneAritmetica op, const Valore& sinistro, const Valore& destro);

// x as a value, or Null when x is an infinity or NaN.
Valore realeFinito(double x);
