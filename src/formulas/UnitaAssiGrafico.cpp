/*
 * Converts plot samples computed in coherent SI into the units their axes show. unitaAssi picks
 * the units once, from the interval and the first drawn sample. inUnitaAssi and inUnitaY then
 * divide by each unit's scale, and etichettaConUnita adds the unit to an axis name.
 */
#include "formulas/UnitaAssiGrafico.h"

#include "values/UnitaMostrata.h"
#include "values/Valore.h"

double UnitaAssiGrafico::scalaX() const
{
    return x ? x->scala() : 1.0;
}

double UnitaAssiGrafico::inUnitaY(const Valore& v) const
{
    const double si = v.comeReale();
    // With no y unit, or a value of another dimension, the value stays in SI. With y in mm (scale
    // 0.001), 0.03 m gives 30.
    if (!y || !v.dimensione().compatibile(y->dimensione()))
        return si;
    return si / y->scala();
}

UnitaAssiGrafico unitaAssi(const UnitaMostrata* unitaIntervallo, const QList<CampioneGrafico>& prima,
                           const UnitaMostrata* scelta)
{
    UnitaAssiGrafico unita;
    unita.x = unitaIntervallo;
    for (const CampioneGrafico& c : prima) {
        if (!c.disegnato)
            continue;
        unita.y = c.unita;
        if (scelta && c.unita && scelta->dimensione().compatibile(c.unita->dimensione()))
            unita.y = scelta;
        // Only the first drawn sample decides; when no sample is drawn, y stays null.
        break;
    }
    return unita;
}

QList<CampioneGrafico> inUnitaAssi(const QList<CampioneGrafico>& campioni, const UnitaAssiGrafico& unita)
{
    if (unita.nessuna())
        return campioni;
    const double sx = unita.scalaX();
    QList<CampioneGrafico> mostrati;
    mostrati.reserve(campioni.size());
    for (CampioneGrafico c : campioni) {
        // x is scaled with no dimension check.
        c.x /= sx;
        // A value of another dimension than the axis's (a function that changes what it
        // gives) stays in SI rather than being scaled by a unit it is not of.
        if (unita.y && c.unita && c.unita->dimensione().compatibile(unita.y->dimensione()))
            c.y /= unita.y->scala();
        mostrati.append(c);
    }
    return mostrati;
}

QString etichettaConUnita(const QString& nome, const UnitaMostrata* unita)
{
    if (!unita)
        return nome;
    return QStringLiteral("%1 [%2]").arg(nome, unita->testo());
}
