#include "values/FunzioniValore.h"

#include <QLocale>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool isCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype saltaSpazi(QStringView testo)
{
    qsizetype k = 0;
    while (k < testo.size() && testo[k] == u' ')
        ++k;
    return k;
}

// Position (1-based) of the first character that breaks the number syntax, 0 if none.
int erroreDiSintassi(QStringView testo)
{
    const qsizetype n = testo.size();
    qsizetype k = saltaSpazi(testo);
    const auto saltaCifre = [&] {
        const qsizetype inizio = k;
        while (k < n && isCifra(testo[k]))
            ++k;
        return k - inizio;
    };

    if (k < n && (testo[k] == u'+' || testo[k] == u'-'))
        ++k;
    qsizetype cifre = saltaCifre();
    if (k < n && testo[k] == u'.') {
        ++k;
        cifre += saltaCifre();
    }
    if (cifre == 0)
        return int(k + 1);
    if (k < n && (testo[k] == u'e' || testo[k] == u'E')) {
        ++k;
        if (k < n && (testo[k] == u'+' || testo[k] == u'-'))
            ++k;
        if (saltaCifre() == 0)
            return int(k + 1);
    }
    return k < n ? int(k + 1) : 0;
}

// Converts a text that has passed the syntax check (leading spaces removed). None on overflow.
std::optional<double> converti(QStringView numero)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(numero, &ok);
    if (ok)
        return x;
    // The conversion fails with an infinity on overflow and with 0 on underflow; a value below
    // the smallest double is as close to 0 as the text can be read.
    if (x == 0.0)
        return 0.0;
    return std::nullopt;
}

// "-0", "-0.00": a negative value that rounds to zero shows as zero.
QString senzaMenoZero(QString testo)
{
    if (testo.startsWith(u'-')
        && std::all_of(testo.cbegin() + 1, testo.cend(), [](QChar c) { return c == u'0' || c == u'.'; }))
        testo.remove(0, 1);
    return testo;
}

QString testoCompatto(double x)
{
    constexpr int cifreSignificative = 15;
    constexpr int massimoDecimali = 30;
    constexpr int massimoEsponenteFisso = 20;

    // The decimal exponent after rounding to 15 significant digits: 9.9999999999999999 rounds
    // up to 1.00000000000000e+01, and that 10 has one integer digit more.
    const QString scientifico = QString::number(x, 'e', cifreSignificative - 1);
    const qsizetype e = scientifico.indexOf(u'e');
    const int esponente = scientifico.mid(e + 1).toInt();

    QString testo;
    if (esponente > massimoEsponenteFisso) {
        // Beyond this the fixed form is a wall of zeros (309 digits near the largest double):
        // the rounded digits and the exponent, written as a scalar result writes them.
        QString mantissa = scientifico.left(e);
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
        testo = mantissa + QStringLiteral("E%1").arg(esponente, 3, 10, QChar(u'0'));
    } else if (esponente >= cifreSignificative - 1) {
        // An integer beyond 15 digits: the rounded digits, then zeros instead of binary noise.
        testo = scientifico.left(e).remove(u'.') + QString(esponente - (cifreSignificative - 1), u'0');
    } else {
        testo = QString::number(x, 'f', std::min(cifreSignificative - 1 - esponente, massimoDecimali));
        while (testo.endsWith(u'0'))
            testo.chop(1);
        if (testo.endsWith(u'.'))
            testo.chop(1);
    }
    return senzaMenoZero(testo);
}

} // namespace

