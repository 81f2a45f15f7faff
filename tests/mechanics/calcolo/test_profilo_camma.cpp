#include "calcolo/ProfiloCamma.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double giriAlMinuto = 60;

// The lever rises cycloidally from 30° to 40° over cam angles 100°–200°, dwells, returns over
// 250°–350° and dwells again; the velocity and acceleration are the derivatives by the cam angle
// times the cam speed (360° per second).
std::optional<MotoLeva> cicloidale(double theta)
{
    const double omega = giriAlMinuto * 360 / 60;
    const double beta = 100;
    double inizio = 100, h = 10, base = 30;
    if (theta >= 200) {
        inizio = 250;
        h = -10;
        base = 40;
    }
    MotoLeva m;
    const double u = std::clamp((theta - inizio) / beta, 0.0, 1.0);
    m.alzata = base + h * (u - std::sin(2 * M_PI * u) / (2 * M_PI));
    if (u > 0 && u < 1) {
        m.velocita = h / beta * (1 - std::cos(2 * M_PI * u)) * omega;
        m.accelerazione = h / (beta * beta) * 2 * M_PI * std::sin(2 * M_PI * u) * omega * omega;
    }
    return m;
}

DatiCamma mecanismo()
{
    DatiCamma d;
    d.fulcroLeva = QPointF(100, 0);
    d.lunghezzaLeva = 80;
    d.raggioRullo = 10;
    d.inerzia = 1;
    d.giriAlMinuto = giriAlMinuto;
    return d;
}

// The roller centre in the cam's frame from first principles: the pivot on the x axis at 100,
// the lever 80 long swung by psi from the line back towards the cam centre, the whole turned
// by the cam angle.
QPointF centroRulloAtteso(double theta, double psi)
{
    const double x = 100 - 80 * std::cos(qDegreesToRadians(psi));
    const double y = 80 * std::sin(qDegreesToRadians(psi));
    const double t = qDegreesToRadians(theta);
    return QPointF(x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t));
}

