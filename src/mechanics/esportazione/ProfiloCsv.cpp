/*
 * Builds the CSV text line by line in one buffer. Each number is written with 17 significant
 * digits, so every double reads back exactly.
 */
#include "esportazione/ProfiloCsv.h"

namespace {

void aggiungi(QByteArray& riga, double v)
{
    riga += QByteArray::number(v, 'g', 17);
}

} // namespace

QByteArray profiloCsv(const ProfiloCamma& profilo, bool conUtensile)
{
    QByteArray testo = "theta,x,y,pitch_x,pitch_y,pressure_angle,curvature,pressure,force";
    // The header gets the two cutter columns only when the lines will carry them.
    testo += conUtensile ? ",cutter_x,cutter_y\n" : "\n";
    // About 200 bytes a line: one allocation for the whole turn.
    testo.reserve(testo.size() + qsizetype(profilo.punti.size()) * 240);
    for (const PuntoProfilo& p : profilo.punti) {
        const RisultatoCamma& r = p.risultato;
        const double valori[] = { p.angoloCamma,         p.profilo.x(),       p.profilo.y(),
                                  p.primitiva.x(),       p.primitiva.y(),     r.angoloPressione,
                                  r.raggioCurvatura,     r.pressioneContatto, r.forzaContatto };
        for (std::size_t i = 0; i < std::size(valori); ++i) {
            // Commas go between values; none starts a line.
            if (i > 0)
                testo += ',';
            aggiungi(testo, valori[i]);
        }
        if (conUtensile) {
            // A point without a cutter position writes NaN in both columns, so every line keeps
            // the header's column count.
            const QPointF u = p.utensile.value_or(QPointF(qQNaN(), qQNaN()));
            testo += ',';
            aggiungi(testo, u.x());
            testo += ',';
            aggiungi(testo, u.y());
        }
        testo += '\n';
    }
    return testo;
}
