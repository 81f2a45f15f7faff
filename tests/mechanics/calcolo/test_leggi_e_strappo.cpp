#include "calcolo/CoefficientiLegge.h"
#include "calcolo/LeggiDisponibili.h"
#include "calcolo/trapeziaGeneralizzata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A segment of the named law over 30..150 degrees rising from 2 to 7, two turns a second.
struct Segmento {
    std::unique_ptr<tratto> legge;
    static constexpr double gradiI = 30, gradiF = 150, alzataI = 2, alzataF = 7, periodo = 0.5;

    explicit Segmento(const QString& nome, std::span<const double> parametri = {})
    {
        const VoceLegge* voce = LeggiDisponibili::leggeDelNome(nome);
        EXPECT_NE(voce, nullptr) << nome.toStdString();
        legge = voce->crea();
        if (!voce->parametri.isEmpty())
            EXPECT_TRUE(legge->impostaParametri(parametri, false).isEmpty());
        legge->setGradiI(gradiI);
        legge->setGradiF(gradiF);
        legge->setAlzataI(alzataI);
        legge->setAlzataF(alzataF);
        legge->setPeriodo(periodo);
        legge->calcolaCoefficienti();
    }
    double a(double angolo, double (tratto::*f)())
    {
        legge->setAngolo(angolo);
        return (legge.get()->*f)();
    }
};

// The four laws every cam text gives, written here as the textbook closed forms of a unit
// rise over a unit interval.
const struct {
    const char* nome;
    std::function<double(double)> s;
} formeChiuse[] = {
    {"cicloidale", [](double x) { return x - std::sin(2 * pi * x) / (2 * pi); }},
    {"armonica", [](double x) { return (1 - std::cos(pi * x)) / 2; }},
    {"polinomiale 3-4-5", [](double x) { return 10 * std::pow(x, 3) - 15 * std::pow(x, 4) + 6 * std::pow(x, 5); }},
    {"polinomiale 4-5-6-7",
        [](double x) { return 35 * std::pow(x, 4) - 84 * std::pow(x, 5) + 70 * std::pow(x, 6) - 20 * std::pow(x, 7); }},
};

// The displacement is the closed form scaled to the segment, and velocity, acceleration and
// jerk are each the time derivative of the one before (central differences of the law's own
// values), with the angle advancing 360 degrees per period.
TEST(LeggiNuove, SpostamentoInFormaChiusaEDerivateNumeriche)
{
    const double gradiAlSecondo = 360 / Segmento::periodo;
    const double h = 1e-3; // degrees
    for (const auto& caso : formeChiuse) {
        SCOPED_TRACE(caso.nome);
        Segmento seg(QString::fromUtf8(caso.nome));
        for (double x : {0.0, 0.1, 0.25, 0.37, 0.5, 0.63, 0.9, 1.0}) {
            const double angolo = Segmento::gradiI + x * (Segmento::gradiF - Segmento::gradiI);
            EXPECT_NEAR(seg.a(angolo, &tratto::spostamento), 2 + 5 * caso.s(x), 1e-13) << "x " << x;
            if (x == 0 || x == 1)
                continue;
            auto derivata = [&](double (tratto::*f)()) {
                return (seg.a(angolo + h, f) - seg.a(angolo - h, f)) / (2 * h) * gradiAlSecondo;
            };
            const double v = seg.a(angolo, &tratto::velocita);
            const double acc = seg.a(angolo, &tratto::accelerazione);
            const double j = seg.a(angolo, &tratto::strappo);
            EXPECT_NEAR(v, derivata(&tratto::spostamento), 1e-6 * (1 + std::abs(v))) << "x " << x;
            EXPECT_NEAR(acc, derivata(&tratto::velocita), 1e-6 * (1 + std::abs(acc))) << "x " << x;
            EXPECT_NEAR(j, derivata(&tratto::accelerazione), 1e-6 * (1 + std::abs(j))) << "x " << x;
        }
        // At rest at both ends except the harmonic law's acceleration.
        EXPECT_NEAR(seg.a(Segmento::gradiI, &tratto::velocita), 0, 1e-9);
        EXPECT_NEAR(seg.a(Segmento::gradiF, &tratto::velocita), 0, 1e-9);
    }
}

