#include "calcolo/CalcoloLeggeMoto.h"

#include "calcolo/LeggiDisponibili.h"
#include "values/ErroreCalcolo.h"

namespace {

// A cell's number; false for Null, arrays and texts that are no number.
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

Valore terna(const Valore& s, const Valore& v, const Valore& a)
{
    return Valore::daLista({s, v, a});
}

Valore nessunValore()
{
    return terna(Valore::null(), Valore::null(), Valore::null());
}

Valore quiete(double alzata)
{
    return terna(Valore(alzata), Valore(0.0), Valore(0.0));
}

Valore valutazione(tratto& segmento, double (tratto::*f)())
{
    try {
        return Valore((segmento.*f)());
    } catch (const ErroreCalcolo&) {
        return Valore::null();
    }
}

} // namespace

RigaSegmento RigaSegmento::leggi(const RigheSegmenti& righe, int riga)
{
    RigaSegmento r;
    if (!numeroDi(righe.valoreCella(riga, ColonnaSegmenti::gradiI), r.gradiI)
        || !numeroDi(righe.valoreCella(riga, ColonnaSegmenti::gradiF), r.gradiF) || r.gradiI >= r.gradiF)
        return r;
    if (!numeroDi(righe.valoreCella(riga, ColonnaSegmenti::alzataI), r.alzataI)
        || !numeroDi(righe.valoreCella(riga, ColonnaSegmenti::alzataF), r.alzataF) || r.alzataI == r.alzataF)
        return r;
    r.estremiValidi = true;

    const Valore nome = righe.valoreCella(riga, ColonnaSegmenti::tipoLegge);
    if (nome.isTesto())
        r.legge = LeggiDisponibili::leggeDelNome(nome.testo());
    if (!r.legge || r.legge->parametri.isEmpty())
        return r;
    const QList<Valore> valori = righe.valoriParametri(riga);
    for (const Valore& v : valori) {
        double x = 0;
        if (!numeroDi(v, x)) {
            r.parametroSenzaNumero = true;
            break;
        }
        r.parametri.append(x);
    }
    return r;
}

CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti* tabella,
    const QList<RigaSegmento>* righeLette)
    : m_segmento(segmento), m_tabella(tabella), m_righeLette(righeLette)
{
    if (!m_segmento)
        m_segmento = LeggiDisponibili::predefinita().crea();
}

CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti& righe)
    : CalcoloLeggeMoto(segmento, &righe, nullptr)
{
}

CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const QList<RigaSegmento>& righeLette)
    : CalcoloLeggeMoto(segmento, nullptr, &righeLette)
{
}

Valore CalcoloLeggeMoto::calcola(const Valore& angoloInput, const Valore& giriInput)
{
    double angolo = 0, giri = 0;
    if (!numeroDi(angoloInput, angolo) || !numeroDi(giriInput, giri) || giri == 0)
        return nessunValore();

    m_riga = 0;
    if (!leggiSegmento())
        return nessunValore();
    if (angolo < m_corrente.gradiI)
        return quiete(m_corrente.alzataI);

    // Rows are taken in row order; the first whose closed range holds the angle answers.
    for (;;) {
        if (m_corrente.gradiI <= angolo && angolo <= m_corrente.gradiF)
            return valutaSegmento(angolo, giri);
        const Estremi precedente = m_corrente;
        if (!leggiSegmento())
            return quiete(precedente.alzataF);
        if (angolo > precedente.gradiF && angolo < m_corrente.gradiI)
            return quiete(precedente.alzataF);
    }
}

Valore CalcoloLeggeMoto::valutaSegmento(double angolo, double giriAlMinuto)
{
    tratto& segmento = *m_segmento;
    // Only the row that holds the angle needs its coefficients: the rows before it are read
    // for their validity and their law alone.
    try {
        segmento.calcolaCoefficienti();
    } catch (const ErroreCalcolo&) {
        // A law that cannot be built (D = 0) has no value anywhere in its row.
        return nessunValore();
    }
    segmento.setPeriodo(60 / giriAlMinuto);
    segmento.setAngolo(angolo);
    // Each evaluation on its own: one that fails leaves the others their values.
    const Valore s = valutazione(segmento, &tratto::spostamento);
    const Valore v = valutazione(segmento, &tratto::velocita);
    const Valore a = valutazione(segmento, &tratto::accelerazione);
    return terna(s, v, a);
}

bool CalcoloLeggeMoto::leggiSegmento()
{
    const int righe = m_righeLette ? int(m_righeLette->size()) + 1 : m_tabella->numeroRighe();
    while (++m_riga < righe) {
        RigaSegmento letta;
        const RigaSegmento& riga
            = m_righeLette ? m_righeLette->at(m_riga - 1) : (letta = RigaSegmento::leggi(*m_tabella, m_riga));
        if (!applicaRiga(riga))
            continue;
        m_corrente = { riga.gradiI, riga.gradiF, riga.alzataI, riga.alzataF };
        tratto& segmento = *m_segmento;
        segmento.setGradiI(m_corrente.gradiI);
        segmento.setGradiF(m_corrente.gradiF);
        segmento.setAlzataI(m_corrente.alzataI);
        segmento.setAlzataF(m_corrente.alzataF);
        return true;
    }
    return false;
}

bool CalcoloLeggeMoto::applicaRiga(const RigaSegmento& riga)
{
    if (!riga.estremiValidi)
        return false;
    // A row without a law name keeps the segment it finds; a name that is no law as well.
    const VoceLegge* legge = riga.legge;
    if (!legge)
        return true;
    if (!legge->eDellaLegge(*m_segmento))
        m_segmento = legge->crea();
    return legge->parametri.isEmpty() || m_segmento->impostaParametri(riga.parametri, riga.parametroSenzaNumero);
}
