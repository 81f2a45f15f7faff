/*
 * Wraps a segment table so the motion-law calculation reads plain numbers. The constructor reads
 * each row's four angle and lift cells once and converts the angles to degrees. It then picks the
 * lift unit and divides every lift quantity by that unit's scale. Reads of those four columns are
 * answered from the converted copy. Other cells go to the wrapped table, and parameters go there
 * too, but only after a check that none carries a unit.
 */
#include "mechanics/RigheConUnita.h"

#include "mechanics/IngressiConUnita.h"
#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

namespace {

const QString nomiColonne[] = { QStringLiteral("gradi i"), QStringLiteral("gradi f"), QStringLiteral("alzata i"),
                                QStringLiteral("alzata f") };

// colonna runs from 1 to 4 and indexes nomiColonne from 0.
QString cella(int riga, int colonna)
{
    return motivoDellaRiga(riga, nomiColonne[colonna - 1]);
}

bool eAngolo(const Valore& v)
{
    return v.dimensione().compatibile(Dimensione{});
}

bool eLunghezza(const Valore& v)
{
    return v.dimensione().compatibile(Dimensione::di(Dimensione::lunghezza));
}

} // namespace

RigheConUnita::RigheConUnita(const RigheSegmenti& tabella)
    : m_tabella(tabella)
{
    const int righe = tabella.numeroRighe();
    // Row 0 holds the titles, so the loop starts at 1 and m_estremi[r - 1] holds row r.
    for (int r = 1; r < righe; ++r) {
        std::array<Valore, 4> estremi;
        for (int c = ColonnaSegmenti::gradiI; c <= ColonnaSegmenti::alzataF; ++c)
            estremi[c - 1] = tabella.valoreCella(r, c);
        for (int c : { ColonnaSegmenti::gradiI, ColonnaSegmenti::gradiF })
            estremi[c - 1] = IngressiConUnita::inGradi(estremi[c - 1], cella(r, c));
        // The first lift with a unit decides what every lift is.
        for (int c : { ColonnaSegmenti::alzataI, ColonnaSegmenti::alzataF }) {
            const Valore& v = estremi[c - 1];
            // Once a unit is chosen, or while the cell is a plain number, the cell is left for the
            // second pass.
            if (m_unitaAlzate || !v.isGrandezza())
                continue;
            // Angle lifts are counted in degrees whatever angle unit they were typed in. A length
            // lift keeps its own unit, so if the first lift with a unit is in mm, every lift
            // counts in mm.
            if (eAngolo(v))
                m_unitaAlzate = IngressiConUnita::unitaGradi();
            else if (eLunghezza(v))
                m_unitaAlzate = v.unita();
            else
                throw ErroreUnita(QStringLiteral("%1 vuole un angolo o una lunghezza, non %2").arg(cella(r, c), testoConUnita(v)));
        }
        m_estremi.append(estremi);
    }
    // If no lift carries a unit, the lifts stay as read and unitaAlzate stays null.
    if (!m_unitaAlzate)
        return;
    const bool angoli = m_unitaAlzate->dimensione().compatibile(Dimensione{});
    for (int r = 1; r < righe; ++r) {
        for (int c : { ColonnaSegmenti::alzataI, ColonnaSegmenti::alzataF }) {
            Valore& v = m_estremi[r - 1][c - 1];
            if (!v.isGrandezza())
                continue;
            // Throws for an angle among lengths, a length among angles, or any other dimension
            // among lengths.
            if (angoli != eAngolo(v) || (!angoli && !eLunghezza(v))) {
                throw ErroreUnita(QStringLiteral("%1 vuole %2 come le altre alzate, non %3")
                                      .arg(cella(r, c), angoli ? QStringLiteral("un angolo") : QStringLiteral("una lunghezza"),
                                           testoConUnita(v)));
            }
            // Dividing the stored SI value by the unit's scale gives the number in that unit: 0.01
            // m with mm as the unit gives 10, and 0.5236 rad with degrees gives about 30.
            v = Valore(v.reale() / m_unitaAlzate->scala());
        }
    }
}

Valore RigheConUnita::valoreCella(int riga, int colonna) const
{
    // Outside rows 1 to size or columns 1 to 4, the wrapped table answers, so the law and
    // parameter columns pass through unchanged.
    if (riga >= 1 && riga <= m_estremi.size() && colonna >= ColonnaSegmenti::gradiI && colonna <= ColonnaSegmenti::alzataF)
        return m_estremi.at(riga - 1)[colonna - 1];
    return m_tabella.valoreCella(riga, colonna);
}

QList<Valore> RigheConUnita::valoriParametri(int riga) const
{
    QList<Valore> valori = m_tabella.valoriParametri(riga);
    for (const Valore& v : valori) {
        if (v.isGrandezza()) {
            throw ErroreUnita(
                motivoDellaRiga(riga, QStringLiteral("le frazioni della legge sono numeri senza unità, non %1").arg(testoConUnita(v))));
        }
    }
    return valori;
}
