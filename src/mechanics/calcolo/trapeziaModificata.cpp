/*
 * Builds the generalised trapezoid with fixed fractions and solves its coefficients right away.
 */
#include "calcolo/trapeziaModificata.h"

trapeziaModificata::trapeziaModificata()
{
    const double frazioni[] = {1.0 / 8, 1.0 / 4, 1.0 / 8, 0, 1.0 / 8, 1.0 / 4, 1.0 / 8};
    for (int i = 1; i <= 7; ++i)
        setFrazione(i, frazioni[i - 1]);
    calcolaCoefficienti();
}
