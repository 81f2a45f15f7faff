/*
 * Evaluates the generalised trapezoidal law from its seven fractions. impostaParametri checks and
 * scales the fractions, and calcolaCoefficienti solves A+ and A- and stores the velocity V and
 * displacement S at the end of sub-intervals 1 to 6. localizza then finds the current angle's
 * sub-interval and local abscissa t. The normalised functions read that shared state by
 * sub-interval, and the public evaluations first run aggiorna, which calls calcolaCoefficienti
 * before localizza, then scale the result to the segment's lifts, range and period.
 */
#include "calcolo/trapeziaGeneralizzata.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
}

void trapeziaGeneralizzata::setFrazione(int i, double c)
{
    // An index outside 1..7 stores nothing but still marks the position stale.
    if (i >= 1 && i <= 7)
        m_c[i - 1] = c;
    invalida(posizioneVecchia);
}

double trapeziaGeneralizzata::frazione(int i) const
{
    return i >= 1 && i <= 7 ? m_c[i - 1] : 0.0;
}

QString trapeziaGeneralizzata::impostaParametri(std::span<const double> valori, bool mancaUnValore)
{
    double somma = 0;
    // Each value is stored before it is checked, so a rejected row leaves in place the fractions
    // read up to the bad one, that one included.
    for (int i = 1; i <= int(valori.size()); ++i) {
        const double c = valori[i - 1];
        setFrazione(i, c);
        // The negated test also rejects NaN, which fails every comparison.
        if (!(c >= 0 && c < 1))
            return QStringLiteral("la frazione C%1 = %2 non sta tra 0 e 1").arg(i).arg(c);
        somma += c;
    }
    // A fraction without a value rejects the row like any other bad fraction.
    if (mancaUnValore)
        return QStringLiteral("la frazione C%1 non ha un valore").arg(valori.size() + 1);
    // Values past the seventh were range-checked above but not stored, since setFrazione ignores
    // any index above 7.
    if (valori.size() > std::size_t(numeroFrazioni))
        return QStringLiteral("%1 frazioni invece di %2").arg(valori.size()).arg(numeroFrazioni);
    for (int i = int(valori.size()) + 1; i <= numeroFrazioni; ++i)
        setFrazione(i, 0);
    // A NaN sum fails this test; otherwise each fraction is divided by the sum below, so the total
    // becomes 1 to rounding.
    if (!(std::abs(somma - 1) <= tolleranzaSomma))
        return QStringLiteral("le frazioni sommano %1 invece di 1").arg(somma, 0, 'g', 17);
    for (int i = 1; i <= numeroFrazioni; ++i)
        setFrazione(i, c(i) / somma);
    return {};
}

