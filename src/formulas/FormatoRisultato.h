#pragma once

#include "values/Valore.h"

#include <QString>

class UnitaMostrata;

// The text a result shows after its formula:
// - Null: " = err";
// - an integer: " = " and its decimal digits;
// - a real: " = " and the general format below with the locale's decimal separator, or
//   " = err" when it is not a finite number;
// - a vector: "=(" then each element, separated by ",", then ")": a number in the compact
//   form (a point as separator), "err" for anything else;
// - anything else (Empty, a text, a table): no text at all.
// - a quantity: its number in unita, or in its own unit where unita is none or of another
//   dimension, then the unit (" = 80 mm", " = 30°").
QString testoRisultato(const Valore& v, const UnitaMostrata* unita = nullptr);

// A finite real in the general format below, after prima: a quantity in unita where that fits
// its dimension, in its own unit otherwise, then the unit ("80 mm", "30°"); a plain real alone.
QString numeroConUnita(const Valore& v, const QString& separatoreDecimale, const UnitaMostrata* unita = nullptr,
                       const QString& prima = QString());

// 10 significant digits, trailing zeros dropped. Fixed notation while the rounded value has at
// most 10 integer digits and is at least 0.00001 in magnitude; otherwise a mantissa and an
// exponent of at least 3 digits, signed only when negative: 1E-006, 1.23456789E012.
QString numeroFormatoGenerale(double x, const QString& separatoreDecimale);
