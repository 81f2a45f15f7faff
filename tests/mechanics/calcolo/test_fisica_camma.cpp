// The cam checked against a computation of its own from first principles: the roller centre
// placed by the lever in the real frame, the pitch curve traced on the turning cam and
// differentiated numerically, the contact force by virtual work and the pressure by the
// textbook formula of two cylinders in line contact.
#include "calcolo/GeometriaCamma.h"
#include "calcolo/VerificheGiroCamma.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <cmath>
#include <functional>

namespace {

struct Punto {
    double x, y;
};
Punto meno(Punto a, Punto b) { return { a.x - b.x, a.y - b.y }; }
double lunghezza(Punto a) { return std::hypot(a.x, a.y); }
Punto girato(Punto a, double radianti)
{
    return { a.x * std::cos(radianti) - a.y * std::sin(radianti), a.x * std::sin(radianti) + a.y * std::cos(radianti) };
}

struct Meccanismo {
    Punto O { 0, 0 }, F { 100, 0 };
    double L = 80, r = 10, J = 1, b = 10, M0 = 0, k = 0, Me = 0, giri = 60;
};

// The swing in degrees over the cam angle in radians, with its first two derivatives.
struct Moto {
    double psi, dpsi, ddpsi;
};
using Legge = std::function<Moto(double theta)>;

Legge quiete(double gradi)
{
    return [gradi](double) { return Moto { gradi, 0, 0 }; };
}

// A cycloidal swing from psi0 to psi1 degrees while the cam turns from a to b degrees.
Legge cicloidale(double a, double b, double psi0, double psi1)
{
    return [=](double theta) {
        const double beta = qDegreesToRadians(b - a);
        const double x = (theta - qDegreesToRadians(a)) / beta;
        const double h = psi1 - psi0;
        return Moto { psi0 + h * (x - std::sin(2 * M_PI * x) / (2 * M_PI)), h * (1 - std::cos(2 * M_PI * x)) / beta,
                      h * 2 * M_PI * std::sin(2 * M_PI * x) / (beta * beta) };
    };
}

struct Atteso {
    double Rc, thetaC, Rp, thetaP, Ap, rho, F, Pc;
};

// Lever from F towards O turned back by the swing; the cam's own frame turns with the cam
// from the line O→F. Polar angles on the cam, in degrees.
Atteso riferimento(const Meccanismo& m, const Legge& legge, double gradi)
{
    const double theta = qDegreesToRadians(gradi);
    const Punto OF = meno(m.F, m.O);
    const double phi = std::atan2(OF.y, OF.x);
    auto centroRullo = [&](double psiGradi) {
        const Punto verso = girato({ -OF.x / lunghezza(OF), -OF.y / lunghezza(OF) }, -qDegreesToRadians(psiGradi));
        return Punto { m.F.x + m.L * verso.x, m.F.y + m.L * verso.y };
    };
    auto sullaCamma = [&](Punto p, double t) { return girato(meno(p, m.O), t - phi); };
    auto primitiva = [&](double t) { return sullaCamma(centroRullo(legge(t).psi), t); };

    const double h = 1e-4;
    const Punto p = primitiva(theta), avanti = primitiva(theta + h), indietro = primitiva(theta - h);
    const Punto d1 { (avanti.x - indietro.x) / (2 * h), (avanti.y - indietro.y) / (2 * h) };
    const Punto d2 { (avanti.x - 2 * p.x + indietro.x) / (h * h), (avanti.y - 2 * p.y + indietro.y) / (h * h) };
    const double raggioPrimitiva = std::pow(lunghezza(d1), 3) / (d1.x * d2.y - d1.y * d2.x);
    const Punto n { d1.y / lunghezza(d1), -d1.x / lunghezza(d1) };
    const Punto contatto { p.x - m.r * n.x, p.y - m.r * n.y };

    // Where the roller centre goes per radian of swing, seen on the cam.
    const double psi = legge(theta).psi;
    const double dpsi = 1e-6;
    const Punto su = sullaCamma(centroRullo(psi + qRadiansToDegrees(dpsi)), theta);
    const Punto giu = sullaCamma(centroRullo(psi - qRadiansToDegrees(dpsi)), theta);
    const Punto spostamento { (su.x - giu.x) / (2 * dpsi), (su.y - giu.y) / (2 * dpsi) };
    const double nSpostamento = n.x * spostamento.x + n.y * spostamento.y;
    const double Ap = qRadiansToDegrees(std::acos(std::abs(nSpostamento) / lunghezza(spostamento)));

    const double omega = m.giri * 2 * M_PI / 60;
    const double ddpsiNumerica
        = (legge(theta + h).psi - 2 * legge(theta).psi + legge(theta - h).psi) / (h * h);
    const double psiPunti = qDegreesToRadians(ddpsiNumerica) * omega * omega;
    const double coppia = m.J * psiPunti + m.M0 + m.k * qDegreesToRadians(psi) + m.Me;
    const double F = coppia / nSpostamento;

    const double raggioProfilo = raggioPrimitiva - m.r;  // positive where convex
    const double nu = 0.3, E = 210000;
    const double Pc = F > 0 ? std::sqrt(F / (M_PI * m.b) * (1 / m.r + 1 / raggioProfilo) / (2 * (1 - nu * nu) / E)) : 0;
    return { lunghezza(p), qRadiansToDegrees(std::atan2(p.y, p.x)), lunghezza(contatto),
             qRadiansToDegrees(std::atan2(contatto.y, contatto.x)), Ap, -raggioProfilo, F, Pc };
}

DatiCamma dati(const Meccanismo& m, const Legge& legge, double gradi)
{
    const double omega = m.giri * 2 * M_PI / 60;
    const Moto moto = legge(qDegreesToRadians(gradi));
    DatiCamma d;
    d.centroCamma = QPointF(m.O.x, m.O.y);
    d.fulcroLeva = QPointF(m.F.x, m.F.y);
    d.lunghezzaLeva = m.L;
    d.raggioRullo = m.r;
    d.inerzia = m.J;
    d.larghezzaRullo = m.b;
    d.precaricoMolla = m.M0;
    d.rigidezzaMolla = m.k;
    d.coppiaEsterna = m.Me;
    d.alzata = moto.psi;
    d.velocita = moto.dpsi * omega;
    d.accelerazione = moto.ddpsi * omega * omega;
    d.angoloCamma = gradi;
    d.giriAlMinuto = m.giri;
    return d;
}

double angoloTra(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

void confronta(const Meccanismo& m, const Legge& legge, double gradi)
{
    SCOPED_TRACE(testing::Message() << "at " << gradi << " degrees");
    const std::optional<RisultatoCamma> c = calcolaCamma(dati(m, legge, gradi));
    ASSERT_TRUE(c);
    const Atteso a = riferimento(m, legge, gradi);
    const double tolleranza = 1e-5;
    EXPECT_NEAR(c->raggioCentroRullo, a.Rc, tolleranza * a.Rc);
    EXPECT_NEAR(angoloTra(c->angoloCentroRullo, a.thetaC), 0, 1e-6);
    EXPECT_NEAR(c->raggioProfilo, a.Rp, tolleranza * a.Rp);
    EXPECT_NEAR(angoloTra(c->angoloProfilo, a.thetaP), 0, 1e-5);
    EXPECT_NEAR(std::abs(c->angoloPressione), a.Ap, 1e-4);
    EXPECT_NEAR(c->raggioCurvatura, a.rho, 1e-4 * std::abs(a.rho));
    EXPECT_NEAR(c->forzaContatto, a.F, 1e-4 * std::abs(a.F) + 1e-7);
    EXPECT_NEAR(c->pressioneContatto, a.Pc, 1e-4 * a.Pc + 1e-9);
}

} // namespace

TEST(FisicaCamma, TheExampleAtRest)
{
    const Meccanismo m;
    const std::optional<RisultatoCamma> c = calcolaCamma(dati(m, quiete(30), 0));
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->raggioCentroRullo, 50.434, 5e-4);
    EXPECT_NEAR(c->angoloCentroRullo, 52.478, 5e-4);
    EXPECT_NEAR(c->raggioProfilo, 40.434, 5e-4);
    EXPECT_NEAR(c->angoloProfilo, 52.478, 5e-4);
    EXPECT_NEAR(c->angoloPressione, 7.522, 5e-4);
    EXPECT_NEAR(c->raggioCurvatura, -40.434, 5e-4);
    EXPECT_EQ(c->forzaContatto, 0);
    confronta(m, quiete(30), 0);
    confronta(m, quiete(30), 77);
}

