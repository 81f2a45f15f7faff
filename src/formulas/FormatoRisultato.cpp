#include "formulas/FormatoRisultato.h"

#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

#include "values/FunzioniValore.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr int cifreSignificative = 10;
constexpr int cifreEsponente = 3;

QString senzaZeriFinali(QString cifre)
{
    while (cifre.endsWith(u'0'))
        cifre.chop(1);
    return cifre;
}

// Only reals have a place in a vector's text; anything else, an integer included, shows "err".
// A quantity shows in its own unit, as a result does: a cam's [80 mm, 30°], not its SI figures.
QString elementoDiVettore(const Valore& e)
{
    if (!e.isReale() || !std::isfinite(e.reale()))
        return QStringLiteral("err");
    if (e.isGrandezza())
        return unisciNumeroEUnita(numeroInTesto(e.reale() / e.unita()->scala(), 0, 0), e.unita()->testo());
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
    // exact conversion without a detour through a general formatter.
    char cifreEsponenziali[32];
    const auto fine = std::to_chars(std::begin(cifreEsponenziali), std::end(cifreEsponenziali), std::fabs(x),
                                    std::chars_format::scientific, cifreSignificative - 1).ptr;
    const QString esponenziale = QString::fromLatin1(cifreEsponenziali, fine - cifreEsponenziali);
    const qsizetype e = esponenziale.indexOf(u'e');
    const QString cifre = esponenziale.left(1) + esponenziale.mid(2, e - 2);
    const int esponente = esponenziale.mid(e + 1).toInt();

    QString testo;
    if (esponente >= -5 && esponente < cifreSignificative) {
        QString intera;
        QString frazione;
        if (esponente >= 0) {
            intera = cifre.left(esponente + 1);
            frazione = cifre.mid(esponente + 1);
        } else {
            intera = QStringLiteral("0");
            frazione = QString(-esponente - 1, u'0') + cifre;
        }
        frazione = senzaZeriFinali(frazione);
        testo = frazione.isEmpty() ? intera : intera + separatoreDecimale + frazione;
    } else {
        const QString resto = senzaZeriFinali(cifre.mid(1));
        testo = resto.isEmpty() ? cifre.left(1) : cifre.left(1) + separatoreDecimale + resto;
        testo += u'E';
        if (esponente < 0)
            testo += u'-';
        testo += QStringLiteral("%1").arg(std::abs(esponente), cifreEsponente, 10, QChar(u'0'));
    }
    return x < 0 ? u'-' + testo : testo;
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
        if (v.isGrandezza()) {
            if (!unita || !unita->dimensione().compatibile(v.dimensione()))
                unita = v.unita();
            return uguale + unisciNumeroEUnita(numeroFormatoGenerale(v.reale() / unita->scala(), QLocale().decimalPoint()),
                                               unita->testo());
        }
        return uguale + numeroFormatoGenerale(v.reale(), QLocale().decimalPoint());
    case Valore::Tipo::Array:
        // A table has no one-line form; it is drawn by a plot instead.
        return v.dimensioni() == 1 ? testoVettore(v) : QString();
    case Valore::Tipo::Vuoto:
    case Valore::Tipo::Testo:
        break;
    }
    return QString();
}
