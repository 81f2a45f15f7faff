#include "calcolo/SinusoideModificata.h"
#include "calcolo/leggeValvola.h"
#include "calcolo/trapeziaGeneralizzata.h"
#include "calcolo/trapeziaModificata.h"
#include "values/ErroreCalcolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double sei = 5e-7; // six decimals

// A segment over 0..gradiF degrees rising from 0 to 1, one revolution per second.
template <typename Legge>
void imposta(Legge& legge, double gradiF = 120, double alzataF = 1, double periodo = 1)
{
    legge.setGradiI(0);
    legge.setGradiF(gradiF);
    legge.setAlzataI(0);
    legge.setAlzataF(alzataF);
    legge.setPeriodo(periodo);
    legge.calcolaCoefficienti();
}

std::unique_ptr<trapeziaGeneralizzata> generalizzata(std::array<double, 7> frazioni)
{
    auto legge = std::make_unique<trapeziaGeneralizzata>();
    for (int i = 1; i <= 7; ++i)
        legge->setFrazione(i, frazioni[i - 1]);
    return legge;
}

struct CasoLegge {
    const char* nome;
    std::function<std::unique_ptr<trapeziaGeneralizzata>()> crea;
    double aPiu;
    double aMeno;
    double velocitaMassima; // normalised
};

const CasoLegge casiLegge[] = {
    {"trapezia_modificata", [] { return std::make_unique<trapeziaModificata>(); }, 4.888124, 4.888124, 2.0},
    {"sinusoide_modificata", [] { return std::make_unique<SinusoideModificata>(); }, 5.527957, 5.527957,
        1.759603},
    {"generalizzata", [] { return generalizzata({0.05, 0.1, 0.15, 0.3, 0.2, 0.1, 0.1}); }, 6.461002, 5.047462,
        -1},
};

void PrintTo(const CasoLegge& caso, std::ostream* os)
{
    *os << caso.nome;
}

class Leggi : public ::testing::TestWithParam<CasoLegge> {};

TEST_P(Leggi, CoefficientiEFineCorsa)
{
    auto legge = GetParam().crea();
    imposta(*legge);
    EXPECT_NEAR(legge->aPiu(), GetParam().aPiu, sei);
    EXPECT_NEAR(legge->aMeno(), GetParam().aMeno, sei);

    legge->setAngolo(120);
    EXPECT_NEAR(legge->spostamento(), 1.0, 1e-12);
    EXPECT_NEAR(legge->velocita(), 0.0, 1e-12);
    EXPECT_NEAR(legge->accelerazione(), 0.0, 1e-9);

    if (GetParam().velocitaMassima > 0) {
        double massima = 0;
        for (int i = 0; i <= 1200; ++i) {
            legge->setAngolo(i / 10.0);
            legge->spostamento();
            massima = std::max(massima, legge->velocitaNormalizzata());
        }
        EXPECT_NEAR(massima, GetParam().velocitaMassima, sei);
    }
}

// Velocity is the time derivative of the displacement and acceleration that of velocity, with
// the angle advancing 360 degrees per period: checks every sub-interval's formulas and the
// scaling at once, on a segment that does not start at 0.
TEST_P(Leggi, VelocitaEAccelerazioneSonoLeDerivate)
{
    auto legge = GetParam().crea();
    legge->setGradiI(30);
    legge->setGradiF(150);
    legge->setAlzataI(2);
    legge->setAlzataF(7);
    legge->setPeriodo(0.5);
    legge->calcolaCoefficienti();
    const double gradiAlSecondo = 360 / 0.5;
    const double h = 1e-4; // degrees
    auto a = [&](double angolo, double (tratto::*f)()) {
        legge->setAngolo(angolo);
        return (legge.get()->*f)();
    };
    for (double angolo = 31; angolo < 150; angolo += 1.7) {
        const double v = a(angolo, &tratto::velocita);
        const double dv = (a(angolo + h, &tratto::spostamento) - a(angolo - h, &tratto::spostamento))
            / (2 * h) * gradiAlSecondo;
        EXPECT_NEAR(v, dv, 1e-5 * (1 + std::abs(v))) << "angolo " << angolo;
        const double acc = a(angolo, &tratto::accelerazione);
        const double da = (a(angolo + h, &tratto::velocita) - a(angolo - h, &tratto::velocita)) / (2 * h)
            * gradiAlSecondo;
        EXPECT_NEAR(acc, da, 1e-4 * (1 + std::abs(acc))) << "angolo " << angolo;
    }
}

