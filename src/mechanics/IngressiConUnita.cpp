#include "mechanics/IngressiConUnita.h"

#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"

#include <numbers>

namespace {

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

} // namespace

namespace IngressiConUnita {

Valore inGradi(const Valore& v, const QString& ingresso)
{
    if (!v.isGrandezza())
        return v;
    if (!v.dimensione().compatibile(Dimensione{}))
        throw ErroreUnita(QStringLiteral("%1 vuole un angolo, non %2").arg(ingresso, testoConUnita(v)));
    return Valore(v.reale() * 180 / std::numbers::pi);
}

Valore inGiriAlMinuto(const Valore& v, const QString& ingresso)
{
    if (!v.isGrandezza())
        return v;
    if (!v.dimensione().compatibile(Dimensione::di(Dimensione::tempo, -1)))
        throw ErroreUnita(QStringLiteral("%1 vuole una velocità angolare (rpm, rad/s), non %2").arg(ingresso, testoConUnita(v)));
    return Valore(v.reale() * 60 / (2 * std::numbers::pi));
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
