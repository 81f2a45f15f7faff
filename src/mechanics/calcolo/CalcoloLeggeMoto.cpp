/*
 * Evaluates a motion law at one cam angle over rows already put in angle order. The inputs are
 * checked first, then overlaps, then a search that picks a rest before, between or after the rows,
 * or one row to evaluate. The segment pointer is the caller's, held by reference, so a segment
 * created on an empty pointer, and each row's setup, stay with the caller. m_motivo is cleared by
 * each calcola and keeps the first reason an element went Null.
 */
#include "calcolo/CalcoloLeggeMoto.h"

#include "values/ErroreCalcolo.h"

namespace {

Valore nessunValore()
{
    // One Null per derivative, so a failed calculation keeps the array's four-element shape.
    return Valore::daLista(QList<Valore>(CalcoloLeggeMoto::numeroValori, Valore::null()));
}

// Null and arrays are refused before conversion. A conversion that throws ErroreCalcolo is also
// not a number, and x is left unassigned.
bool numeroDi(const Valore& v, double& x)
{
    if (v.isNull() || v.isArray())
        return false;
    try {
        x = v.comeReale();
    } catch (const ErroreCalcolo&) {
        return false;
    }
    return true;
}

} // namespace

CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const PianoLegge& piano)
    : m_segmento(segmento), m_piano(piano)
{
    if (!m_segmento)
        m_segmento = LeggiDisponibili::predefinita().crea();
}

// m_pianoProprio is declared before m_piano, so it is built first and m_piano can bind to it.
CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const QList<RigaSegmento>& righeLette)
    : m_segmento(segmento), m_pianoProprio(PianoLegge(righeLette)), m_piano(*m_pianoProprio)
{
    if (!m_segmento)
        m_segmento = LeggiDisponibili::predefinita().crea();
}

CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti& righe)
    : m_segmento(segmento), m_pianoProprio(PianoLegge::daTabella(righe)), m_piano(*m_pianoProprio)
{
    if (!m_segmento)
        m_segmento = LeggiDisponibili::predefinita().crea();
}

Valore CalcoloLeggeMoto::calcola(const Valore& angoloInput, const Valore& giriInput)
{
    m_motivo.clear();
    double angolo = 0, giri = 0;
    // A speed of 0 would make the period 60 / giri infinite.
    if (!numeroDi(angoloInput, angolo) || !numeroDi(giriInput, giri) || giri == 0)
        return nessunValore();

    const QList<RigaSegmento>& tratti = m_piano.tratti();
    if (tratti.isEmpty()) {
        m_motivo = m_piano.primoRifiuto().isEmpty() ? QStringLiteral("la legge non ha tratti") : m_piano.primoRifiuto();
        return nessunValore();
    }
    for (const Sovrapposizione& s : m_piano.sovrapposizioni()) {
        // The range is closed: an angle on either end of an overlap is refused too.
        if (s.da <= angolo && angolo <= s.a) {
            m_motivo = QStringLiteral("le righe %1 e %2 si sovrappongono da %3 a %4")
                           .arg(s.primaRiga)
                           .arg(s.secondaRiga)
                           .arg(testoGradi(s.da), testoGradi(s.a));
            return nessunValore();
        }
    }
    // Before the first row the follower rests at that row's start lift; a missing lift gives Null
    // with the row's reason.
    if (angolo < tratti.front().gradiI)
        return quiete(tratti.front(), tratti.front().alzataI);
    const RigaSegmento* precedente = nullptr;
    for (const RigaSegmento& riga : tratti) {
        // This is never true for the first row, since earlier angles returned above, so precedente
        // is set here. With rows 0–90 and 120–180, angle 100 rests at row 1's end lift.
        if (angolo < riga.gradiI)
            return quiete(*precedente, precedente->alzataF);
        if (angolo <= riga.gradiF)
            return valutaTratto(riga, angolo, giri);
        // Of rows nested in one another the one that ends last is the one the angle has left.
        if (!precedente || riga.gradiF > precedente->gradiF)
            precedente = &riga;
    }
    // The angle is past every row; precedente is set because the list is not empty.
    return quiete(*precedente, precedente->alzataF);
}

Valore CalcoloLeggeMoto::quiete(const RigaSegmento& riga, const std::optional<double>& alzata)
{
    if (!alzata) {
        m_motivo = motivoDellaRiga(riga.numero, riga.rifiuto);
        return nessunValore();
    }
    // A rest holds the lift with zero velocity, acceleration and jerk.
    return Valore::daLista({ Valore(*alzata), Valore(0.0), Valore(0.0), Valore(0.0) });
}

Valore CalcoloLeggeMoto::valutaTratto(const RigaSegmento& riga, double angolo, double giriAlMinuto)
{
    if (const QString motivo = preparaTratto(m_segmento, riga); !motivo.isEmpty()) {
        m_motivo = motivoDellaRiga(riga.numero, motivo);
        return nessunValore();
    }
    tratto& segmento = *m_segmento;
    // One turn in seconds: 1200 rpm gives 0.05 s.
    segmento.setPeriodo(60 / giriAlMinuto);
    segmento.setAngolo(angolo);
    // Each evaluation on its own: one that fails leaves the others their values.
    QList<Valore> valori;
    for (double (tratto::*f)() : { &tratto::spostamento, &tratto::velocita, &tratto::accelerazione, &tratto::strappo }) {
        try {
            valori.append(Valore((segmento.*f)()));
        } catch (const ErroreCalcolo& errore) {
            if (m_motivo.isEmpty())
                m_motivo = motivoDellaRiga(riga.numero, errore.messaggio());
            valori.append(Valore::null());
        }
    }
    return Valore::daLista(valori);
}
