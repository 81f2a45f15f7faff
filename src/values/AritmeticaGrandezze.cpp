/*
 * Carries out the arithmetic of quantities on Valore. Magnitudes come from comeReale in SI,
 * dimensions are combined through Dimensione, and the shown unit through UnitaMostrata. A
 * dimension that does not fit throws ErroreUnita, whose message is built by testoConUnita and
 * segno. A division by zero or a magnitude that is not finite gives Null instead.
 */
#include "values/AritmeticaGrandezze.h"

#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

#include <cmath>

namespace {

QString segno(OperazioneAritmetica op)
{
    switch (op) {
    case OperazioneAritmetica::somma: return QStringLiteral("+");
    case OperazioneAritmetica::differenza: return QStringLiteral("-");
    case OperazioneAritmetica::prodotto: return QStringLiteral("*");
    case OperazioneAritmetica::quoziente: return QStringLiteral("/");
    }
    return QString();
}

// Declared noreturn so callers can throw from a bare if with no return after it.
[[noreturn]] void fuoriDaiLimiti(OperazioneAritmetica op, const Valore& a, const Valore& b)
{
    throw ErroreUnita(QStringLiteral("dimensione oltre i limiti: %1 %2 %3").arg(testoConUnita(a), segno(op), testoConUnita(b)));
}

} // namespace

QString testoConUnita(const Valore& v)
{
    const UnitaMostrata* u = v.unita();
    if (!u)
        return v.isNumero() ? QString::number(v.comeReale(), 'g', 10) : v.descrizione();
    // The SI magnitude is divided by the unit's scale: 0.08 in a unit of scale 0.001 writes "80",
    // joined to the unit text, with 10 significant digits.
    return unisciNumeroEUnita(QString::number(v.reale() / u->scala(), 'g', 10), u->testo());
}

Valore combinaGrandezze(OperazioneAritmetica op, const Valore& a, const Valore& b)
{
    const double x = a.comeReale();
    const double y = b.comeReale();
    switch (op) {
    case OperazioneAritmetica::somma:
    case OperazioneAritmetica::differenza: {
        // compatibile ignores the angle, so 1 rad + 2 is accepted.
        if (!a.dimensione().compatibile(b.dimensione()))
            throw ErroreUnita(QStringLiteral("unità incompatibili: %1 %2 %3").arg(testoConUnita(a), segno(op), testoConUnita(b)));
        const double r = op == OperazioneAritmetica::somma ? x + y : x - y;
        if (!std::isfinite(r))
            return Valore::null();
        // A plain number first and an angle second: the sum is a plain number, as the first term.
        return Valore::grandezza(r, a.unita());
    }
    case OperazioneAritmetica::prodotto: {
        // The dimension is checked first, so an exponent out of range throws before any magnitude
        // is computed.
        if (!a.dimensione().per(b.dimensione()))
            fuoriDaiLimiti(op, a, b);
        const double r = x * y;
        return std::isfinite(r) ? Valore::grandezza(r, UnitaMostrata::per(a.unita(), b.unita())) : Valore::null();
    }
    case OperazioneAritmetica::quoziente: {
        if (!a.dimensione().diviso(b.dimensione()))
            fuoriDaiLimiti(op, a, b);
        // A zero divisor gives Null only after the dimension check, so a dimension overflow is
        // still thrown when dividing by 0.
        if (y == 0.0)
            return Valore::null();
        const double r = x / y;
        return std::isfinite(r) ? Valore::grandezza(r, UnitaMostrata::diviso(a.unita(), b.unita())) : Valore::null();
    }
    }
    return Valore::null();
}

Valore potenzaGrandezza(const Valore& x, int mezziEsponente, double magnitudineSI)
{
    if (!std::isfinite(magnitudineSI))
        return Valore::null();
    bool ok = false;
    const UnitaMostrata* u = UnitaMostrata::potenza(x.unita(), mezziEsponente, ok);
    // Both the shown unit and the dimension must allow the power. For the root of m^½, mezzi 1
    // times 1 is odd, so potenza gives none and this throws.
    if (!ok || !x.dimensione().potenza(mezziEsponente))
        throw ErroreUnita(QStringLiteral("la potenza %1 di %2 non ha una dimensione intera")
                              .arg(mezziEsponente / 2.0)
                              .arg(testoConUnita(x)));
    return Valore::grandezza(magnitudineSI, u);
}

void richiediAngoloONumero(const Valore& x, const QString& funzione)
{
    // Compared against the empty dimension, every exponent but the angle must be zero.
    if (!x.dimensione().compatibile(Dimensione{}))
        throw ErroreUnita(QStringLiteral("%1 vuole un angolo o un numero, non %2").arg(funzione, testoConUnita(x)));
}
