/*
 * Samples a roller lever cam over a whole turn and checks the samples. numeroAngoli fixes how many
 * angles a step gives, campionaProfilo computes the cam at each through cammaAllAngolo and turns
 * its polar results into points, optionally with a cutter path, and riportaProfilo rescales
 * lengths and pressure afterwards. angoloSottosquadro and angoloDistacco then scan the sampled
 * points for the first bend tighter than the roller and for the most negative contact force.
 */
#include "calcolo/ProfiloCamma.h"

#include <QtMath>

#include <cmath>

namespace {
// A finer step than this would mean millions of rows from one mistyped argument.
constexpr double passoMinimo = 1e-3;
} // namespace

int numeroAngoli(double passo)
{
    if (!std::isfinite(passo) || passo < passoMinimo || passo > 360)
        return 0;
    // A step that divides the turn within rounding gives exactly 360/passo angles, never one
    // more landing on 360 itself.
    return int(std::ceil(360 / passo - 1e-9));
}

QPointF puntoPolare(double raggio, double gradi)
{
    const double a = qDegreesToRadians(gradi);
    return QPointF(raggio * std::cos(a), raggio * std::sin(a));
}

ProfiloCamma campionaProfilo(const DatiCamma& dati, const LeggeDellaLeva& moto, double passo,
                             std::optional<double> raggioUtensile)
{
    ProfiloCamma profilo;
    profilo.raggioRullo = dati.raggioRullo;
    const int n = numeroAngoli(passo);
    profilo.punti.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        // Each angle is i times the step rather than a running sum, so rounding does not build up
        // over the turn.
        const double angolo = i * passo;
        const std::optional<RisultatoCamma> r = cammaAllAngolo(dati, angolo, moto);
        // An angle without a result is left out of the list; only the first such angle is
        // remembered.
        if (!r) {
            if (!profilo.angoloSenzaRisultato)
                profilo.angoloSenzaRisultato = angolo;
            continue;
        }
        PuntoProfilo p;
        p.angoloCamma = angolo;
        p.profilo = puntoPolare(r->raggioProfilo, r->angoloProfilo);
        p.primitiva = puntoPolare(r->raggioCentroRullo, r->angoloCentroRullo);
        p.risultato = *r;
        if (raggioUtensile) {
            // The roller centre lies on the profile's normal, away from the cam.
            const QPointF normale = p.primitiva - p.profilo;
            const double lunghezza = std::hypot(normale.x(), normale.y());
            if (lunghezza > 0)
                p.utensile = p.primitiva + normale * ((*raggioUtensile - dati.raggioRullo) / lunghezza);
        }
        profilo.punti.push_back(p);
    }
    return profilo;
}

namespace {

double prodottoVettoriale(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

} // namespace

void riportaProfilo(ProfiloCamma& profilo, double unitaLunghezza, double unitaPressione)
{
    // Both units 1 would leave every value as it is.
    if (unitaLunghezza == 1 && unitaPressione == 1)
        return;
    profilo.raggioRullo /= unitaLunghezza;
    for (PuntoProfilo& p : profilo.punti) {
        p.profilo /= unitaLunghezza;
        p.primitiva /= unitaLunghezza;
        if (p.utensile)
            *p.utensile /= unitaLunghezza;
        RisultatoCamma& r = p.risultato;
        r.raggioCentroRullo /= unitaLunghezza;
        r.raggioProfilo /= unitaLunghezza;
        r.raggioCurvatura /= unitaLunghezza;
        r.pressioneContatto /= unitaPressione;
    }
}

std::optional<double> angoloSottosquadro(const ProfiloCamma& profilo, double raggioRullo)
{
    const std::vector<PuntoProfilo>& p = profilo.punti;
    const std::size_t n = p.size();
    if (n < 3)
        return std::nullopt;
    // The curve's sense of travel: convex bends turn the same way as the whole curve.
    double area = 0;
    // Twice the signed area of the closed pitch curve; its sign gives the direction the curve is
    // travelled in.
    for (std::size_t i = 0; i < n; ++i)
        area += prodottoVettoriale(p[i].primitiva, p[(i + 1) % n].primitiva);
    for (std::size_t i = 0; i < n; ++i) {
        // Indices wrap around, so the first and last points are neighbours of each other, as on a
        // closed curve.
        const QPointF a = p[(i + n - 1) % n].primitiva, b = p[i].primitiva, c = p[(i + 1) % n].primitiva;
        const double doppiaArea = prodottoVettoriale(b - a, c - b);
        // Collinear points have no circle, and a bend turning against the whole curve is concave;
        // both are skipped.
        if (doppiaArea == 0 || (doppiaArea > 0) != (area > 0))
            continue;
        // The circle through three points: R = |ab|·|bc|·|ca| / (2·|area of abc|).
        const double ab = std::hypot(b.x() - a.x(), b.y() - a.y());
        const double bc = std::hypot(c.x() - b.x(), c.y() - b.y());
        const double ca = std::hypot(a.x() - c.x(), a.y() - c.y());
        // For the points (0,0), (1,0), (1,1) this gives 1·1·√2 / (2·1) ≈ 0.707, half the
        // hypotenuse.
        if (ab * bc * ca / (2 * std::abs(doppiaArea)) < raggioRullo)
            return p[i].angoloCamma;
    }
    return std::nullopt;
}

std::optional<double> angoloDistacco(const ProfiloCamma& profilo)
{
    const PuntoProfilo* minimo = nullptr;
    for (const PuntoProfilo& p : profilo.punti) {
        // Strictly smaller, so on equal forces the earlier angle is kept.
        if (!minimo || p.risultato.forzaContatto < minimo->risultato.forzaContatto)
            minimo = &p;
    }
    // No points, or a smallest force that is not negative, gives none.
    if (!minimo || minimo->risultato.forzaContatto >= 0)
        return std::nullopt;
    return minimo->angoloCamma;
}
