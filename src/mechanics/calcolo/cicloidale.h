#pragma once

#include "calcolo/trattoNormalizzato.h"

// The cycloidal law: s = x - sin(2 pi x) / (2 pi). Acceleration is a full sine wave, zero at
// both ends.
class cicloidale : public trattoNormalizzato {
public:
    Derivate normalizzata(double x) const override;
};
