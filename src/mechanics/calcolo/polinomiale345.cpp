/*
 * Evaluates the 3-4-5 polynomial and its x-derivatives in Horner form; at x = 1 the displacement
 * is 1.
 */
#include "calcolo/polinomiale345.h"

trattoNormalizzato::Derivate polinomiale345::normalizzata(double x) const
{
    const double x2 = x * x;
    return { x2 * x * (10 + x * (-15 + 6 * x)), x2 * (30 + x * (-60 + 30 * x)), x * (60 + x * (-180 + 120 * x)),
        60 + x * (-360 + 360 * x) };
}
