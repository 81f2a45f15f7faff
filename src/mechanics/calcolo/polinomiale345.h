#pragma once

#include "calcolo/trattoNormalizzato.h"

// The 3-4-5 polynomial: s = 10x^3 - 15x^4 + 6x^5, with velocity and acceleration zero at both
// ends.
class polinomiale345 : public trattoNormalizzato {
public:
    Derivate normalizzata(double x) const override;
};
