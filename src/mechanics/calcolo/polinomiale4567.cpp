/*
 * Evaluates the 4-5-6-7 polynomial and its three x-derivatives in Horner form; at x = 1 they give
 * 1, 0, 0, 0.
 */
#include "calcolo/polinomiale4567.h"

trattoNormalizzato::Derivate polinomiale4567::normalizzata(double x) const
{
    const double x2 = x * x, x3 = x2 * x;
    return { x2 * x2 * (35 + x * (-84 + x * (70 - 20 * x))), x3 * (140 + x * (-420 + x * (420 - 140 * x))),
        x2 * (420 + x * (-1680 + x * (2100 - 840 * x))), x * (840 + x * (-5040 + x * (8400 - 4200 * x))) };
}
