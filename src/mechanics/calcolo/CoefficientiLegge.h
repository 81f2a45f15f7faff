#pragma once

#include "calcolo/LeggiDisponibili.h"

#include <QString>

#include <optional>
#include <span>

// The peaks of a law's velocity, acceleration and jerk for a unit rise over a unit interval:
// what a designer compares laws by (Cv, Ca, Cj).
struct CoefficientiLegge {
    double cv = 0, ca = 0, cj = 0;
};

// Found by sampling the law's own segment finely and refining each peak; none for a law that
// has no formulas or parameters it refuses.
std::optional<CoefficientiLegge> coefficientiDiPicco(const VoceLegge& legge, std::span<const double> parametri = {});

// "Cv 2, Ca 4.888, Cj 61.43", as the law column shows it to the user.
QString testoCoefficienti(const CoefficientiLegge& c);