TEST(FisicaCamma, MechanismsAgainstTheFirstPrinciples)
{
    struct Caso {
        const char* nome;
        Meccanismo m;
        Legge legge;
    };
    Meccanismo spostato;
    spostato.O = { 10, 0 };
    spostato.F = { 110, 0 };
    Meccanismo girato;
    girato.O = { -30, 25 };
    girato.F = { -30 + 60, 25 + 80 };
    Meccanismo oltre;  // the roller centre beyond the cam centre, seen from the pivot
    oltre.L = 150;
    oltre.r = 8;
    Meccanismo molla;
    molla.M0 = 40;
    molla.k = 120;
    molla.Me = -5;
    Meccanismo veloce;
    veloce.giri = 450;
    const Caso casi[] = {
        { "the example, rising", Meccanismo {}, cicloidale(100, 200, 30, 40) },
        { "cam centre away from the origin", spostato, cicloidale(100, 200, 30, 40) },
        { "frame shifted and turned", girato, cicloidale(100, 200, 30, 40) },
        { "lever beyond the cam centre", oltre, cicloidale(100, 200, 30, 40) },
        { "spring and load", molla, cicloidale(100, 200, 30, 40) },
        { "fast enough to pull the roller off", veloce, cicloidale(100, 200, 30, 40) },
        { "swing below the line of centres", Meccanismo {}, cicloidale(100, 200, -40, -30) },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        for (const double gradi : { 110.0, 135.0, 160.0, 172.0, 190.0 })
            confronta(caso.m, caso.legge, gradi);
    }
}

