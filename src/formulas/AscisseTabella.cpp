/*
 * Works out the variable's values at each row of a table, either from a row count or from a step.
 * The result holds either the list of values or an error message, and the list is empty when there
 * is an error. The plain-number version checks in order that the bounds are finite, that they are
 * the right way round, that the count or step is valid and that the row limit is kept. The version
 * for values with units only checks the order itself, and then passes the plain reals on.
 */
#include "formulas/AscisseTabella.h"

#include "values/AritmeticaGrandezze.h"

#include <cmath>

namespace {

QString numero(double x)
{
    // Ten significant digits are enough to show a mistyped bound or row count as it was entered.
    return QString::number(x, 'g', 10);
}

AscisseTabella errore(const QString& motivo)
{
    return { {}, motivo };
}

QString troppeRighe(double righe)
{
    return QStringLiteral("la tabella avrebbe %1 righe: al più %2").arg(numero(righe)).arg(righeTabellaMassime);
}

AscisseTabella rovesciato(const QString& minimo, const QString& massimo)
{
    return errore(QStringLiteral("l'intervallo va da %1 a %2: il massimo è minore del minimo").arg(minimo, massimo));
}

} // namespace

AscisseTabella ascisseTabella(double minimo, double massimo, DivisioneTabella divisione, double valore)
{
    if (!std::isfinite(minimo) || !std::isfinite(massimo))
        return errore(QStringLiteral("l'intervallo della variabile non è finito"));
    if (massimo < minimo)
        return rovesciato(numero(minimo), numero(massimo));
    AscisseTabella esito;
    if (divisione == DivisioneTabella::righe) {
        // Rows must be a whole number and at least 2. For example, 5 rows over [0, 10] give 0,
        // 2.5, 5, 7.5 and 10, with the last value set exactly to massimo.
        if (!std::isfinite(valore) || valore != std::floor(valore) || valore < 2)
            return errore(QStringLiteral("le righe devono essere un numero intero, almeno 2"));
        if (valore > righeTabellaMassime)
            return errore(troppeRighe(valore));
        const int n = int(valore);
        for (int k = 0; k < n - 1; ++k)
            esito.ascisse.append(minimo + (massimo - minimo) * k / (n - 1));
        esito.ascisse.append(massimo);
        return esito;
    }
    if (!std::isfinite(valore) || valore <= 0)
        return errore(QStringLiteral("il passo deve essere un numero positivo"));
    const double passi = (massimo - minimo) / valore;
    // The count reported is the rows from k = 0 to floor(passi), plus the one at massimo. A step
    // so small that passi overflows to infinity also fails this test.
    if (!(passi < righeTabellaMassime))
        return errore(troppeRighe(std::floor(passi) + 2));
    // A step of 0.1 over [0, 1] reaches about 1.0 at k = 10, which lies within the tolerance, so
    // the loop stops there, and 1 is appended once, not twice. A step of 0.3 gives 0, 0.3, 0.6,
    // 0.9 and then 1.
    const double tolleranza = valore * 1e-9;
    for (int k = 0;; ++k) {
        const double x = minimo + k * valore;
        if (x >= massimo - tolleranza)
            break;
        esito.ascisse.append(x);
    }
    esito.ascisse.append(massimo);
    return esito;
}

AscisseTabella ascisseTabella(const Valore& minimo, const Valore& massimo, DivisioneTabella divisione, double valore)
{
    // The order is checked before the bounds are reduced to reals, so the message shows each bound
    // with the unit it was written in.
    if (massimo.comeReale() < minimo.comeReale())
        return rovesciato(testoConUnita(minimo), testoConUnita(massimo));
    return ascisseTabella(minimo.comeReale(), massimo.comeReale(), divisione, valore);
}
