#include "formulas/FormatoRisultato.h"

#include "values/UnitaMostrata.h"

#include "values/FunzioniValore.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr int cifreSignificative = 10;
constexpr int cifreEsponente = 3;

// Only reals have a place in a vector's text; anything else, an integer included, shows "err".
// A quantity shows in its own unit, rounded as a result is: its digits come from a conversion.
QString elementoDiVettore(const Valore& e)
{
    if (!e.isReale() || !std::isfinite(e.reale()))
        return QStringLiteral("err");
    if (e.isGrandezza())
        return numeroConUnita(e, QStringLiteral("."));
    return numeroInTesto(e.reale(), 0, 0);
}

QString testoVettore(const Valore& v)
{
    QStringList elementi;
    for (int i = v.limiteInferiore(1); i <= v.limiteSuperiore(1); ++i)
        elementi << elementoDiVettore(v.elemento(i));
    return QStringLiteral("=(") + elementi.join(u',') + u')';
}

} // namespace

QString numeroFormatoGenerale(double x, const QString& separatoreDecimale)
{
    if (x == 0)
        return QStringLiteral("0");
    // "d.ddddddddde±x": the digits already rounded to the significant ones. Every result of a
    // page passes here on every recalculation, so the digits come from the standard library's
    // exact conversion and the text is put together in a buffer, made a string once.
    char esponenziale[32];
    const char* const fineEsponenziale = std::to_chars(std::begin(esponenziale), std::end(esponenziale), std::fabs(x),
                                                       std::chars_format::scientific, cifreSignificative - 1).ptr;
    const char* const e = std::find(static_cast<const char*>(esponenziale), fineEsponenziale, 'e');
    char cifre[cifreSignificative];
    cifre[0] = esponenziale[0];
    std::copy(static_cast<const char*>(esponenziale) + 2, e, cifre + 1);
    const char* inizioEsponente = e + 1;
    if (*inizioEsponente == '+')
        ++inizioEsponente;
    int esponente = 0;
    std::from_chars(inizioEsponente, fineEsponenziale, esponente);
    // Trailing zeros go from the fraction only: the integer digits are kept.
    int significative = cifreSignificative;
    while (significative > 1 && cifre[significative - 1] == '0')
        --significative;

    // The decimal separator is the one piece that may not be a single Latin-1 character.
    char testo[64];
    int n = 0;
    int posizioneSeparatore = -1;
    if (x < 0)
        testo[n++] = '-';
    auto separatore = [&] {
        posizioneSeparatore = n;
        testo[n++] = '.';
    };
    if (esponente >= -5 && esponente < cifreSignificative) {
        if (esponente >= 0) {
            n = int(std::copy(cifre, cifre + esponente + 1, testo + n) - testo);
            if (significative > esponente + 1) {
                separatore();
                n = int(std::copy(cifre + esponente + 1, cifre + significative, testo + n) - testo);
            }
        } else {
            testo[n++] = '0';
            separatore();
            n = int(std::fill_n(testo + n, -esponente - 1, '0') - testo);
            n = int(std::copy(cifre, cifre + significative, testo + n) - testo);
        }
    } else {
        testo[n++] = cifre[0];
        if (significative > 1) {
            separatore();
            n = int(std::copy(cifre + 1, cifre + significative, testo + n) - testo);
        }
        testo[n++] = 'E';
        if (esponente < 0)
            testo[n++] = '-';
        // A double's exponent never needs more than the three digits always written.
        int valoreEsponente = std::abs(esponente);
        for (int k = cifreEsponente - 1; k >= 0; --k, valoreEsponente /= 10)
            testo[n + k] = char('0' + valoreEsponente % 10);
        n += cifreEsponente;
    }
    if (posizioneSeparatore < 0 || separatoreDecimale == QLatin1String("."))
        return QString::fromLatin1(testo, n);
    QString risultato = QString::fromLatin1(testo, posizioneSeparatore);
    risultato += separatoreDecimale;
    risultato += QLatin1StringView(testo + posizioneSeparatore + 1, n - posizioneSeparatore - 1);
    return risultato;
}

QString numeroConUnita(const Valore& v, const QString& separatoreDecimale, const UnitaMostrata* unita,
                       const QString& prima)
{
    if (!v.isGrandezza())
        return prima + numeroFormatoGenerale(v.reale(), separatoreDecimale);
    if (!unita || !unita->dimensione().compatibile(v.dimensione()))
        unita = v.unita();
    // The number and the unit are joined in one allocation: every result shown passes here.
    return unisciNumeroEUnita(prima + numeroFormatoGenerale(v.reale() / unita->scala(), separatoreDecimale),
                              unita->testo());
}

QString testoRisultato(const Valore& v, const UnitaMostrata* unita)
{
    const QString uguale = QStringLiteral(" = ");
    switch (v.tipo()) {
    case Valore::Tipo::Null:
        return uguale + QStringLiteral("err");
    case Valore::Tipo::Intero:
        return uguale + QString::number(v.intero());
    case Valore::Tipo::Reale:
        if (!std::isfinite(v.reale()))
            return uguale + QStringLiteral("err");
        return numeroConUnita(v, QLocale().decimalPoint(), unita, uguale);
    case Valore::Tipo::Array:
        // A table has no one-line form; it is drawn by a plot instead.
        return v.dimensioni() == 1 ? testoVettore(v) : QString();
    case Valore::Tipo::Vuoto:
    case Valore::Tipo::Testo:
        break;
    }
    return QString();
}