TEST(FisicaCamma, TwiceTheSpeedFourTimesTheForce)
{
    Meccanismo lento;
    Meccanismo veloce;
    veloce.giri = 120;
    const Legge legge = cicloidale(100, 200, 30, 40);
    for (const double gradi : { 110.0, 130.0, 175.0 }) {
        SCOPED_TRACE(gradi);
        const std::optional<RisultatoCamma> a = calcolaCamma(dati(lento, legge, gradi));
        const std::optional<RisultatoCamma> b = calcolaCamma(dati(veloce, legge, gradi));
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(b->forzaContatto / a->forzaContatto, 4, 1e-9);
        // The geometry is the cam's shape: the speed leaves it alone.
        EXPECT_NEAR(b->raggioCurvatura, a->raggioCurvatura, 1e-9);
        EXPECT_NEAR(b->angoloPressione, a->angoloPressione, 1e-9);
    }
}

TEST(FisicaCamma, MovingTheWholeMechanismChangesNothing)
{
    const Legge legge = quiete(30);
    Meccanismo spostato;
    spostato.O = { 10, 0 };
    spostato.F = { 110, 0 };
    const std::optional<RisultatoCamma> a = calcolaCamma(dati(Meccanismo {}, legge, 0));
    const std::optional<RisultatoCamma> b = calcolaCamma(dati(spostato, legge, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(b->raggioProfilo, 40.434, 5e-4);
    EXPECT_NEAR(b->angoloProfilo, 52.478, 5e-4);
    EXPECT_NEAR(b->raggioProfilo, a->raggioProfilo, 1e-9);
}

TEST(FisicaCamma, TheRollerCentreBeyondTheCamCentreKeepsItsSide)
{
    Meccanismo oltre;
    oltre.L = 150;
    const std::optional<RisultatoCamma> c = calcolaCamma(dati(oltre, quiete(30), 0));
    ASSERT_TRUE(c);
    // The roller centre stands at (100 − 150 cos 30°, 150 sin 30°) = (−29.904, 75).
    EXPECT_NEAR(c->angoloCentroRullo, qRadiansToDegrees(std::atan2(75, 100 - 150 * std::cos(M_PI / 6))), 1e-9);
    EXPECT_GT(c->angoloCentroRullo, 90);
}

TEST(FisicaCamma, UndercutWhereThePitchCurveBendsTighterThanTheRoller)
{
    // A swing of 10 degrees in 10 degrees of cam: the pitch curve turns sharply at its ends.
    const Meccanismo m;
    const Legge legge = cicloidale(100, 110, 30, 40);
    int sottosquadri = 0;
    for (double gradi = 100.25; gradi < 110; gradi += 0.5) {
        SCOPED_TRACE(gradi);
        const std::optional<RisultatoCamma> c = calcolaCamma(dati(m, legge, gradi));
        ASSERT_TRUE(c);
        const double raggioPrimitiva = m.r - riferimento(m, legge, gradi).rho;
        const bool atteso = raggioPrimitiva > 0 && raggioPrimitiva <= m.r;
        EXPECT_EQ(c->sottosquadro, atteso) << "pitch radius " << raggioPrimitiva;
        if (atteso) {
            ++sottosquadri;
            EXPECT_EQ(c->pressioneContatto, 0);
        }
    }
    EXPECT_GT(sottosquadri, 0);
}

namespace {

// Rise from 30 to 40 degrees over 100–200, dwell, return over 260–360: the law of a whole turn.
Legge salitaSostaDiscesa()
{
    const Legge salita = cicloidale(100, 200, 30, 40), discesa = cicloidale(260, 360, 40, 30);
    return [=](double theta) {
        const double gradi = qRadiansToDegrees(theta);
        if (gradi <= 100)
            return Moto { 30, 0, 0 };
        if (gradi <= 200)
            return salita(theta);
        if (gradi <= 260)
            return Moto { 40, 0, 0 };
        return discesa(theta);
    };
}

LeggeDellaLeva comeLegge(const Meccanismo& m, const Legge& legge)
{
    return [=](double gradi) {
        const DatiCamma d = dati(m, legge, gradi);
        return std::optional<MotoLeva>(MotoLeva { d.alzata, d.velocita, d.accelerazione });
    };
}

} // namespace

TEST(VerificheGiroCamma, ExtremesOfTheTurnAgainstTheFirstPrinciples)
{
    struct Caso {
        const char* nome;
        double giri;
    };
    for (const Caso caso : { Caso { "slow: the roller stays on", 60 }, Caso { "fast: the roller leaves", 400 } }) {
        SCOPED_TRACE(caso.nome);
        Meccanismo m;
        m.giri = caso.giri;
        m.M0 = 20;
        m.k = 40;
        const Legge legge = salitaSostaDiscesa();
        const VerificheGiroCamma v = verificaGiroCamma(dati(m, legge, 0), comeLegge(m, legge), {});
        ASSERT_TRUE(v.angoloPressioneMassimo && v.raggioCurvaturaMinimo && v.pressioneMassima && v.forzaMinima);

        // The same scan, each angle from the traced pitch curve. The rows' ends are left out:
        // the curve's second derivative jumps there and numerical differences straddle it.
        double apMax = 0, rcMin = 1e300, pcMax = 0, fMin = 1e300;
        for (int i = 0; i <= 3600; ++i) {
            const double gradi = i / 10.0;
            if (i % 1000 == 0 || i == 2000 || i == 2600)
                continue;
            const Atteso a = riferimento(m, legge, gradi);
            apMax = std::max(apMax, a.Ap);
            rcMin = std::min(rcMin, std::abs(a.rho));
            pcMax = std::max(pcMax, a.Pc);
            fMin = std::min(fMin, a.F);
        }
        EXPECT_NEAR(std::abs(v.angoloPressioneMassimo->valore), apMax, 1e-3);
        EXPECT_NEAR(std::abs(v.raggioCurvaturaMinimo->valore), rcMin, 1e-3);
        EXPECT_NEAR(v.pressioneMassima->valore, pcMax, 1e-3 * pcMax);
        EXPECT_NEAR(v.forzaMinima->valore, fMin, 1e-3 * std::abs(fMin));
        // Each value is the cam's at the angle reported with it.
        const Atteso allaForza = riferimento(m, legge, v.forzaMinima->angolo);
        EXPECT_NEAR(allaForza.F, v.forzaMinima->valore, 1e-3 * std::abs(fMin));
        const Atteso allaPressione = riferimento(m, legge, v.angoloPressioneMassimo->angolo);
        EXPECT_NEAR(allaPressione.Ap, std::abs(v.angoloPressioneMassimo->valore), 1e-3);
        EXPECT_EQ(fMin < 0, caso.giri > 100);
        EXPECT_EQ(fMin < 0, v.forzaMinima->valore < 0);
    }
}

TEST(VerificheGiroCamma, TroublesAndTheRowsEnds)
{
    const Meccanismo m;
    // A sharp rise in 10 degrees of cam undercuts the profile near its start.
    const Legge brusca = [](double theta) {
        const double gradi = qRadiansToDegrees(theta);
        return gradi < 100 ? Moto { 30, 0, 0 } : gradi <= 110 ? cicloidale(100, 110, 30, 40)(theta) : Moto { 40, 0, 0 };
    };
    const VerificheGiroCamma v = verificaGiroCamma(dati(m, brusca, 0), comeLegge(m, brusca), {});
    ASSERT_TRUE(v.sottosquadro);
    EXPECT_GT(*v.sottosquadro, 100);
    EXPECT_LT(*v.sottosquadro, 110);
    EXPECT_FALSE(v.rulloTroppoGrande);

    // A swing found only at one angle off the tenths of a degree is seen when that angle is
    // given as a row's end.
    const Legge scatto = [](double theta) {
        return std::abs(qRadiansToDegrees(theta) - 123.45) < 1e-9 ? Moto { 20, 0, 0 } : Moto { 30, 0, 0 };
    };
    const VerificheGiroCamma senza = verificaGiroCamma(dati(m, scatto, 0), comeLegge(m, scatto), {});
    const VerificheGiroCamma con = verificaGiroCamma(dati(m, scatto, 0), comeLegge(m, scatto), { 123.45, 400 });
    ASSERT_TRUE(senza.raggioCurvaturaMinimo && con.raggioCurvaturaMinimo);
    EXPECT_NE(senza.raggioCurvaturaMinimo->angolo, 123.45);
    EXPECT_DOUBLE_EQ(con.raggioCurvaturaMinimo->angolo, 123.45);

    // A roller that reaches the cam centre: a lever just longer than the pivot's distance.
    Meccanismo corta;
    corta.L = 95;
    corta.r = 30;
    const VerificheGiroCamma grande = verificaGiroCamma(dati(corta, quiete(5), 0), comeLegge(corta, quiete(5)), {});
    ASSERT_TRUE(grande.rulloTroppoGrande);
    EXPECT_EQ(*grande.rulloTroppoGrande, 0);

    // No law anywhere: nothing to report.
    const VerificheGiroCamma vuote = verificaGiroCamma(dati(m, quiete(30), 0), [](double) { return std::optional<MotoLeva>(); }, {});
    EXPECT_FALSE(vuote.angoloPressioneMassimo || vuote.forzaMinima || vuote.sottosquadro);
}
