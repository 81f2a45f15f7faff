/*
 * Holds a segment's inputs and its refresh state. Setters assign the state, and aggiorna
 * recomputes the coefficients and then the position as that state asks. A non-finite result
 * becomes an ErroreCalcolo, which leaves the segment failed.
 */
#include "calcolo/tratto.h"

#include "values/ErroreCalcolo.h"

#include <cmath>

void tratto::setAngolo(double angolo)
{
    m_angolo = angolo;
    m_stato = posizioneVecchia;
}

void tratto::setGradiI(double g)
{
    m_gradiI = g;
    m_stato = coefficientiVecchi;
}

void tratto::setGradiF(double g)
{
    m_gradiF = g;
    m_stato = coefficientiVecchi;
}

void tratto::setAlzataI(double h)
{
    m_alzataI = h;
    m_stato = coefficientiVecchi;
}

void tratto::setAlzataF(double h)
{
    m_alzataF = h;
    m_stato = coefficientiVecchi;
}

void tratto::setPeriodo(double T)
{
    m_periodo = T;
    m_stato = coefficientiVecchi;
}

static ErroreCalcolo leggeMancante()
{
    return ErroreCalcolo(QStringLiteral("questa legge non ha formule"));
}

double tratto::spostamento()
{
    throw leggeMancante();
}

double tratto::velocita()
{
    throw leggeMancante();
}

double tratto::accelerazione()
{
    throw leggeMancante();
}

double tratto::strappo()
{
    throw leggeMancante();
}

void tratto::aggiorna()
{
    // A failed segment is not retried here; only a setter, by assigning a new state, allows
    // another attempt.
    if (m_stato == fallito)
        return;
    try {
        // The states rise in order, so coefficientiVecchi (2) runs both steps and posizioneVecchia
        // (3) runs only localizza.
        if (m_stato <= coefficientiVecchi)
            calcolaCoefficienti();
        if (m_stato <= posizioneVecchia)
            localizza();
    } catch (const ErroreCalcolo&) {
        m_stato = fallito;
        return;
    }
    m_stato = aggiornato;
}

void tratto::invalida(int livello)
{
    if (m_stato > livello)
        m_stato = livello;
}

double tratto::finito(double x)
{
    if (!std::isfinite(x))
        throw ErroreCalcolo(QStringLiteral("Invalid floating point operation"));
    return x;
}
