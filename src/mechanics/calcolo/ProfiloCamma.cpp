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

ProfiloCamma campionaProfilo(const DatiCamma& dati, const MotoAllAngolo& moto, double passo,
                             std::optional<double> raggioUtensile)
{
    ProfiloCamma profilo;
    const int n = numeroAngoli(passo);
    profilo.punti.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const double angolo = i * passo;
        std::optional<RisultatoCamma> r;
        if (const std::optional<MotoLeva> m = moto(angolo)) {
            DatiCamma qui = dati;
            qui.angoloCamma = angolo;
            qui.alzata = m->alzata;
            qui.velocita = m->velocita;
            qui.accelerazione = m->accelerazione;
            r = calcolaCamma(qui);
        }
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
