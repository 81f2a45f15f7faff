#pragma once

#include "values/Valore.h"

#include <QString>

// The interval a real variable ranges over, when its bounds carry units. Sweeps (plots,
// tables, drawings) step through the interval in coherent SI; the value they hand the
// variable's readers is shaped by the interval: a quantity in the lower bound's unit, or a
// plain real when the bounds have none.

// Makes the two bounds one kind of interval: a plain bound beside a bound with a unit is read
// in that unit ([0, 60 mm] is [0 mm, 60 mm]). Throws ErroreUnita "unità incompatibili:
// [20 mm, 3 s]" when the bounds have different dimensions. Bounds that are not numbers are
// left as they are.
void uniformaEstremi(Valore& inferiore, Valore& superiore);

// The variable's value at the abscissa xSI of an interval whose lower bound is minimo. A plain
// interval gives Valore(xSI) as it always did: no unit look-up, no allocation.
inline Valore valoreNellIntervallo(const Valore& minimo, double xSI)
{
    return minimo.isGrandezza() ? Valore::grandezza(xSI, minimo.unita()) : Valore(xSI);
}

// An argument given to the variable (a call's f(60), a step of a table): a quantity must have
// the interval's dimension (ErroreUnita "unità incompatibili: 2 s per D in mm" otherwise,
// nome naming the variable) and is shown in the interval's unit; a plain number is read in
// that unit. Anything else, and any argument of an interval without units, is left as it is.
Valore argomentoNellIntervallo(const Valore& minimo, const Valore& argomento, const QString& nome);
