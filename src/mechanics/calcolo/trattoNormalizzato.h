#pragma once

#include "calcolo/tratto.h"

#include <array>

// A law given in closed form for a unit rise over a unit interval: the segment scales it to its
// angles and lifts. With x the normalised abscissa, h the rise, D the range in degrees and T
// the period, the k-th time derivative is h * s^(k)(x) * (360 / (D * T))^k.
class trattoNormalizzato : public tratto {
public:
    // Displacement and its first three derivatives with respect to x.
    using Derivate = std::array<double, 4>;

    double spostamento() override { return scalata(0); }
    double velocita() override { return scalata(1); }
    double accelerazione() override { return scalata(2); }
    double strappo() override { return scalata(3); }

    // The normalised abscissa of the current angle.
    double xi() const;
    virtual Derivate normalizzata(double x) const = 0;

private:
    double scalata(int ordine) const;
};