// The jerk of the seven-piece laws, piece by piece, against central differences of their
// acceleration, away from the joins of the pieces where the jerk jumps.
TEST(LeggiNuove, StrappoDelleLeggiATrattiEDerivataDellAccelerazione)
{
    using Frazioni = std::array<double, 7>;
    const Frazioni generalizzata {0.05, 0.1, 0.15, 0.3, 0.2, 0.1, 0.1};
    const struct {
        const char* nome;
        std::span<const double> parametri;
        Frazioni pezzi;
    } casi[] = {
        {"trapezia modificata", {}, {0.125, 0.25, 0.125, 0, 0.125, 0.25, 0.125}},
        {"sinusoide modificata", {}, {0.125, 0, 0.375, 0, 0.375, 0, 0.125}},
        {"trapezia generalizzata", generalizzata, generalizzata},
    };
    const double gradiAlSecondo = 360 / Segmento::periodo;
    const double h = 1e-4;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Segmento seg(QString::fromUtf8(caso.nome), caso.parametri);
        int nonNulli = 0;
        auto suUnGiunto = [&](double angolo) {
            double x = 0;
            for (double c : caso.pezzi) {
                x += c;
                if (std::abs(Segmento::gradiI + x * (Segmento::gradiF - Segmento::gradiI) - angolo) < 10 * h)
                    return true;
            }
            return false;
        };
        for (double angolo = 31.3; angolo < 150; angolo += 1.1) {
            if (suUnGiunto(angolo))
                continue;
            const double j = seg.a(angolo, &tratto::strappo);
            const double dj = (seg.a(angolo + h, &tratto::accelerazione) - seg.a(angolo - h, &tratto::accelerazione))
                / (2 * h) * gradiAlSecondo;
            EXPECT_NEAR(j, dj, 1e-5 * (1 + std::abs(j))) << "angolo " << angolo;
            nonNulli += j != 0;
        }
        EXPECT_GT(nonNulli, 10);
    }
}

// The peak coefficients the law column shows, against the values cam texts give for them.
TEST(LeggiNuove, CoefficientiDiPicco)
{
    const struct {
        const char* nome;
        double cv, ca, cj;
    } casi[] = {
        {"trapezia modificata", 2.0, 4.888, 4.888124 * pi / (2 * 0.125)},
        {"sinusoide modificata", 1.760, 5.528, 5.527957 * pi / (2 * 0.125)},
        {"cicloidale", 2.0, 2 * pi, 4 * pi * pi},
        {"armonica", pi / 2, 4.935, pi * pi * pi / 2},
        {"polinomiale 3-4-5", 1.875, 5.774, 60},
        {"polinomiale 4-5-6-7", 2.1875, 7.513, 52.5},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::optional<CoefficientiLegge> c = coefficientiDiPicco(*LeggiDisponibili::leggeDelNome(caso.nome));
        ASSERT_TRUE(c.has_value());
        EXPECT_NEAR(c->cv, caso.cv, 5e-4);
        EXPECT_NEAR(c->ca, caso.ca, 5e-4);
        EXPECT_NEAR(c->cj, caso.cj, 1e-3 * caso.cj);
    }
    EXPECT_EQ(testoCoefficienti(*coefficientiDiPicco(*LeggiDisponibili::leggeDelNome("polinomiale 3-4-5"))),
        "Cv 1.875, Ca 5.774, Cj 60");
    EXPECT_FALSE(coefficientiDiPicco(*LeggiDisponibili::leggeDelNome("legge per valvola")).has_value());
    const std::array<double, 7> male {0.5, 0.5, 0.5, 0, 0, 0, 0};
    EXPECT_FALSE(coefficientiDiPicco(*LeggiDisponibili::leggeDelNome("trapezia generalizzata"), male).has_value());
}

} // namespace