bool variantiUguali(const Valore& a, const Valore& b)
{
    if (a.isVuotoONull() || b.isVuotoONull() || a.tipo() != b.tipo())
        return false;
    switch (a.tipo()) {
    case Valore::Tipo::Intero:
        return a.intero() == b.intero();
    case Valore::Tipo::Reale:
        // 80 mm and 0.08 m are the same length, but not the same value to show.
        return a.reale() == b.reale() && a.unita() == b.unita();
    case Valore::Tipo::Testo:
        return a.testo() == b.testo();
    case Valore::Tipo::Array:
        break;
    case Valore::Tipo::Vuoto:
    case Valore::Tipo::Null:
        return false;
    }

    const int dimensioni = a.dimensioni();
    if (b.dimensioni() != dimensioni)
        return false;
    // Lower bounds are compared as well as upper ones: with different lower bounds the same
    // index would name different elements.
    for (int d = 1; d <= dimensioni; ++d) {
        if (a.limiteInferiore(d) != b.limiteInferiore(d) || a.limiteSuperiore(d) != b.limiteSuperiore(d))
            return false;
    }
    if (dimensioni == 1) {
        for (int i = a.limiteInferiore(); i <= a.limiteSuperiore(); ++i) {
            if (!variantiUguali(a.elemento(i), b.elemento(i)))
                return false;
        }
        return true;
    }
    for (int i = a.limiteInferiore(1); i <= a.limiteSuperiore(1); ++i) {
        for (int j = a.limiteInferiore(2); j <= a.limiteSuperiore(2); ++j) {
            if (!variantiUguali(a.elemento(i, j), b.elemento(i, j)))
                return false;
        }
    }
    return true;
}

bool verificaMatrice(const Valore& v, int righe, int colonne)
{
    if (v.isVuotoONull() || righe < 1 || colonne < 1)
        return false;
    if (righe == 1 && colonne == 1)
        return !v.isArray();
    if (!v.isArray())
        return false;

    const auto completo = [](const Valore& e) { return !e.isVuotoONull(); };
    if (colonne == 1) {
        if (v.dimensioni() != 1 || v.limiteInferiore() != 0 || v.limiteSuperiore() != righe - 1)
            return false;
        for (int i = 0; i < righe; ++i) {
            if (!completo(v.elemento(i)))
                return false;
        }
        return true;
    }
    if (v.dimensioni() != 2 || v.limiteInferiore(1) != 0 || v.limiteSuperiore(1) != righe - 1
        || v.limiteInferiore(2) != 0 || v.limiteSuperiore(2) != colonne - 1)
        return false;
    for (int i = 0; i < righe; ++i) {
        for (int j = 0; j < colonne; ++j) {
            if (!completo(v.elemento(i, j)))
                return false;
        }
    }
    return true;
}

int posizioneErroreNumero(const QString& testo)
{
    if (const int posizione = erroreDiSintassi(testo))
        return posizione;
    const qsizetype inizio = saltaSpazi(testo);
    return converti(QStringView(testo).mid(inizio)) ? 0 : int(inizio + 1);
}

bool numeroFuoriIntervallo(const QString& testo)
{
    return erroreDiSintassi(testo) == 0 && !converti(QStringView(testo).mid(saltaSpazi(testo)));
}

bool testoInNumero(const QString& testo, double& x)
{
    if (erroreDiSintassi(testo) != 0)
        return false;
    const std::optional<double> numero = converti(QStringView(testo).mid(saltaSpazi(testo)));
    if (!numero)
        return false;
    x = *numero;
    return true;
}

QString numeroInTesto(double x, int larghezza, int decimali)
{
    if (!std::isfinite(x))
        return QString::number(x);
    if (larghezza == 0)
        return testoCompatto(x);
    // Bounded so that a wrong argument cannot ask for an enormous string.
    constexpr int massimaLarghezza = 255;
    constexpr int massimiDecimali = 30;
    const QString testo = senzaMenoZero(QString::number(x, 'f', std::clamp(decimali, 0, massimiDecimali)));
    return testo.rightJustified(std::clamp(larghezza, 0, massimaLarghezza), u' ');
}

double tangente(double x)
{
    return std::tan(x);
}

double ipotenusa(double x, double y)
{
    return std::hypot(x, y);
}
