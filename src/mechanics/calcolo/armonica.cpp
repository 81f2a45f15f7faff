/*
 * Evaluates the harmonic law's displacement and its first three x-derivatives, for a unit rise
 * over a unit interval.
 */
#include "calcolo/armonica.h"

#include <cmath>
#include <numbers>

trattoNormalizzato::Derivate armonica::normalizzata(double x) const
{
    constexpr double p = std::numbers::pi;
    const double fase = p * x;
    return { (1 - std::cos(fase)) / 2, p / 2 * std::sin(fase), p * p / 2 * std::cos(fase),
        -p * p * p / 2 * std::sin(fase) };
}
