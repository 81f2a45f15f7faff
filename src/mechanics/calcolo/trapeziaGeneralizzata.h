#pragma once

#include "calcolo/tratto.h"

#include <array>

// The generalised trapezoidal acceleration law: the normalised range 0..1 is cut into seven
// sub-intervals of lengths c1..c7: sinusoidal rise of the acceleration to A+, constant A+,
// sinusoidal fall to 0, constant velocity, sinusoidal fall to -A-, constant -A-, sinusoidal
// return to 0. A+ and A- are chosen so that the law ends at displacement 1 with velocity 0.
class trapeziaGeneralizzata : public tratto {
public:
    // 1 - 2/pi, as the law's formulas are written with it.
    static constexpr double K = 0.3633802276324187;
    static constexpr int numeroFrazioni = 7;

    // Stores fraction i (1..7) and marks the position stale; any other i stores nothing.
    void setFrazione(int i, double c);
    double frazione(int i) const;
    // How far from 1 the fractions may sum: decimal fractions that make 1 on paper seldom make
    // exactly 1 in doubles (0.1 + 0.3 + 0.1 + 0 + 0.1 + 0.3 + 0.1 is 0.9999999999999999).
    static constexpr double tolleranzaSomma = 1e-9;

    // The fractions in order: each must lie in [0, 1) and together they must make 1 within
    // tolleranzaSomma (they are then scaled to make 1, so the law ends where it should); those
    // not given are 0, not what an earlier row left.
    QString impostaParametri(std::span<const double> valori, bool mancaUnValore) override;

    double spostamento() override;
    double velocita() override;
    double accelerazione() override;
    double strappo() override;
    void calcolaCoefficienti() override;
    void localizza() override;

    double aPiu() const { return m_aPiu; }
    double aMeno() const { return m_aMeno; }
    double xi() const { return m_xi; }
    double t() const { return m_t; }
    // 1..7, or 0 when the angle lies beyond the last sub-interval. A sub-interval of length 0
    // is never chosen: the start of the law lies in the first one that has a length.
    int intervallo() const { return m_intervallo; }

    // The normalised law at the current position, before scaling to the segment.
    double spostamentoNormalizzato() const;
    double velocitaNormalizzata() const;
    double accelerazioneNormalizzata() const;
    // Within each sub-interval; it jumps where a sinusoidal piece meets a constant one.
    double strappoNormalizzato() const;

private:
    double c(int k) const { return m_c[k - 1]; }
    double V(int k) const { return m_V[k - 1]; }
    double S(int k) const { return m_S[k - 1]; }
    // The phase of the sinusoidal pieces: 0 at the start of sub-interval k, pi/2 at its end.
    double fase() const;
    // Sub-interval 0 (past the end by rounding) is evaluated as the end of the last
    // sub-interval that has a length.
    int intervalloEffettivo() const { return m_intervallo == 0 ? m_ultimoConLunghezza : m_intervallo; }

    std::array<double, 7> m_c{};
    std::array<double, 6> m_V{};
    std::array<double, 6> m_S{};
    double m_aPiu = 0;
    double m_aMeno = 0;
    double m_e1 = 0;
    double m_xi = 0;
    double m_t = 0;
    int m_intervallo = 0;
    int m_ultimoConLunghezza = 7;
};
