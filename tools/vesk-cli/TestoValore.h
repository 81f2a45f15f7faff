#pragma once

#include <QString>

class UnitaMostrata;
class Valore;

// The one-line form of a value that scripts parse: null, empty, digits, %.17g reals, quoted
// strings, [a, b] arrays (nested, and row by row for two dimensions). A quantity is its
// magnitude and, after a blank, its unit: in coherent SI ("0.080000000000000002 m"), or in
// unita where one is given and of its dimension.
QString testoPerScript(const Valore& v, const UnitaMostrata* unita = nullptr);
