#include "operators/UnitaNelTesto.h"

#include "unita/LetturaUnita.h"

#include <QList>

namespace {

bool inizioUnita(QChar c)
{
    return c.isLetter() || c == u'\u00B0' || c == u'\u00B5';
}

bool dentroUnita(QChar c)
{
    return inizioUnita(c) || c.isDigit() || c == u'\u00B2' || c == u'\u00B3' || c == u'^' || c == u'_';
}

bool operatoreDiUnita(QChar c)
{
    return c == u'*' || c == u'\u00B7' || c == u'\u22C5' || c == u'/';
}

} // namespace

UnitaNelTesto unitaDopoNumero(QStringView testo, qsizetype dopoNumero)
{
    UnitaNelTesto esito;
    esito.fine = dopoNumero;
    qsizetype k = dopoNumero;
    while (k < testo.size() && testo.at(k).isSpace())
        ++k;
    if (k >= testo.size() || !inizioUnita(testo.at(k)))
        return esito;

    // The places where the run may end: after each named unit with its power.
    const qsizetype inizio = k;
    QList<qsizetype> fini;
    while (k < testo.size()) {
        if (testo.at(k) == u'^') {
            ++k;
            if (k < testo.size() && (testo.at(k) == u'-' || testo.at(k) == u'+'))
                ++k;
        } else if (dentroUnita(testo.at(k))) {
            ++k;
        } else if (operatoreDiUnita(testo.at(k)) && k + 1 < testo.size() && inizioUnita(testo.at(k + 1))) {
            fini << k;
            ++k;
        } else {
            break;
        }
    }
    fini << k;
    for (qsizetype i = fini.size() - 1; i >= 0; --i) {
        const QString candidato = testo.mid(inizio, fini.at(i) - inizio).toString();
        if (leggiUnita(candidato).unita) {
            esito.testo = candidato;
            esito.fine = fini.at(i);
            return esito;
        }
    }
    // A word no database knows is left to the expression, which tells what it expected there;
    // a unit the database knows but cannot take (°C) is refused with its reason.
    const QString primo = testo.mid(inizio, fini.first() - inizio).toString();
    const QString errore = leggiUnita(primo).errore;
    if (!errore.startsWith(QStringLiteral("unità sconosciuta"))) {
        esito.errore = errore;
        esito.inizio = inizio;
    }
    return esito;
}
