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

} // namespace

std::optional<RisultatoCamma> calcolaCamma(const DatiCamma& dati)
{
    const double L = dati.lunghezzaLeva;
    const double r = dati.raggioRullo;
    if (dati.centroCamma == dati.fulcroLeva || L == 0 || r == 0)
        return std::nullopt;
    const double Ox = dati.centroCamma.x();
    const double Oy = dati.centroCamma.y();
    const double d = std::hypot(dati.fulcroLeva.x() - Ox, dati.fulcroLeva.y() - Oy);

    const double omega = dati.giriAlMinuto * 2 * M_PI / 60;
    // Swing derivatives with respect to the cam angle instead of time.
    const double q1 = qDegreesToRadians(dati.velocita / omega);
    const double q2 = qDegreesToRadians(dati.accelerazione / (omega * omega));
    const double psi = qDegreesToRadians(dati.alzata);
    const double theta = qDegreesToRadians(dati.angoloCamma);

    const double xRullo = d - L * std::cos(psi);
    const double yRullo = L * std::sin(psi);
    const double Rc = std::hypot(xRullo, yRullo);
    const double thetaC = theta + std::atan(yRullo / xRullo);

    const double mu = std::atan(1 / std::tan(psi) - L * (1 - q1) / (d * std::sin(psi)));
    const double alfa = M_PI / 2 - psi - mu;

    // The contact lies on the side of the roller facing the cam centre.
    const double verso = psi > 0 ? -1 : 1;
    const double Px = xRullo + verso * r * std::cos(alfa) + Ox;
    const double Py = yRullo + verso * r * std::sin(alfa) + Oy;
    const double Rp = std::hypot(Px, Py);
    const double thetaP = std::atan2(Py, Px) + theta;

    const double k = (L * (1 - q1) * q1 * std::cos(psi + alfa) - L * q2 * std::sin(psi + alfa))
        / (d * std::cos(alfa) - L * (1 - q1) * std::cos(psi + alfa));
    const double rho = (L * std::cos(psi) * (1 - q1) - d) / (std::cos(alfa) * (1 + k)) - r;

    const double forza = dati.inerzia * q2 / (L * std::cos(mu));
    const double pressione = pressioneHertz(forza, 1 / r, 1 / rho, dati.larghezzaRullo, numeroPoissonCamma,
                                            numeroPoissonCamma, moduloElasticoCamma, moduloElasticoCamma);

    RisultatoCamma risultato { Rc, qRadiansToDegrees(thetaC), Rp, qRadiansToDegrees(thetaP), qRadiansToDegrees(mu),
                               rho, pressione, forza };
    if (!tuttiFiniti({ risultato.raggioCentroRullo, risultato.angoloCentroRullo, risultato.raggioProfilo,
                       risultato.angoloProfilo, risultato.angoloPressione, risultato.raggioCurvatura,
                       risultato.pressioneContatto, risultato.forzaContatto }))
        return std::nullopt;
    return risultato;
}

double pressioneHertz(double forza, double curvatura1, double curvatura2, double lunghezza, double m1, double m2,
                      double E1, double E2)
{
    if (forza <= 1e-300 || E1 <= 0 || E2 <= 0 || m1 <= 0 || m2 <= 0 || lunghezza <= 0)
        return 0;
    const double cedevolezza = (m1 * m1 - 1) / (m1 * m1 * E1) + (m2 * m2 - 1) / (m2 * m2 * E2);
    return std::sqrt(forza * (curvatura1 + curvatura2) / (M_PI * lunghezza * cedevolezza));
}
