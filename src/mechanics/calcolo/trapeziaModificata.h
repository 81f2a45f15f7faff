#pragma once

#include "calcolo/trapeziaGeneralizzata.h"

// The modified trapezoid: fractions 1/8, 1/4, 1/8, 0, 1/8, 1/4, 1/8.
class trapeziaModificata : public trapeziaGeneralizzata {
public:
    trapeziaModificata();
};
