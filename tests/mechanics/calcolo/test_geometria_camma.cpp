#include "calcolo/GeometriaCamma.h"
#include "calcolo/PuntiSchemaCamma.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <cmath>

namespace {

// O = (0, 0), F = (100, 0), L = 80, r = 10, the lever at rest at the given swing.
DatiCamma leva(double alzata)
{
    DatiCamma d;
    d.centroCamma = QPointF(0, 0);
    d.fulcroLeva = QPointF(100, 0);
    d.lunghezzaLeva = 80;
    d.raggioRullo = 10;
    d.inerzia = 2;
    d.alzata = alzata;
    d.giriAlMinuto = 60;
    return d;
}

} // namespace

TEST(GeometriaCamma, LeverAtRestAtThirtyDegrees)
{
    const std::optional<RisultatoCamma> r = calcolaCamma(leva(30));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->raggioCentroRullo, 50.434, 5e-4);
    EXPECT_NEAR(r->angoloCentroRullo, 52.478, 5e-4);
    EXPECT_NEAR(r->angoloPressione, 7.522, 5e-4);
    EXPECT_NEAR(r->raggioProfilo, 40.434, 5e-4);
    EXPECT_NEAR(r->angoloProfilo, 52.478, 5e-4);
    EXPECT_NEAR(r->raggioCurvatura, -40.434, 5e-4);  // the base circle itself
    EXPECT_EQ(r->forzaContatto, 0);
    EXPECT_EQ(r->pressioneContatto, 0);
}

TEST(GeometriaCamma, NegativeSwingIsTheMirrorImage)
{
    // The profile point moves to the other side of the roller centre, so the whole picture
    // is the reflection of the positive swing in the line through O and F.
    const std::optional<RisultatoCamma> su = calcolaCamma(leva(30));
    const std::optional<RisultatoCamma> giu = calcolaCamma(leva(-30));
    ASSERT_TRUE(su && giu);
    EXPECT_NEAR(giu->raggioCentroRullo, su->raggioCentroRullo, 1e-9);
    EXPECT_NEAR(giu->angoloCentroRullo, -su->angoloCentroRullo, 1e-9);
    EXPECT_NEAR(giu->raggioProfilo, su->raggioProfilo, 1e-9);
    EXPECT_NEAR(giu->angoloProfilo, -su->angoloProfilo, 1e-9);
    EXPECT_NEAR(giu->angoloPressione, -su->angoloPressione, 1e-9);
}

TEST(GeometriaCamma, RollerStaysOnTheLeverAndTheProfileOnTheRoller)
{
    for (const double alzata : { 5.0, 20.0, 45.0, -12.0 }) {
        for (const double velocita : { 0.0, 30.0, -50.0 }) {
            SCOPED_TRACE(testing::Message() << "swing " << alzata << " speed " << velocita);
            DatiCamma d = leva(alzata);
            d.velocita = velocita;
            d.accelerazione = 100;
            d.angoloCamma = 40;
            const std::optional<RisultatoCamma> r = calcolaCamma(d);
            ASSERT_TRUE(r);
            // In the frame that turns with the cam the pivot lies on the x axis.
            const double beta = qDegreesToRadians(r->angoloCentroRullo - d.angoloCamma);
            const QPointF centro(r->raggioCentroRullo * std::cos(beta), r->raggioCentroRullo * std::sin(beta));
            EXPECT_NEAR(std::hypot(centro.x() - 100, centro.y()), 80, 1e-9);
            const double gamma = qDegreesToRadians(r->angoloProfilo - d.angoloCamma);
            const QPointF profilo(r->raggioProfilo * std::cos(gamma), r->raggioProfilo * std::sin(gamma));
            EXPECT_NEAR(std::hypot(profilo.x() - centro.x(), profilo.y() - centro.y()), 10, 1e-9);
        }
    }
}

TEST(GeometriaCamma, ContactPressureFollowsTheRollerWidth)
{
    DatiCamma d = leva(30);
    d.accelerazione = 3600;
    EXPECT_EQ(calcolaCamma(d)->pressioneContatto, 0);  // no width: no contact length
    d.larghezzaRullo = 10;
    const std::optional<RisultatoCamma> stretto = calcolaCamma(d);
    d.larghezzaRullo = 20;
    const std::optional<RisultatoCamma> largo = calcolaCamma(d);
    ASSERT_TRUE(stretto && largo);
    EXPECT_GT(stretto->forzaContatto, 0);
    EXPECT_GT(stretto->pressioneContatto, 0);
    EXPECT_NEAR(stretto->pressioneContatto / largo->pressioneContatto, std::sqrt(2.0), 1e-12);
}

