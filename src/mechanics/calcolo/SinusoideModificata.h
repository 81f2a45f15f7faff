#pragma once

#include "calcolo/trapeziaGeneralizzata.h"

// The modified sine: fractions 1/8, 0, 3/8, 0, 3/8, 0, 1/8 (no constant-acceleration pieces).
class SinusoideModificata : public trapeziaGeneralizzata {
public:
    SinusoideModificata();
};