INSTANTIATE_TEST_SUITE_P(Tratti, Leggi, ::testing::ValuesIn(casiLegge),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Tratti, TrapeziaModificataAMetaCorsaEDaiConfini)
{
    trapeziaModificata legge;
    imposta(legge);
    legge.setAngolo(60);
    EXPECT_NEAR(legge.spostamento(), 0.5, 1e-15);

    // xi = 1/8 is the end of sub-interval 1, where the acceleration has reached A+.
    legge.setAngolo(15);
    legge.accelerazione();
    EXPECT_EQ(legge.intervallo(), 1);
    EXPECT_NEAR(legge.accelerazioneNormalizzata(), legge.aPiu(), 1e-12);
    // Just past it, the constant piece.
    legge.setAngolo(15.001);
    legge.accelerazione();
    EXPECT_EQ(legge.intervallo(), 2);
}

TEST(Tratti, SinusoideModificataSaltaITrattiVuoti)
{
    SinusoideModificata legge;
    imposta(legge, 1, 1, 1); // angle = xi
    legge.setAngolo(0.25);
    const double a = legge.accelerazione();
    EXPECT_EQ(legge.intervallo(), 3);
    EXPECT_DOUBLE_EQ(legge.t(), 0.125);
    EXPECT_NEAR(legge.accelerazioneNormalizzata(), 4.787351, sei);
    EXPECT_NEAR(a, 4.787351 * 129600, 129600 * sei);

    for (int i = -5; i <= 1000; ++i) {
        legge.setAngolo(i / 1000.0);
        legge.spostamento();
        EXPECT_TRUE(legge.intervallo() == 1 || legge.intervallo() == 3 || legge.intervallo() == 5
            || legge.intervallo() == 7)
            << "xi " << i / 1000.0 << " in " << legge.intervallo();
    }
}

TEST(Tratti, IlPeriodoScalaVelocitaEAccelerazione)
{
    trapeziaModificata uno, due;
    imposta(uno, 120, 10, 1);
    imposta(due, 120, 10, 2);
    for (double angolo : {10.0, 40.0, 75.0, 110.0}) {
        uno.setAngolo(angolo);
        due.setAngolo(angolo);
        EXPECT_DOUBLE_EQ(due.spostamento(), uno.spostamento());
        EXPECT_DOUBLE_EQ(due.velocita(), uno.velocita() / 2);
        EXPECT_DOUBLE_EQ(due.accelerazione(), uno.accelerazione() / 4);
    }
}

TEST(Tratti, StatiDelRinfresco)
{
    trapeziaGeneralizzata legge;
    EXPECT_EQ(legge.stato(), tratto::nuovo);
    legge.aggiorna();
    EXPECT_EQ(legge.stato(), tratto::aggiornato);

    // setFrazione only lowers the state; the setters assign theirs.
    legge.setFrazione(1, 0.5);
    EXPECT_EQ(legge.stato(), tratto::posizioneVecchia);
    legge.setGradiF(10);
    EXPECT_EQ(legge.stato(), tratto::coefficientiVecchi);
    legge.setFrazione(8, 1); // stores nothing
    EXPECT_EQ(legge.stato(), tratto::coefficientiVecchi);
    EXPECT_EQ(legge.frazione(8), 0);
    legge.setAngolo(3);
    EXPECT_EQ(legge.stato(), tratto::posizioneVecchia);
    legge.invalida(4);
    EXPECT_EQ(legge.stato(), tratto::posizioneVecchia);
    EXPECT_TRUE(legge.nonValido());
}

