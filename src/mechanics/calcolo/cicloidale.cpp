/*
 * Evaluates the cycloidal law and its first three x-derivatives; at x = 0.5 this gives s = 0.5 and
 * velocity 2.
 */
#include "calcolo/cicloidale.h"

#include <cmath>
#include <numbers>

trattoNormalizzato::Derivate cicloidale::normalizzata(double x) const
{
    constexpr double dueP = 2 * std::numbers::pi;
    const double fase = dueP * x;
    return { x - std::sin(fase) / dueP, 1 - std::cos(fase), dueP * std::sin(fase), dueP * dueP * std::cos(fase) };
}
