/*
 * Turns a value into the one-line text scripts read, recursing through arrays so that every
 * element shares the same unit choice.
 */
#include "TestoValore.h"

#include "values/UnitaMostrata.h"
#include "values/Valore.h"

#include <QStringList>

QString testoPerScript(const Valore& v, const UnitaMostrata* unita)
{
    if (v.isGrandezza()) {
        // A missing unit, or one of another dimension, is replaced by the SI unit for the value's
        // dimension; if that is null too, the bare number is printed.
        if (!unita || !unita->dimensione().compatibile(v.dimensione()))
            unita = UnitaMostrata::si(v.dimensione());
        // The magnitude is divided by the unit's scale: a reale of 2 in a unit of scale 0.5 prints
        // as 4, a blank and the unit's text.
        const double numero = unita ? v.reale() / unita->scala() : v.reale();
        return QString::asprintf("%.17g", numero) + (unita ? u' ' + unita->testo() : QString());
    }
    switch (v.tipo()) {
    case Valore::Tipo::Vuoto: return QStringLiteral("empty");
    case Valore::Tipo::Null: return QStringLiteral("null");
    case Valore::Tipo::Intero: return QString::number(v.intero());
    case Valore::Tipo::Reale: return QString::asprintf("%.17g", v.reale());
    case Valore::Tipo::Testo: {
        QString s = v.testo();
        // Backslashes are doubled before quotes are escaped, so the backslash put before a quote
        // is not doubled again: a"b becomes "a\"b".
        s.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return u'"' + s + u'"';
    }
    case Valore::Tipo::Array: {
        QStringList parti;
        // Any array not of one dimension is read as two, rows by the first index and columns by
        // the second, with bounds taken from the value.
        if (v.dimensioni() == 1) {
            for (int i = v.limiteInferiore(1); i <= v.limiteSuperiore(1); ++i)
                parti << testoPerScript(v.elemento(i), unita);
        } else {
            for (int i = v.limiteInferiore(1); i <= v.limiteSuperiore(1); ++i) {
                QStringList riga;
                for (int j = v.limiteInferiore(2); j <= v.limiteSuperiore(2); ++j)
                    riga << testoPerScript(v.elemento(i, j), unita);
                parti << u'[' + riga.join(QStringLiteral(", ")) + u']';
            }
        }
        return u'[' + parti.join(QStringLiteral(", ")) + u']';
    }
    }
    return QString();
}