TEST(Tratti, CoefficientiFallitiDannoZero)
{
    // All fractions 0: D = 0, the refresh fails and every evaluation answers 0, even the
    // displacement, which would otherwise start at alzataI.
    trapeziaGeneralizzata legge;
    legge.setGradiF(90);
    legge.setAlzataI(3);
    legge.setAlzataF(5);
    legge.setPeriodo(1);
    EXPECT_THROW(legge.calcolaCoefficienti(), ErroreCalcolo);
    legge.setGradiI(0); // coefficients stale again
    EXPECT_EQ(legge.spostamento(), 0);
    EXPECT_EQ(legge.stato(), tratto::fallito);
    EXPECT_EQ(legge.velocita(), 0);
    EXPECT_EQ(legge.accelerazione(), 0);

    // Failed stays failed until a setter assigns another state.
    legge.aggiorna();
    EXPECT_EQ(legge.stato(), tratto::fallito);
    for (int i = 1; i <= 7; ++i)
        legge.setFrazione(i, i == 4 ? 0.4 : 0.1);
    EXPECT_EQ(legge.stato(), tratto::fallito);
    legge.setAlzataF(5);
    legge.setAngolo(90);
    legge.calcolaCoefficienti();
    EXPECT_NEAR(legge.spostamento(), 5, 1e-12);
}

TEST(Tratti, ErroriDiUnaValutazioneArrivanoAlChiamante)
{
    // A zero first fraction at xi = 0: the start lies in the first sub-interval that has a
    // length, and evaluates there (it used to divide 0 by 0).
    auto legge = generalizzata({0, 0.25, 0.125, 0.25, 0.125, 0.25, 0});
    imposta(*legge, 100);
    legge->setAngolo(0);
    EXPECT_EQ(legge->spostamento(), 0);
    EXPECT_EQ(legge->intervallo(), 2);
    EXPECT_EQ(legge->velocita(), 0);
    EXPECT_DOUBLE_EQ(legge->accelerazioneNormalizzata(), legge->aPiu());
    EXPECT_EQ(legge->stato(), tratto::aggiornato);

    // Equal end angles fail the refresh instead (xi = 0/0).
    trapeziaModificata piatta;
    imposta(piatta, 0);
    piatta.setAngolo(0);
    EXPECT_EQ(piatta.velocita(), 0);
    EXPECT_EQ(piatta.stato(), tratto::fallito);

    leggeValvola valvola;
    imposta(valvola);
    valvola.setAngolo(10);
    EXPECT_THROW(valvola.spostamento(), ErroreCalcolo);
    EXPECT_THROW(valvola.velocita(), ErroreCalcolo);
    EXPECT_THROW(valvola.accelerazione(), ErroreCalcolo);
    EXPECT_THROW(valvola.strappo(), ErroreCalcolo);
}

TEST(Tratti, OltreLUltimoTrattoValeLaFine)
{
    // Rounding can put xi a hair beyond the sum of the fractions: that is sub-interval 0,
    // evaluated as the end of sub-interval 7.
    auto legge = generalizzata({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}); // sum 0.7
    imposta(*legge, 1);
    legge->setAngolo(0.7);
    const double s = legge->spostamento(), v = legge->velocita(), a = legge->accelerazione();
    EXPECT_EQ(legge->intervallo(), 7);
    legge->setAngolo(0.75);
    EXPECT_NEAR(legge->spostamento(), s, 1e-12);
    EXPECT_EQ(legge->intervallo(), 0);
    EXPECT_NEAR(legge->velocita(), v, 1e-9);
    EXPECT_NEAR(legge->accelerazione(), a, 1e-6);
}

} // namespace
