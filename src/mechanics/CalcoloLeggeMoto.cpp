#include "mechanics/CalcoloLeggeMoto.h"

#include "mechanics/LeggiDisponibili.h"
#include "mechanics/trapeziaGeneralizzata.h"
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

CalcoloLeggeMoto::CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti& righe)
    : m_segmento(segmento), m_righe(righe)
{
    if (!m_segmento)
        m_segmento = LeggiDisponibili::creaTratto(LeggiDisponibili::trapeziaModificata);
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
    const int righe = m_righe.numeroRighe();
    while (++m_riga < righe) {
        Estremi estremi{};
        if (!leggiRiga(m_riga, estremi))
            continue;
        m_corrente = estremi;
        tratto& segmento = *m_segmento;
        segmento.setGradiI(estremi.gradiI);
        segmento.setGradiF(estremi.gradiF);
        segmento.setAlzataI(estremi.alzataI);
        segmento.setAlzataF(estremi.alzataF);
        return true;
    }
    return false;
}

bool CalcoloLeggeMoto::leggiRiga(int riga, Estremi& e)
{
    if (!numeroDi(m_righe.valoreCella(riga, ColonnaSegmenti::gradiI), e.gradiI)
        || !numeroDi(m_righe.valoreCella(riga, ColonnaSegmenti::gradiF), e.gradiF) || e.gradiI >= e.gradiF)
        return false;
    if (!numeroDi(m_righe.valoreCella(riga, ColonnaSegmenti::alzataI), e.alzataI)
        || !numeroDi(m_righe.valoreCella(riga, ColonnaSegmenti::alzataF), e.alzataF) || e.alzataI == e.alzataF)
        return false;

    // A row without a law name keeps the segment it finds; a name that is no law as well.
    const Valore nome = m_righe.valoreCella(riga, ColonnaSegmenti::tipoLegge);
    if (nome.isNull())
        return true;
    const auto legge = nome.isTesto() ? LeggiDisponibili::leggeDelNome(nome.testo()) : LeggiDisponibili::nessuna;
    if (legge == LeggiDisponibili::nessuna)
        return true;
    if (!LeggiDisponibili::eDellaLegge(*m_segmento, legge))
        m_segmento = LeggiDisponibili::creaTratto(legge);
    return legge != LeggiDisponibili::trapeziaGeneralizzata || leggiFrazioni(riga);
}

bool CalcoloLeggeMoto::leggiFrazioni(int riga)
{
    auto& legge = static_cast<trapeziaGeneralizzata&>(*m_segmento);
    const QList<Valore> valori = m_righe.valoriParametri(riga);
    double somma = 0;
    for (int i = 1; i <= valori.size(); ++i) {
        double c = 0;
        // A fraction without a value rejects the row like any other bad fraction.
        if (!numeroDi(valori.at(i - 1), c))
            return false;
        legge.setFrazione(i, c);
        if (c < 0 || c >= 1)
            return false;
        somma += c;
    }
    // Fractions the row does not give are 0, not what an earlier row left behind.
    for (int i = int(valori.size()) + 1; i <= 7; ++i)
        legge.setFrazione(i, 0);
    return somma == 1.0;
}