void trapeziaGeneralizzata::calcolaCoefficienti()
{
    const double c1 = c(1), c2 = c(2), c3 = c(3), c4 = c(4), c5 = c(5), c6 = c(6), c7 = c(7);
    const double e1 = 2 * c1 / pi;
    m_e1 = e1;
    const double P = e1 + c2 + 2 * c3 / pi;
    const double N = -2 * c5 / pi - c6 - 2 * c7 / pi;
    const double X = (K * c1 + c2 / 2) * e1 + (e1 + c2) * (K * c3 + c2 / 2)
        + (e1 + c2 + 2 * c3 / pi) * (2 * c3 / pi + c4 + 2 * c5 / pi);
    const double Y = (2 * c7 / pi + c6) * (K * c5 + c6 / 2) + (2 * c7 / pi) * (K * c7 + c6 / 2);
    // P and N are the velocity gained per unit A+ over sub-intervals 1 to 3 and per unit A- over 5
    // to 7, so Cramer's rule solves P·A+ + N·A- = 0 and X·A+ + Y·A- = 1. Example: the modified
    // trapezoid gives P = -N ≈ 0.4092, X ≈ 0.1348 and Y ≈ 0.0697, so A+ = A- = 1/(X + Y) ≈ 4.888.
    const double D = P * Y - N * X;
    const double aPiu = -N / D;
    const double aMeno = P / D;
    m_aPiu = aPiu;
    m_aMeno = aMeno;

    auto& V = m_V;
    auto& S = m_S;
    // V[k-1] and S[k-1] hold the state at the end of sub-interval k; each entry builds on the one
    // before, so the order matters.
    V[0] = aPiu * e1;
    S[0] = aPiu * e1 * c1 * K;
    V[1] = V[0] + aPiu * c2;
    S[1] = S[0] + aPiu * c2 * (c2 / 2 + e1);
    V[2] = V[1] + aPiu * 2 * c3 / pi;
    S[2] = S[1] + (aPiu * c3) * (4 * c3 / (pi * pi) + e1 + c2);
    V[3] = V[2];
    S[3] = S[2] + aPiu * c4 * (e1 + c2 + 2 * c3 / pi);
    V[4] = V[3] - aMeno * 2 * c5 / pi;
    S[4] = S[3] + aPiu * c5 * (e1 + c2 + 2 * c3 / pi) - aMeno * (2 * c5 * c5 / pi) * K;
    V[5] = V[4] - aMeno * c6;
    S[5] = S[4] + V[4] * c6 - aMeno * c6 * c6 / 2;

    // A zero D (or any other invalid step) leaves infinities or NaN behind: that is the error.
    finito(aPiu);
    finito(aMeno);
    for (int k = 0; k < 6; ++k) {
        finito(V[k]);
        finito(S[k]);
    }
}

void trapeziaGeneralizzata::localizza()
{
    // finito raises when the range has zero length, which fails the refresh.
    m_xi = finito((m_angolo - m_gradiI) / (m_gradiF - m_gradiI));
    // Recomputed here as well, because setFrazione only marks the position stale: sub-interval 1
    // then follows the current c1 even when the coefficients are not refreshed.
    m_e1 = 2 * c(1) / pi;

    // Each comparison sums the fractions afresh, so a boundary belongs to the earlier
    // sub-interval and an empty sub-interval is never chosen after its predecessor.
    auto inizio = [this](int k) {
        double somma = 0;
        for (int j = 1; j < k; ++j)
            somma += c(j);
        return somma;
    };
    m_intervallo = 0;
    // Example: the modified trapezoid at xi = 0.5 has ends at 0.125, 0.375 and 0.5, so k = 3 and t
    // = 0.5 - 0.375 = 0.125.
    for (int k = 1; k <= 7; ++k) {
        if (c(k) > 0 && m_xi <= inizio(k) + c(k)) {
            m_intervallo = k;
            break;
        }
    }
    m_ultimoConLunghezza = 7;
    while (m_ultimoConLunghezza > 1 && !(c(m_ultimoConLunghezza) > 0))
        --m_ultimoConLunghezza;
    if (m_intervallo == 0)
        m_t = c(m_ultimoConLunghezza);
    else if (m_intervallo == 1)
        m_t = m_xi;
    else
        m_t = m_xi - inizio(m_intervallo);
}

double trapeziaGeneralizzata::fase() const
{
    if (m_intervallo == 0)
        return pi / 2;
    // Example: c1 = 1/8 and xi = 1/16 give a phase of pi/4.
    if (m_intervallo == 1)
        return pi * m_xi / (2 * c(1));
    return pi * m_t / (2 * c(m_intervallo));
}

double trapeziaGeneralizzata::spostamentoNormalizzato() const
{
    const double t = m_t;
    const double a = m_aPiu, b = m_aMeno;
    switch (intervalloEffettivo()) {
    case 1:
        // At the end of sub-interval 1 the phase is pi/2 and xi = c1, which gives A+·e1·c1·K; that
        // is S(1), so the pieces join.
        return (m_xi - m_e1 * std::sin(fase())) * a * m_e1;
    case 2:
        return V(1) * t + S(1) + a * t * t / 2;
    case 3: {
        const double r = 2 * c(3) / pi;
        // At the piece's end (phase pi/2, t = c3) this gives S(2) + A+·r² + V(2)·c3, which is
        // S(3).
        return (1 - std::cos(fase())) * a * r * r + V(2) * t + S(2);
    }
    case 4:
        return V(3) * t + S(3);
    case 5: {
        const double r = 2 * c(5) / pi;
        return V(4) * t + S(4) - (t - std::sin(fase()) * r) * b * r;
    }
    case 6:
        return V(5) * t + S(5) - b * t * t / 2;
    default: {
        const double r = 2 * c(7) / pi;
        return V(6) * t + S(6) - (1 - std::cos(fase())) * b * r * r;
    }
    }
}

