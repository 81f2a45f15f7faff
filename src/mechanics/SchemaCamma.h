#pragma once

#include "calcolo/PuntiSchemaCamma.h"

class simbolo;

// Draws the mechanism's sketch into the symbol.
void disegnaSchemaCamma(simbolo& s, const PuntiSchemaCamma& schema);
