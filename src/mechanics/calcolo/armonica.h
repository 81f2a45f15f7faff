#pragma once

#include "calcolo/trattoNormalizzato.h"

// The simple harmonic law: s = (1 - cos(pi x)) / 2. Its acceleration does not vanish at the
// ends, so it jumps where the law meets a rest.
class armonica : public trattoNormalizzato {
public:
    Derivate normalizzata(double x) const override;
};
