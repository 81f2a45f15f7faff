#include "calcolo/GeometriaCamma.h"

#include <QtMath>

#include <cmath>
#include <initializer_list>

namespace {

bool tuttiFiniti(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

struct Vettore {
    double x, y;
};

Vettore operator+(Vettore a, Vettore b) { return { a.x + b.x, a.y + b.y }; }
Vettore operator*(double k, Vettore a) { return { k * a.x, k * a.y }; }
double vettoriale(Vettore a, Vettore b) { return a.x * b.y - a.y * b.x; }
double scalare(Vettore a, Vettore b) { return a.x * b.x + a.y * b.y; }
// A quarter turn anticlockwise.
Vettore ruotato(Vettore a) { return { -a.y, a.x }; }

QString deveEsserePositivo(const QString& ingresso)
{
    return ingresso + QStringLiteral(": deve essere maggiore di zero");
}

} // namespace

std::optional<RisultatoCamma> calcolaCamma(const DatiCamma& dati)
{
    const double L = dati.lunghezzaLeva;
    const double r = dati.raggioRullo;
    if (dati.centroCamma == dati.fulcroLeva || L == 0 || r == 0)
        return std::nullopt;
    const double d = std::hypot(dati.fulcroLeva.x() - dati.centroCamma.x(), dati.fulcroLeva.y() - dati.centroCamma.y());

    const double omega = dati.giriAlMinuto * 2 * M_PI / 60;
    // Swing derivatives with respect to the cam angle instead of time.
    const double q1 = qDegreesToRadians(dati.velocita / omega);
    const double q2 = qDegreesToRadians(dati.accelerazione / (omega * omega));
    const double psi = qDegreesToRadians(dati.alzata);
    const double theta = qDegreesToRadians(dati.angoloCamma);

    // The roller centre C with its first two derivatives in the swing, in the frame of the
    // pivot; the cam turns by θ in it, so the pitch curve on the cam is C turned by θ.
    const Vettore C { d - L * std::cos(psi), L * std::sin(psi) };
    const Vettore Cpsi { L * std::sin(psi), L * std::cos(psi) };
    const Vettore Cpsipsi { L * std::cos(psi), -L * std::sin(psi) };
    // The pitch curve's first and second derivatives in the cam angle, taken back into the
    // frame of the pivot (turning changes neither lengths nor cross products).
    const Vettore tangente = ruotato(C) + q1 * Cpsi;
    const Vettore derivataSeconda = (-1 * C) + (2 * q1) * ruotato(Cpsi) + (q1 * q1) * Cpsipsi + q2 * Cpsi;
    const double velocitaPrimitiva = std::hypot(tangente.x, tangente.y);
    // The pitch curve runs anticlockwise on the cam: outwards is the tangent turned clockwise.
    const Vettore normale = (1 / velocitaPrimitiva) * Vettore { tangente.y, -tangente.x };

    const double Rc = std::hypot(C.x, C.y);
    const double thetaC = theta + std::atan2(C.y, C.x);

    const double mu = std::atan(1 / std::tan(psi) - L * (1 - q1) / (d * std::sin(psi)));

    // The contact lies on the roller's side towards the cam, against the outward normal.
    const Vettore P = C + (-r) * normale;
    const double Rp = std::hypot(P.x, P.y);
    const double thetaP = std::atan2(P.y, P.x) + theta;

    // The pitch curve's radius, positive where it is convex; the profile runs a roller radius
    // inside it.
    const double raggioPrimitiva = std::pow(velocitaPrimitiva, 3) / vettoriale(tangente, derivataSeconda);
    const double rho = r - raggioPrimitiva;
    const bool sottosquadro = raggioPrimitiva > 0 && raggioPrimitiva <= r;

    // Virtual work: the contact force along the normal moves the roller centre by n·dC per
    // radian of swing, against the lever's inertia, spring and load.
    const double coppia = dati.inerzia * qDegreesToRadians(dati.accelerazione) + dati.precaricoMolla
        + dati.rigidezzaMolla * psi + dati.coppiaEsterna;
    const double forza = coppia / scalare(normale, Cpsi);
    const double pressione = sottosquadro ? 0
                                          : pressioneHertz(forza, 1 / r, -1 / rho, dati.larghezzaRullo,
                                                           numeroPoissonCamma, numeroPoissonCamma,
                                                           dati.moduloElastico, dati.moduloElastico);

    RisultatoCamma risultato { Rc, qRadiansToDegrees(thetaC), Rp, qRadiansToDegrees(thetaP), qRadiansToDegrees(mu),
                               rho, pressione, forza, sottosquadro };
    if (!tuttiFiniti({ risultato.raggioCentroRullo, risultato.angoloCentroRullo, risultato.raggioProfilo,
                       risultato.angoloProfilo, risultato.angoloPressione, risultato.raggioCurvatura,
                       risultato.pressioneContatto, risultato.forzaContatto }))
        return std::nullopt;
    return risultato;
}

QString motivoDatiCammaNonValidi(const DatiCamma& dati, bool conLarghezza)
{
    // The order of the input lines.
    if (!(dati.lunghezzaLeva > 0))
        return deveEsserePositivo(QStringLiteral("lunghezza della leva"));
    if (!(dati.raggioRullo > 0))
        return deveEsserePositivo(QStringLiteral("raggio del rullo"));
    if (!(dati.inerzia >= 0))
        return QStringLiteral("inerzia totale ridotta all'asse leva: non può essere negativa");
    if (conLarghezza && !(dati.larghezzaRullo > 0))
        return deveEsserePositivo(QStringLiteral("larghezza del rullo"));
    return {};
}

QString motivoRulloTroppoGrande(double angoloCamma)
{
    return QStringLiteral("raggio del rullo: non minore della distanza del centro rullo dal centro camma a θ = %1°")
        .arg(angoloCamma, 0, 'f', 1);
}

double pressioneHertz(double forza, double curvatura1, double curvatura2, double lunghezza, double m1, double m2,
                      double E1, double E2)
{
    if (forza <= 1e-300 || E1 <= 0 || E2 <= 0 || m1 <= 0 || m2 <= 0 || lunghezza <= 0)
        return 0;
    const double cedevolezza = (m1 * m1 - 1) / (m1 * m1 * E1) + (m2 * m2 - 1) / (m2 * m2 * E2);
    return std::sqrt(forza * (curvatura1 + curvatura2) / (M_PI * lunghezza * cedevolezza));
}
