#pragma once

#include "calcolo/trattoNormalizzato.h"

// The 4-5-6-7 polynomial: s = 35x^4 - 84x^5 + 70x^6 - 20x^7, with velocity, acceleration and
// jerk zero at both ends.
class polinomiale4567 : public trattoNormalizzato {
public:
    Derivate normalizzata(double x) const override;
};
