#pragma once

#include "values/Valore.h"

#include <QString>

// Deep equality of two values. Null and Empty equal nothing, not even themselves; values of
// different kinds differ (the integer 2 is not the real 2.0); texts compare exactly. Arrays are
// equal when they have the same dimensions and bounds and equal elements. Never throws.
bool variantiUguali(const Valore& a, const Valore& b);

// True when v is a complete value of the shape rows x columns: 1 x 1 is any scalar that is not
// Null or Empty; n x 1 (n >= 2) a one-dimensional array 0..n-1; anything else a two-dimensional
// array 0..rows-1, 0..columns-1. Array elements must not be Null or Empty. Never throws.
bool verificaMatrice(const Valore& v, int righe, int colonne);

// The number syntax typed into a worksheet: optional leading spaces, an optional sign, digits
// with an optional "." among them (at least one digit in all), an optional exponent "E" or "e"
// with an optional sign and at least one digit, and nothing after. The point is always the
// decimal separator, whatever the locale.
//
// Answers 0 when the whole text is a number, otherwise the 1-based position of the first
// character that does not fit, or one past the end when the text stops where more was needed
// (so an empty text gives 1 and "1e" gives 3). A well-formed number too large for a double is
// not a number either: its position is that of its first character after the spaces.
int posizioneErroreNumero(const QString& testo);
// True when testo keeps the number syntax but a double cannot hold it (1e309).
bool numeroFuoriIntervallo(const QString& testo);

// x := the number written in testo (syntax above). False, with x unchanged, when the text is not
// a number or overflows a double; a number too small for a double reads as 0.
bool testoInNumero(const QString& testo, double& x);

// Fixed-point text of x.
// larghezza != 0: decimali decimals, right-aligned with spaces in a field of larghezza characters
// (a longer text is not cut).
// larghezza == 0: the compact form of results: at most 30 decimals and at most 15 significant
// digits (what a double reliably carries), trailing zeros and a trailing "." removed, so 2.5
// gives "2.5", 3 gives "3" and 0.1 gives "0.1". A value that rounds to zero gives "0", never "-0".
QString numeroInTesto(double x, int larghezza, int decimali);

double tangente(double x);
// sqrt(x^2 + y^2) without overflowing in the squares.
double ipotenusa(double x, double y);
