// The shipped examples against figures worked out here from first principles and handbook
// coefficients, not from the program's formulas.
#include "EsempioCaricato.h"

#include "formulas/formula.h"

#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

double radianti(double gradi)
{
    return gradi * M_PI / 180;
}

} // namespace

TEST(EsempioAlbero, StressesAndSafetyFactorsAreThoseOfASolidRoundShaft)
{
    EsempioCaricato albero(QStringLiteral("albero-a-flessione-e-torsione.vsk"));
    // The inputs carry units and read in SI: N·m, m, Pa. The textbook formulas below take
    // N·mm and mm and give N/mm², that is MPa.
    const double M = albero.numero(QStringLiteral("M_f")) * 1e3;
    const double T = albero.numero(QStringLiteral("M_t")) * 1e3;
    const double d = albero.numero(QStringLiteral("d")) * 1e3;
    const double Rs = albero.numero(QStringLiteral("R_s")) / 1e6;
    EXPECT_DOUBLE_EQ(d, 30);
    EXPECT_DOUBLE_EQ(Rs, 355);

    // Bending σ = 32 M / (π d³), torsion τ = 16 T / (π d³) at the surface of a solid section.
    const double sigma = 32 * M / (M_PI * d * d * d);
    const double tau = 16 * T / (M_PI * d * d * d);
    const double vonMises = std::sqrt(sigma * sigma + 3 * tau * tau);
    const double tresca = std::sqrt(sigma * sigma + 4 * tau * tau);
    const struct {
        const char* simbolo;
        double atteso;
        double inSI;  // from the unit shown to SI
        const char* unita;
    } casi[] = {
        { "σ_f", sigma, 1e6, "MPa" }, { "τ_t", tau, 1e6, "MPa" }, { "σ_id", vonMises, 1e6, "MPa" },
        { "σ_T", tresca, 1e6, "MPa" }, { "n", Rs / vonMises, 1, "" }, { "n_T", Rs / tresca, 1, "" },
    };
    for (const auto& caso : casi) {
        const QString simbolo = QString::fromUtf8(caso.simbolo);
        SCOPED_TRACE(caso.simbolo);
        EXPECT_NEAR(albero.numero(simbolo) / caso.inSI, caso.atteso, 1e-9 * caso.atteso);
        // What the line shows: " = 150.9024646 MPa", the number to ten digits.
        auto* f = qobject_cast<formula*>(albero.pannello(simbolo));
        ASSERT_TRUE(f && f->risultato());
        const QStringList mostrato = f->risultato()->s().split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(mostrato.size(), 2);
        EXPECT_EQ(mostrato.size() > 2 ? mostrato.at(2) : QString(), QString::fromUtf8(caso.unita));
        EXPECT_NEAR(mostrato.at(1).toDouble(), caso.atteso, 1e-8 * caso.atteso);
    }

    // Every stress goes with 1/D³, D in millimetres: the plotted factor at the shaft's own
    // diameter is n, at twice the diameter eight times n.
    EXPECT_NEAR(albero.numero(QStringLiteral("n_D"), d), Rs / vonMises, 1e-9);
    EXPECT_NEAR(albero.numero(QStringLiteral("n_D"), 2 * d), 8 * Rs / vonMises, 1e-8);
}

namespace {

// The example's mechanism: O = (0, 0), lever pivot F = (100, 0), lever 80, roller 10 (mm);
// spring preload 5000 N·mm and rate 4000 N·mm/rad; the lever at 30° to 40° from FO; 60 rpm.
constexpr double distanzaOF = 100, leva = 80, rullo = 10, precarico = 5000, rigidezza = 4000;
const double omega = 2 * M_PI;

// The example's inputs carry units, so its values read in SI: angles in radians, lengths in
// metres. The figures here are worked in degrees and millimetres.
constexpr double millimetri = 1e3;
double gradi(double radianti)
{
    return qRadiansToDegrees(radianti);
}

// The contact force while the lever stands still at psiGradi: only the spring's torque, taken
// by the force along OC (O the cam centre, C the roller centre) with the arm |OF × OC| / |OC|.
double forzaInSosta(double psiGradi)
{
    const double psi = radianti(psiGradi);
    const double cx = distanzaOF - leva * std::cos(psi), cy = leva * std::sin(psi);
    const double braccio = distanzaOF * cy / std::hypot(cx, cy);
    return (precarico + rigidezza * psi) / braccio;
}

} // namespace

