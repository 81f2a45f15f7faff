/*
 * Brings values that carry units to the degrees and revolutions per minute the law and the cam
 * compute in, and checks their dimensions. Each function passes a plain number through unchanged
 * and acts only on a quantity (isGrandezza). A quantity's reale() is read as SI: radians for an
 * angle, rad/s for a speed. A dimension that does not fit throws ErroreUnita, naming the input and
 * giving the value's text.
 */
#include "mechanics/IngressiConUnita.h"

#include "unita/LetturaUnita.h"

#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

#include <numbers>

namespace {

// True for a quantity, or for a one-dimensional array with at least one quantity element. An empty
// array or a matrix gives false.
bool conUnita(const Valore& v)
{
    if (v.isGrandezza())
        return true;
    if (!v.isArray() || v.dimensioni() != 1)
        return false;
    for (int i = v.limiteInferiore(); i <= v.limiteSuperiore(); ++i) {
        if (v.elemento(i).isGrandezza())
            return true;
    }
    return false;
}

[[noreturn]] void alzataNonAngolare(const UnitaMostrata* unita)
{
    // Reads unita->testo(), so unita must not be null.
    throw ErroreUnita(QStringLiteral("la camma a bilanciere vuole alzate angolari, la legge le ha in %1").arg(unita->testo()));
}

// A rate of the swing: its k-th derivative in time, degrees per second to the k.
double gradiAlSecondo(const Valore& v, int derivata)
{
    if (!v.isGrandezza())
        return v.comeReale();
    // A derivative of 0 asks for a dimensionless angle, 1 for a rate per second, and 2 for one per
    // second squared. A lift in metres fails the check at 0 and throws.
    if (!v.dimensione().compatibile(Dimensione::di(Dimensione::tempo, -derivata)))
        alzataNonAngolare(v.unita());
    // Converts SI radians per second^k to degrees: 1 rad/s² becomes about 57.2958 °/s².
    return v.reale() * 180 / std::numbers::pi;
}

} // namespace

namespace IngressiConUnita {

const UnitaMostrata* unitaGradi()
{
    // The degree unit is looked up on the first call and kept in a function-local static.
    static const UnitaMostrata* const grado = leggiUnita(QStringLiteral("°")).unita;
    return grado;
}

Valore inGradi(const Valore& v, const QString& ingresso)
{
    if (!v.isGrandezza())
        return v;
    if (!v.dimensione().compatibile(Dimensione{}))
        throw ErroreUnita(QStringLiteral("%1 vuole un angolo, non %2").arg(ingresso, testoConUnita(v)));
    // An angle quantity is in radians: 0.5236 rad becomes about 30.
    return Valore(v.reale() * 180 / std::numbers::pi);
}

Valore inGiriAlMinuto(const Valore& v, const QString& ingresso)
{
    if (!v.isGrandezza())
        return v;
    if (!v.dimensione().compatibile(Dimensione::di(Dimensione::tempo, -1)))
        throw ErroreUnita(QStringLiteral("%1 vuole una velocità angolare (rpm, rad/s), non %2").arg(ingresso, testoConUnita(v)));
    // Converts rad/s to rpm: 31.42 × 60 / (2π) ≈ 300.
    return Valore(v.reale() * 60 / (2 * std::numbers::pi));
}

MotoLeva motoDellaLeva(const Valore& alzata, const Valore& velocita, const Valore& accelerazione)
{
    return { gradiAlSecondo(alzata, 0), gradiAlSecondo(velocita, 1), gradiAlSecondo(accelerazione, 2) };
}

void richiediAlzateAngolari(const UnitaMostrata* unitaAlzate)
{
    // A null unit passes, because lifts without a unit are already plain degrees.
    if (unitaAlzate && !unitaAlzate->dimensione().compatibile(Dimensione{}))
        alzataNonAngolare(unitaAlzate);
}

void richiediDimensione(const Valore& v, const Dimensione& dimensione, const QString& ingresso, const QString& cosa)
{
    // A one-dimensional array, such as a point (x, y), is checked element by element through the
    // same function.
    if (v.isArray() && v.dimensioni() == 1) {
        for (int i = v.limiteInferiore(); i <= v.limiteSuperiore(); ++i)
            richiediDimensione(v.elemento(i), dimensione, ingresso, cosa);
        return;
    }
    if (v.isGrandezza() && !v.dimensione().compatibile(dimensione))
        throw ErroreUnita(QStringLiteral("%1 vuole %2, non %3").arg(ingresso, cosa, testoConUnita(v)));
}

bool qualcunoConUnita(std::initializer_list<Valore> valori)
{
    for (const Valore& v : valori) {
        if (conUnita(v))
            return true;
    }
    return false;
}

} // namespace IngressiConUnita
