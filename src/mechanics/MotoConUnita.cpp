/*
 * Turns the law's plain-number motion into quantities, each in the lifts' unit divided by one more
 * second than the value before it.
 */
#include "mechanics/MotoConUnita.h"

#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

QList<Valore> motoConUnita(QList<Valore> valori, const UnitaMostrata* unitaAlzate)
{
    if (!unitaAlzate)
        return valori;
    // The second is looked up once and kept for later calls.
    static const UnitaMostrata* const secondo = leggiUnita(QStringLiteral("s")).unita;
    const UnitaMostrata* unita = unitaAlzate;
    for (Valore& v : valori) {
        // A number is multiplied by the unit's scale to get the quantity's stored value. A value
        // that is not a number, such as Null, stays as it is. The unit still advances, so position
        // k always gets the k-th rate.
        if (v.isNumero())
            v = Valore::grandezza(v.comeReale() * unitaAlzate->scala(), unita);
        // Each derivative is per second once more: mm, mm/s, mm/s², mm/s³.
        unita = UnitaMostrata::diviso(unita, secondo);
    }
    return valori;
}