TEST(EsempioCamma, WhileTheLeverDwellsTheProfileIsAnArcAboutTheCamCentre)
{
    EsempioCaricato camma(QStringLiteral("camma-a-bilancere-con-rotella.vsk"));
    // Cam angle in a dwell row and the lever's swing there.
    const struct {
        double theta, psi;
    } soste[] = { { 140, 40 }, { 320, 30 } };
    for (const auto& sosta : soste) {
        const double psi = radianti(sosta.psi);
        // The roller centre, the lever swinging about F away from O.
        const double cx = distanzaOF - leva * std::cos(psi), cy = leva * std::sin(psi);
        const double oc = std::hypot(cx, cy);
        // It moves at right angles to the lever; the contact force acts along OC.
        const double vx = leva * std::sin(psi), vy = leva * std::cos(psi);
        const double pressione = qRadiansToDegrees(std::acos((cx * vx + cy * vy) / (oc * leva)));
        const double forza = forzaInSosta(sosta.psi);

        SCOPED_TRACE(sosta.theta);
        EXPECT_NEAR(gradi(camma.numero(QStringLiteral("x_0"), sosta.theta)), sosta.psi, 1e-9);
        // Convex: the program gives the radius a negative sign.
        EXPECT_NEAR(camma.numero(QStringLiteral("Rc"), sosta.theta) * millimetri, -(oc - rullo), 1e-6);
        EXPECT_NEAR(std::abs(gradi(camma.numero(QStringLiteral("Ap"), sosta.theta))), pressione, 1e-6);
        EXPECT_NEAR(camma.numero(QStringLiteral("F"), sosta.theta), forza, 1e-6 * forza);
    }
}

TEST(EsempioCamma, ValuesAtChosenAnglesAreTheCamsAndTheTableRowsAgree)
{
    EsempioCaricato camma(QStringLiteral("camma-a-bilancere-con-rotella.vsk"));
    const Valore griglia = camma.grigliaTabella();
    ASSERT_TRUE(griglia.isArray());
    ASSERT_EQ(griglia.dimensioni(), 2);
    // θ from 0° to 360° every 10°, then Ap, Rc and F.
    ASSERT_EQ(griglia.limiteSuperiore(1) - griglia.limiteInferiore(1) + 1, 37);
    ASSERT_EQ(griglia.limiteSuperiore(2), 3);
    for (int r = griglia.limiteInferiore(1); r <= griglia.limiteSuperiore(1); ++r) {
        const double theta = 10.0 * (r - griglia.limiteInferiore(1));
        EXPECT_NEAR(gradi(griglia.elemento(r, 0).comeReale()), theta, 1e-12 * 360);
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(griglia.elemento(r, c).isNumero()) << "θ = " << theta << ", column " << c;
    }
    const auto riga = [&](double theta) { return griglia.limiteInferiore(1) + int(theta / 10); };

    const struct {
        const char* chiamata;
        const char* funzione;
        double theta;
        int colonna;
        const char* unita;  // the unit the line shows
        double daSI;        // from SI to that unit
    } casi[] = {
        { "Ap_60", "Ap", 60, 1, "°", 180 / M_PI },
        { "Rc_60", "Rc", 60, 2, "mm", millimetri },
        { "F_60", "F", 60, 3, "N", 1 },
        { "F_110", "F", 110, 3, "N", 1 },
    };
    // What a line shows after its " = ": the number, then its unit, a degree sign on the number.
    static const QRegularExpression numeroEUnita(QStringLiteral("^\\s*=\\s*(\\S+?)\\s*(°|[^\\d\\s.]\\S*)?$"));
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.chiamata);
        const double chiamato = camma.numero(QString::fromUtf8(caso.chiamata));
        const double tolleranza = 1e-12 * std::abs(chiamato);
        EXPECT_NEAR(chiamato, camma.numero(QString::fromUtf8(caso.funzione), caso.theta), tolleranza);
        EXPECT_NEAR(griglia.elemento(riga(caso.theta), caso.colonna).comeReale(), chiamato, tolleranza);

        auto* f = qobject_cast<formula*>(camma.pannello(QString::fromUtf8(caso.chiamata)));
        ASSERT_TRUE(f && f->risultato());
        const QRegularExpressionMatch mostrato = numeroEUnita.match(f->risultato()->s());
        ASSERT_TRUE(mostrato.hasMatch()) << f->risultato()->s().toStdString();
        EXPECT_EQ(mostrato.captured(2), QString::fromUtf8(caso.unita));
        EXPECT_NEAR(mostrato.captured(1).toDouble(), chiamato * caso.daSI, 1e-8 * std::abs(chiamato * caso.daSI));
    }
    // 110° lies in the dwell at 40°: the called force is the spring's alone.
    EXPECT_NEAR(camma.numero(QStringLiteral("F_110")), forzaInSosta(40), 1e-6 * forzaInSosta(40));
}