double distanza(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

TEST(ProfiloCamma, AnglesOverTheTurn)
{
    struct Caso {
        double passo;
        int angoli;
    } casi[] = { { 0.1, 3600 }, { 1, 360 }, { 0.7, 515 }, { 360, 1 }, { 0, 0 }, { -1, 0 }, { 400, 0 }, { NAN, 0 },
                 { 1e-9, 0 } };
    for (const Caso& c : casi)
        EXPECT_EQ(numeroAngoli(c.passo), c.angoli) << "step " << c.passo;
    const ProfiloCamma p = campionaProfilo(mecanismo(), cicloidale, 0.7);
    ASSERT_EQ(p.punti.size(), 515u);
    EXPECT_DOUBLE_EQ(p.punti.back().angoloCamma, 514 * 0.7);
    EXPECT_FALSE(p.angoloSenzaRisultato);
}

TEST(ProfiloCamma, PitchCurveIsTheRollerCentreAndTheProfileItsEnvelope)
{
    const double passo = 0.1;
    const ProfiloCamma p = campionaProfilo(mecanismo(), cicloidale, passo);
    ASSERT_EQ(p.punti.size(), 3600u);
    const auto n = p.punti.size();
    for (std::size_t i = 0; i < n; i += 7) {
        const PuntoProfilo& q = p.punti[i];
        SCOPED_TRACE(testing::Message() << "theta " << q.angoloCamma);
        const QPointF atteso = centroRulloAtteso(q.angoloCamma, cicloidale(q.angoloCamma)->alzata);
        EXPECT_NEAR(distanza(q.primitiva, atteso), 0, 1e-9);
        // The profile touches the roller, on the side towards the cam centre ...
        EXPECT_NEAR(distanza(q.profilo, q.primitiva), 10, 1e-9);
        EXPECT_LT(std::hypot(q.profilo.x(), q.profilo.y()), std::hypot(q.primitiva.x(), q.primitiva.y()));
        // ... where the roller's radius is normal to the pitch curve (its tangent by central
        // differences of the sampled curve).
        const QPointF tangente = p.punti[(i + 1) % n].primitiva - p.punti[(i + n - 1) % n].primitiva;
        const QPointF raggio = q.primitiva - q.profilo;
        const double coseno = (tangente.x() * raggio.x() + tangente.y() * raggio.y())
            / (std::hypot(tangente.x(), tangente.y()) * 10);
        EXPECT_NEAR(coseno, 0, 1e-4);
    }
    // The example's lever at rest: the profile point at 40.434 and 52.478° on the turned cam.
    const PuntoProfilo& zero = p.punti.front();
    EXPECT_NEAR(std::hypot(zero.profilo.x(), zero.profilo.y()), 40.434, 5e-4);
    EXPECT_NEAR(qRadiansToDegrees(std::atan2(zero.profilo.y(), zero.profilo.x())), 52.478, 5e-4);
    const PuntoProfilo& novanta = p.punti[900];
    EXPECT_NEAR(qRadiansToDegrees(std::atan2(novanta.profilo.y(), novanta.profilo.x())), 52.478 + 90, 5e-4);
}

TEST(ProfiloCamma, CutterPathLiesTheCutterRadiusOffTheProfile)
{
    for (const double utensile : { 10.0, 4.0, 25.0 }) {
        SCOPED_TRACE(testing::Message() << "cutter " << utensile);
        const ProfiloCamma p = campionaProfilo(mecanismo(), cicloidale, 1, utensile);
        ASSERT_EQ(p.punti.size(), 360u);
        for (const PuntoProfilo& q : p.punti) {
            ASSERT_TRUE(q.utensile);
            EXPECT_NEAR(distanza(*q.utensile, q.profilo), utensile, 1e-9);
            // Along the same normal as the roller: profile, roller centre and cutter in a line.
            const QPointF a = q.primitiva - q.profilo, b = *q.utensile - q.profilo;
            EXPECT_NEAR(a.x() * b.y() - a.y() * b.x(), 0, 1e-9);
        }
        if (utensile == 10.0) {
            EXPECT_NEAR(distanza(*p.punti[150].utensile, p.punti[150].primitiva), 0, 1e-12);
        }
    }
    EXPECT_FALSE(campionaProfilo(mecanismo(), cicloidale, 1).punti.front().utensile);
}

TEST(ProfiloCamma, AnglesWithoutAResultAreLeftOutAndTheFirstIsNamed)
{
    // No motion between 10° and 20°, and a swing of 0 (a lever along the frame, where the
    // geometry has no pressure angle) from 300° on.
    const LeggeDellaLeva buco = [](double theta) -> std::optional<MotoLeva> {
        if (theta > 10 && theta < 20)
            return std::nullopt;
        return theta >= 300 ? MotoLeva {} : *cicloidale(theta);
    };
    const ProfiloCamma p = campionaProfilo(mecanismo(), buco, 1);
    ASSERT_TRUE(p.angoloSenzaRisultato);
    EXPECT_DOUBLE_EQ(*p.angoloSenzaRisultato, 11);
    EXPECT_EQ(p.punti.size(), 360u - 9 - 60);
}

TEST(ProfiloCamma, UndercutWhereThePitchCurveBendsTighterThanTheRoller)
{
    // A roller of 10 fits the cam; one of 45, though smaller than the pitch curve's base circle
    // (about 50.4), is larger than its convex bends on the rise.
    DatiCamma d = mecanismo();
    const ProfiloCamma p = campionaProfilo(d, cicloidale, 0.5);
    EXPECT_FALSE(angoloSottosquadro(p, 10));
    d.raggioRullo = 45;
    const ProfiloCamma grosso = campionaProfilo(d, cicloidale, 0.5);
    ASSERT_TRUE(angoloSottosquadro(grosso, 45));
    // Every angle of the base circle (radius about 50.4) is safe: the first undercut is on a
    // flank of the rise.
    EXPECT_GT(*angoloSottosquadro(grosso, 45), 100);
    EXPECT_FALSE(angoloSottosquadro(ProfiloCamma {}, 10));
}

TEST(ProfiloCamma, SeparationAtTheMostNegativeForce)
{
    ProfiloCamma p;
    for (const auto& [angolo, forza] : { std::pair { 0.0, 2.0 }, { 1.0, -1.0 }, { 2.0, -3.0 }, { 3.0, 0.5 } }) {
        PuntoProfilo q;
        q.angoloCamma = angolo;
        q.risultato.forzaContatto = forza;
        p.punti.push_back(q);
    }
    EXPECT_EQ(angoloDistacco(p), 2.0);
    p.punti[1].risultato.forzaContatto = p.punti[2].risultato.forzaContatto = 0;
    EXPECT_FALSE(angoloDistacco(p));
}