double trapeziaGeneralizzata::velocitaNormalizzata() const
{
    const double t = m_t;
    const double a = m_aPiu, b = m_aMeno;
    switch (intervalloEffettivo()) {
    case 1:
        return (1 - std::cos(fase())) * a * m_e1;
    case 2:
        return a * t + V(1);
    case 3:
        return std::sin(fase()) * a * 2 * c(3) / pi + V(2);
    case 4:
        return V(3);
    case 5:
        return V(4) - (1 - std::cos(fase())) * b * 2 * c(5) / pi;
    case 6:
        return V(5) - b * t;
    default:
        return V(6) - std::sin(fase()) * b * 2 * c(7) / pi;
    }
}

double trapeziaGeneralizzata::accelerazioneNormalizzata() const
{
    switch (intervalloEffettivo()) {
    case 1:
        return m_aPiu * std::sin(fase());
    case 2:
        return m_aPiu;
    case 3:
        return m_aPiu * std::cos(fase());
    case 4:
        return 0;
    case 5:
        return -m_aMeno * std::sin(fase());
    case 6:
        return -m_aMeno;
    default:
        return -m_aMeno * std::cos(fase());
    }
}

double trapeziaGeneralizzata::strappoNormalizzato() const
{
    // The derivative of each sinusoidal piece's acceleration: the phase runs pi/2 over ck.
    auto passo = [this](int k) { return pi / (2 * c(k)); };
    switch (intervalloEffettivo()) {
    // Constant pieces 2, 4 and 6 have constant acceleration, so their jerk is 0.
    case 1:
        return m_aPiu * passo(1) * std::cos(fase());
    case 3:
        return -m_aPiu * passo(3) * std::sin(fase());
    case 5:
        return -m_aMeno * passo(5) * std::cos(fase());
    case 7:
        return m_aMeno * passo(7) * std::sin(fase());
    default:
        return 0;
    }
}

double trapeziaGeneralizzata::spostamento()
{
    aggiorna();
    // Any state other than aggiornato, a failed refresh included, answers 0 instead of raising.
    if (nonValido())
        return 0;
    return finito(m_alzataI + (m_alzataF - m_alzataI) * spostamentoNormalizzato());
}

double trapeziaGeneralizzata::velocita()
{
    aggiorna();
    if (nonValido())
        return 0;
    const double delta = m_gradiF - m_gradiI;
    // x advances 360 / (delta·T) per second. Example: delta = 90 degrees and T = 0.5 s give 8, so
    // a normalised velocity of 2 on a rise of 10 gives 160 per second.
    return finito((m_alzataF - m_alzataI) * velocitaNormalizzata() * 360 / (delta * m_periodo));
}

double trapeziaGeneralizzata::accelerazione()
{
    aggiorna();
    if (nonValido())
        return 0;
    const double delta = m_gradiF - m_gradiI;
    return finito((m_alzataF - m_alzataI) * accelerazioneNormalizzata() * 129600
        / (delta * delta * m_periodo * m_periodo));
}

double trapeziaGeneralizzata::strappo()
{
    aggiorna();
    if (nonValido())
        return 0;
    const double gradiAlSecondo = 360 / ((m_gradiF - m_gradiI) * m_periodo);
    return finito((m_alzataF - m_alzataI) * strappoNormalizzato() * gradiAlSecondo * gradiAlSecondo * gradiAlSecondo);
}
