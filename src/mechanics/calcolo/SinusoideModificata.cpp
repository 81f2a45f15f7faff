/*
 * Builds a generalised trapezoid preset to the modified sine's fractions, coefficients already
 * computed.
 */
#include "calcolo/SinusoideModificata.h"

SinusoideModificata::SinusoideModificata()
{
    const double frazioni[] = {1.0 / 8, 0, 3.0 / 8, 0, 3.0 / 8, 0, 1.0 / 8};
    for (int i = 1; i <= 7; ++i)
        setFrazione(i, frazioni[i - 1]);
    calcolaCoefficienti();
}
