#pragma once

#include <QString>

class Valore;

// The one-line form of a value that scripts parse: null, empty, digits, %.17g reals, quoted
// strings, [a, b] arrays (nested, and row by row for two dimensions).
QString testoPerScript(const Valore& v);