TEST(GeometriaCamma, NoResultWhereTheGeometryHasNone)
{
    struct Caso {
        const char* nome;
        void (*cambia)(DatiCamma&);
    };
    const Caso casi[] = {
        { "cam centre on the pivot", [](DatiCamma& d) { d.fulcroLeva = d.centroCamma; } },
        { "no lever", [](DatiCamma& d) { d.lunghezzaLeva = 0; } },
        { "no roller", [](DatiCamma& d) { d.raggioRullo = 0; } },
        { "lever at zero swing", [](DatiCamma& d) { d.alzata = 0; } },
        { "cam standing still", [](DatiCamma& d) { d.giriAlMinuto = 0; } },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DatiCamma d = leva(30);
        caso.cambia(d);
        EXPECT_FALSE(calcolaCamma(d));
    }
}

TEST(PressioneHertz, SteelRollerOnSteelCam)
{
    // A steel roller of radius 10 mm on a convex steel cam of radius 40 mm, 10 mm wide,
    // pressed by 1000 N; E = 210000 N/mm², Poisson's ratio 0.3 (number 10/3).
    // By hand: 1/ρ = 1/10 + 1/40 = 0.125 /mm; 2(1 − 0.3²)/E = 8.6667e-6 mm²/N;
    // p = √(1000 · 0.125 / (π · 10 · 8.6667e-6)) = √459 100 ≈ 677.6 N/mm².
    const double p = pressioneHertz(1000, 1.0 / 10, 1.0 / 40, 10, 10.0 / 3, 10.0 / 3, 210000, 210000);
    EXPECT_NEAR(p, 677.6, 0.1);
    // The handbook's rounded form for steel, 0.418 √(F E / (b ρ)), within its rounding.
    EXPECT_NEAR(p, 0.418 * std::sqrt(1000 * 210000 * 0.125 / 10), 0.001 * p);
}

TEST(PressioneHertz, GuardsGiveZero)
{
    struct Caso {
        const char* nome;
        double forza, lunghezza, m1, m2, E1, E2;
    };
    const Caso casi[] = {
        { "no force", 0, 10, 3, 3, 2e5, 2e5 },
        { "force below the smallest", 1e-301, 10, 3, 3, 2e5, 2e5 },
        { "pulling force", -5, 10, 3, 3, 2e5, 2e5 },
        { "first modulus", 1000, 10, 3, 3, 0, 2e5 },
        { "second modulus", 1000, 10, 3, 3, 2e5, -1 },
        { "first Poisson number", 1000, 10, 0, 3, 2e5, 2e5 },
        { "second Poisson number", 1000, 10, 3, -3, 2e5, 2e5 },
        { "no length", 1000, 0, 3, 3, 2e5, 2e5 },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(pressioneHertz(c.forza, 0.1, 0.025, c.lunghezza, c.m1, c.m2, c.E1, c.E2), 0);
    }
}

// The sketch of a cam computed at some cam angle stands still: the roller centre lies at the
// lever's length from the pivot and at the computed radius from the cam centre, wherever the
// pivot lies and whatever the angle; the base circle passes through the roller's inner edge.
TEST(SchemaCamma, LaLevaTieneLaSuaLunghezza)
{
    struct Caso {
        const char* nome;
        QPointF fulcro;
        double angoloCamma;
        bool angoloNoto;
    };
    const Caso casi[] = {
        { "pivot on the x axis", QPointF(0.1, 0), 0, true },
        { "pivot above, cam turned", QPointF(0.06, 0.08), 75, true },
        { "pivot behind, cam turned back", QPointF(-0.07, -0.05), -130, true },
        { "cam angle unknown at 0", QPointF(0.03, -0.09), 0, false },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DatiCamma d;
        d.centroCamma = QPointF(0.01, 0.02);
        d.fulcroLeva = caso.fulcro + d.centroCamma;
        d.lunghezzaLeva = 0.08;
        d.raggioRullo = 0.01;
        d.alzata = 25;
        d.velocita = 40;
        d.giriAlMinuto = 60;
        d.angoloCamma = caso.angoloCamma;
        const std::optional<RisultatoCamma> r = calcolaCamma(d);
        ASSERT_TRUE(r);
        const std::optional<double> angolo = caso.angoloNoto ? std::optional<double>(caso.angoloCamma) : std::nullopt;
        const double beta = angoloRulloNelloSchema(r->angoloCentroRullo, angolo, d.centroCamma, d.fulcroLeva);
        const PuntiSchemaCamma s = puntiSchemaCamma(d.centroCamma, d.fulcroLeva, d.raggioRullo, r->raggioCentroRullo, beta);
        auto distanza = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
        EXPECT_NEAR(distanza(s.centroRullo, s.fulcroLeva), 1000 * d.lunghezzaLeva, 1e-9);
        EXPECT_NEAR(distanza(s.centroRullo, s.centroCamma), 1000 * r->raggioCentroRullo, 1e-9);
        EXPECT_NEAR(distanza(s.fulcroLeva, s.centroCamma), 1000 * std::hypot(caso.fulcro.x(), caso.fulcro.y()), 1e-9);
        EXPECT_DOUBLE_EQ(s.raggioRullo, 1000 * d.raggioRullo);
        EXPECT_NEAR(s.raggioBase, distanza(s.centroRullo, s.centroCamma) - s.raggioRullo, 1e-9);
    }
}
