/*
 * Turns what a cam computed into the values its outputs show. A cam built by conLunghezzeDi
 * carries a non-null length unit and wraps each result in a quantity of the matching unit. A
 * default-built cam returns the plain numbers. The pressure and force units are looked up by name
 * once and shared by every instance. The two scale functions give one shown unit in the numbers
 * the cam computes with.
 */
#include "mechanics/UnitaCamma.h"

#include "mechanics/IngressiConUnita.h"
#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

#include <numbers>

namespace {

// Read once: every output of every calculation shows in them.
const UnitaMostrata* megapascal()
{
    static const UnitaMostrata* const u = leggiUnita(QStringLiteral("MPa")).unita;
    return u;
}
const UnitaMostrata* newton()
{
    static const UnitaMostrata* const u = leggiUnita(QStringLiteral("N")).unita;
    return u;
}

// A one-dimensional array, such as a point, gives the unit of its first element that is a length.
// Any other value, or an array with no length in it, gives null.
const UnitaMostrata* unitaDiLunghezza(const Valore& v)
{
    if (v.isGrandezza())
        return v.dimensione().compatibile(Dimensione::di(Dimensione::lunghezza)) ? v.unita() : nullptr;
    if (!v.isArray() || v.dimensioni() != 1)
        return nullptr;
    for (int i = v.limiteInferiore(); i <= v.limiteSuperiore(); ++i) {
        if (const UnitaMostrata* u = unitaDiLunghezza(v.elemento(i)))
            return u;
    }
    return nullptr;
}

} // namespace

UnitaCamma UnitaCamma::conLunghezzeDi(std::initializer_list<Valore> lunghezze)
{
    UnitaCamma unita;
    for (const Valore& v : lunghezze) {
        if ((unita.m_lunghezza = unitaDiLunghezza(v)))
            return unita;
    }
    // No value was a length: a non-null SI unit still marks the cam as one with units.
    unita.m_lunghezza = UnitaMostrata::si(Dimensione::di(Dimensione::lunghezza));
    return unita;
}

Valore UnitaCamma::lunghezza(double calcolata) const
{
    return conUnita() ? Valore::grandezza(calcolata, m_lunghezza) : Valore(calcolata);
}

Valore UnitaCamma::angolo(double gradi) const
{
    // The quantity holds radians and shows them in degrees: 90 becomes π/2.
    return conUnita() ? Valore::grandezza(gradi * std::numbers::pi / 180, IngressiConUnita::unitaGradi()) : Valore(gradi);
}

Valore UnitaCamma::pressione(double calcolata) const
{
    return conUnita() ? Valore::grandezza(calcolata, megapascal()) : Valore(calcolata);
}

Valore UnitaCamma::forza(double calcolata) const
{
    return conUnita() ? Valore::grandezza(calcolata, newton()) : Valore(calcolata);
}

double UnitaCamma::scalaLunghezze() const
{
    // conUnita() guarantees m_lunghezza is non-null before it is dereferenced.
    return conUnita() ? m_lunghezza->scala() : 1;
}

double UnitaCamma::scalaPressioni() const
{
    return conUnita() ? megapascal()->scala() : 1;
}
