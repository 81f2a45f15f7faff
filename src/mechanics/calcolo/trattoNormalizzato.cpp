/*
 * Scales a unit law to the segment. The angle becomes x, the displacement maps onto the lifts, and
 * the k-th derivative is multiplied by k factors of x per second.
 */
#include "calcolo/trattoNormalizzato.h"

double trattoNormalizzato::xi() const
{
    return (m_angolo - m_gradiI) / (m_gradiF - m_gradiI);
}

double trattoNormalizzato::scalata(int ordine) const
{
    const double x = finito(xi());
    const double s = normalizzata(x)[ordine];
    if (ordine == 0)
        return finito(m_alzataI + (m_alzataF - m_alzataI) * s);
    const double gradiAlSecondo = 360 / ((m_gradiF - m_gradiI) * m_periodo);
    double scala = m_alzataF - m_alzataI;
    for (int k = 0; k < ordine; ++k)
        scala *= gradiAlSecondo;
    return finito(scala * s);
}
