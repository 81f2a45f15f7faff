#pragma once

#include <QList>
#include <QString>

// The round steps an axis is marked in: 1, 2 or 5 times a power of ten.

// The smallest round step not below grezzo (> 0); 0 when grezzo is no positive finite number.
double passoTondo(double grezzo);

// The multiples of passo from da to a (both included, da <= a), each computed as a whole
// multiple so that no rounding error piles up along the axis. Empty when passo is not
// positive or the range holds more than taccheMassime of them.
QList<double> tacche(double da, double a, double passo, int taccheMassime = 1000);

// A tick's number: as many decimals as the step needs, the same for every tick of an axis,
// and never "-0"; far from 1 (a step below 1e-4, a value of a million or more) in exponent
// form.
QString testoTacca(double valore, double passo);