TEST(EsempioCamma, RiseAndReturnPeaksFollowTheHandbookCoefficients)
{
    EsempioCaricato camma(QStringLiteral("camma-a-bilancere-con-rotella.vsk"));
    // Rise 30° → 40° over 0°–100° by the modified sine law (Cv 1.7596), return over 180°–280°
    // by the cycloidal one (Cv 2, Ca 2π), lever angles in degrees, time in seconds.
    const double h = 10, beta = radianti(100);
    EXPECT_NEAR(gradi(camma.numero(QStringLiteral("x_0"), 50)), 35, 1e-9);
    EXPECT_NEAR(gradi(camma.numero(QStringLiteral("v"), 50)), 1.7596 * h * omega / beta, 1e-4 * h * omega / beta);
    EXPECT_NEAR(gradi(camma.numero(QStringLiteral("x_0"), 230)), 35, 1e-9);
    EXPECT_NEAR(gradi(camma.numero(QStringLiteral("v"), 230)), -2 * h * omega / beta, 1e-9 * h * omega / beta);
    // The cycloidal deceleration peaks a quarter into the return.
    const double scalaA = h * omega * omega / (beta * beta);
    EXPECT_NEAR(gradi(camma.numero(QStringLiteral("a"), 205)), -2 * M_PI * scalaA, 1e-9 * scalaA);
}

TEST(EsempioCamma, TheSpringKeepsTheRollerOnTheCamOverTheWholeTurn)
{
    EsempioCaricato camma(QStringLiteral("camma-a-bilancere-con-rotella.vsk"));
    const Valore fmin = camma.valore(QStringLiteral("Fmin"));
    ASSERT_TRUE(fmin.isArray());
    const double minimo = fmin.elemento(fmin.limiteInferiore()).comeReale();
    EXPECT_GT(minimo, 0);
    // No sampled angle goes below the whole-turn minimum, and the dwell's force is above it.
    double minimoCampionato = qInf();
    for (int theta = 0; theta < 360; ++theta)
        minimoCampionato = std::min(minimoCampionato, camma.numero(QStringLiteral("F"), theta));
    EXPECT_GE(minimoCampionato, minimo - 1e-6);
    EXPECT_LT(minimo, camma.numero(QStringLiteral("F"), 140));
}

TEST(EsempioLeggi, EachLawsCurvesAndStatedCoefficientsMatchTheHandbook)
{
    EsempioCaricato leggi(QStringLiteral("leggi-di-moto-a-confronto.vsk"));
    // Each of the seven laws with formulas over a seventh of the turn, a rise of 10 up or down,
    // at 60 rpm. The handbook's peak velocity and acceleration for a unit rise over a unit
    // interval.
    const struct {
        int riga;
        const char* indice;
        double cv, ca;
    } casi[] = {
        { 1, "tm", 2.0, 4.8881 },
        { 2, "sm", 1.7596, 5.5280 },
        { 4, "cic", 2.0, 2 * M_PI },
        { 5, "arm", M_PI / 2, M_PI * M_PI / 2 },
        { 6, "345", 15.0 / 8, 10 / std::sqrt(3.0) },
        { 7, "4567", 35.0 / 16, 7.5132 },
    };
    const double passo = 360.0 / 7;
    const double h = 10, beta = radianti(passo);
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.indice);
        const double inizio = passo * (caso.riga - 1);
        double vMax = 0, aMax = 0;
        const int passi = 2000;
        for (int i = 0; i <= passi; ++i) {
            // Just inside the row, so each end belongs to its law.
            const double t = inizio + passo * (1e-6 + (1 - 2e-6) * i / passi);
            vMax = std::max(vMax, std::abs(leggi.numero(QStringLiteral("v"), t)));
            aMax = std::max(aMax, std::abs(leggi.numero(QStringLiteral("a"), t)));
        }
        EXPECT_NEAR(vMax * beta / (h * omega), caso.cv, 2e-3 * caso.cv);
        EXPECT_NEAR(aMax * beta * beta / (h * omega * omega), caso.ca, 2e-3 * caso.ca);
        // The worksheet calls v and a at each law's peak angle. The rows' ends are stored to six
        // digits, which moves those peaks by some 3e-5; a coefficient typed from a rounded table,
        // or read at the wrong angle, is off by far more.
        const QString indice = QString::fromLatin1(caso.indice);
        EXPECT_NEAR(leggi.numero(QStringLiteral("Cv_") + indice), caso.cv, 1e-4 * caso.cv);
        EXPECT_NEAR(leggi.numero(QStringLiteral("Ca_") + indice), caso.ca, 1e-4 * caso.ca);
    }
}
