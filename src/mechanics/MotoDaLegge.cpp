/*
 * Evaluates a law panel at any cam angle for the cam's sweeps over the turn. The constructor reads
 * the law's plan once for the given parameters. Each call builds a CalcoloLeggeMoto over that plan
 * and the member segment.
 */
#include "mechanics/MotoDaLegge.h"

#include "mechanics/IngressiConUnita.h"
#include "mechanics/TleggeMoto.h"

MotoDaLegge::MotoDaLegge(const TleggeMoto& legge, listaParametri* parametri, double giriAlMinuto)
    : m_piano(legge.pianoPer(parametri)), m_giri(giriAlMinuto)
{
    // The rows' numbers are what the lever reads: degrees of swing, never millimetres.
    IngressiConUnita::richiediAlzateAngolari(m_piano.unitaAlzate());
}

MotoDaLegge::~MotoDaLegge() = default;

std::optional<MotoLeva> MotoDaLegge::operator()(double angolo)
{
    // m_segmento is passed by reference and outlives the call. A segment set up at one angle is
    // therefore reused or replaced at the next angle, not rebuilt each time.
    const Valore moto = CalcoloLeggeMoto(m_segmento, m_piano).calcola(Valore(angolo), Valore(m_giri));
    if (!moto.isArray() || moto.numeroElementi() < 3)
        return std::nullopt;
    const Valore s = moto.elemento(0), v = moto.elemento(1), a = moto.elemento(2);
    // If any of the three elements is not a number, that angle has no motion at all.
    if (!s.isNumero() || !v.isNumero() || !a.isNumero())
        return std::nullopt;
    return MotoLeva { s.comeReale(), v.comeReale(), a.comeReale() };
}

QList<double> MotoDaLegge::estremiRighe() const
{
    QList<double> estremi;
    for (const RigaSegmento& riga : m_piano.tratti()) {
        // Rows whose angles are not valid add nothing. Each valid row adds its start and its end,
        // so rows 0–90 and 90–180 give 0, 90, 90, 180.
        if (riga.estremiValidi)
            estremi << riga.gradiI << riga.gradiF;
    }
    return estremi;
}
