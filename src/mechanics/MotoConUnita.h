#pragma once

#include "values/Valore.h"

class UnitaMostrata;

// The law's displacement, velocity, acceleration and jerk, computed as plain numbers of the
// lifts' unit and its rates per second, as quantities: 5 (°) is 5°, 60 (°/s) is 60 °/s, 10 (mm)
// is 10 mm. Nulls stay Null; without a unit the values are returned as they are.
QList<Valore> motoConUnita(QList<Valore> valori, const UnitaMostrata* unitaAlzate);
