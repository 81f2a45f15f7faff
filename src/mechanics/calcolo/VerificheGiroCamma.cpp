/*
 * Runs the cam over a whole turn at evenly spaced angles plus the extra ones, and keeps the first
 * angle of each problem and the extreme pressure angle, curvature radius, contact pressure and
 * contact force.
 */
#include "calcolo/VerificheGiroCamma.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the first angle of the turn that beats the value so far.
void tieni(std::optional<ValoreAdAngolo>& migliore, double chiave, double valore, double angolo,
           std::optional<double>& chiaveMigliore)
{
    // The key to beat is kept apart from the stored value so the comparison can rank by magnitude
    // or sign while the value keeps its own sign; the strict comparison keeps the first angle on a
    // tie.
    if (!chiaveMigliore || chiave < *chiaveMigliore) {
        chiaveMigliore = chiave;
        migliore = ValoreAdAngolo { valore, angolo };
    }
}

} // namespace

VerificheGiroCamma verificaGiroCamma(const DatiCamma& dati, const LeggeDellaLeva& legge, const QList<double>& angoliInPiu)
{
    QList<double> angoli;
    angoli.reserve(passiGiroCamma + 1 + angoliInPiu.size());
    // Both 0 and 360 are among the angles, the loop running to passiGiroCamma inclusive.
    for (int i = 0; i <= passiGiroCamma; ++i)
        angoli.append(i * 360.0 / passiGiroCamma);
    for (double a : angoliInPiu) {
        // Extra angles outside the turn are dropped; sorting puts the rest in order of the turn,
        // so "first" means the lowest angle.
        if (a >= 0 && a <= 360)
            angoli.append(a);
    }
    std::sort(angoli.begin(), angoli.end());

    VerificheGiroCamma v;
    std::optional<double> chiaveAp, chiaveRc, chiavePc, chiaveF;
    for (double angolo : angoli) {
        const std::optional<RisultatoCamma> c = cammaAllAngolo(dati, angolo, legge);
        if (!c)
            continue;
        if (!v.rulloTroppoGrande && dati.raggioRullo >= c->raggioCentroRullo)
            v.rulloTroppoGrande = angolo;
        if (!v.sottosquadro && c->sottosquadro)
            v.sottosquadro = angolo;
        // Ranked by magnitude through the negated absolute value, so the largest pressure angle of
        // either sign wins while its sign is kept.
        tieni(v.angoloPressioneMassimo, -std::abs(c->angoloPressione), c->angoloPressione, angolo, chiaveAp);
        tieni(v.raggioCurvaturaMinimo, std::abs(c->raggioCurvatura), c->raggioCurvatura, angolo, chiaveRc);
        // Where the profile undercuts there is no contact pressure, so those angles do not count
        // towards the maximum.
        if (!c->sottosquadro)
            tieni(v.pressioneMassima, -c->pressioneContatto, c->pressioneContatto, angolo, chiavePc);
        tieni(v.forzaMinima, c->forzaContatto, c->forzaContatto, angolo, chiaveF);
    }
    return v;
}
