/*
 * Turns a motion law's segment table into checked rows and a plan of them. RigaSegmento::leggi
 * reads one row's angles, lifts, law and parameters and keeps only the first reason the row cannot
 * be computed. PianoLegge gathers the rows, keeps the first rejection in table order, sorts the
 * rows that cover angles by their start and lists where they overlap. preparaTratto then sets up a
 * tratto for one accepted row, reusing it when it is already of the row's law class.
 */
#include "calcolo/PianoLegge.h"

#include "values/ErroreCalcolo.h"

#include <algorithm>

namespace {

// A cell's number; none for Null, arrays and texts that are no number.
std::optional<double> numeroDi(const Valore& v)
{
    // Arrays and Null are turned away before comeReale is tried; a text that is no number makes
    // comeReale throw ErroreCalcolo, which also ends in none.
    if (v.isNull() || v.isArray())
        return std::nullopt;
    try {
        return v.comeReale();
    } catch (const ErroreCalcolo&) {
        return std::nullopt;
    }
}

} // namespace

QString motivoDellaRiga(int numero, const QString& motivo)
{
    return QStringLiteral("riga %1: %2").arg(numero).arg(motivo);
}

QString testoGradi(double gradi)
{
    return QString::number(gradi, 'g', 10) + QChar(0x00B0);
}

RigaSegmento RigaSegmento::leggi(const RigheSegmenti& righe, int riga)
{
    RigaSegmento r;
    r.numero = riga;
    // Only the first reason is kept, so the order of the checks below decides the message: a row
    // missing both gradi i and alzata f reports "manca gradi i".
    auto rifiuta = [&r](const QString& motivo) {
        if (r.rifiuto.isEmpty())
            r.rifiuto = motivo;
    };
    const std::optional<double> gi = numeroDi(righe.valoreCella(riga, ColonnaSegmenti::gradiI));
    const std::optional<double> gf = numeroDi(righe.valoreCella(riga, ColonnaSegmenti::gradiF));
    if (!gi)
        rifiuta(QStringLiteral("manca gradi i"));
    if (!gf)
        rifiuta(QStringLiteral("manca gradi f"));
    if (gi && gf) {
        r.gradiI = *gi;
        r.gradiF = *gf;
        // Strictly less: a row from 90 to 90 covers no angles and is rejected.
        r.haIntervallo = *gi < *gf;
        if (!r.haIntervallo)
            rifiuta(QStringLiteral("gradi f non supera gradi i"));
    }
    r.alzataI = numeroDi(righe.valoreCella(riga, ColonnaSegmenti::alzataI));
    r.alzataF = numeroDi(righe.valoreCella(riga, ColonnaSegmenti::alzataF));
    if (!r.alzataI)
        rifiuta(QStringLiteral("manca alzata i"));
    if (!r.alzataF)
        rifiuta(QStringLiteral("manca alzata f"));
    r.estremiValidi = r.haIntervallo && r.alzataI && r.alzataF;

    const Valore nome = righe.valoreCella(riga, ColonnaSegmenti::tipoLegge);
    // Null or an empty text means the default law; a non-empty text is looked up by name; any
    // other value leaves legge null and is rejected below.
    if (nome.isNull() || (nome.isTesto() && nome.testo().isEmpty()))
        r.legge = &LeggiDisponibili::predefinita();
    else if (nome.isTesto())
        r.legge = LeggiDisponibili::leggeDelNome(nome.testo());
    if (!r.legge) {
        rifiuta(QStringLiteral("nessuna legge si chiama \"%1\"").arg(nome.isTesto() ? nome.testo() : nome.descrizione()));
        // Without a law the parameters have nothing to be matched against, so they are not read.
        return r;
    }
    if (r.legge->parametri.isEmpty())
        return r;
    const QList<Valore> valori = righe.valoriParametri(riga);
    for (const Valore& v : valori) {
        const std::optional<double> x = numeroDi(v);
        // Reading stops at the first parameter that is no number; the flag lets the segment's
        // impostaParametri decide what that means.
        if (!x) {
            r.parametroSenzaNumero = true;
            break;
        }
        r.parametri.append(*x);
    }
    return r;
}

PianoLegge::PianoLegge(const QList<RigaSegmento>& righe)
{
    for (const RigaSegmento& riga : righe) {
        // Checked before the sort and for every row, so a row that covers no angles can still give
        // the first rejection.
        if (m_primoRifiuto.isEmpty() && !riga.rifiuto.isEmpty())
            m_primoRifiuto = motivoDellaRiga(riga.numero, riga.rifiuto);
        if (riga.haIntervallo)
            m_tratti.append(riga);
    }
    // Stable, so rows with the same start keep their table order.
    std::stable_sort(m_tratti.begin(), m_tratti.end(),
        [](const RigaSegmento& a, const RigaSegmento& b) { return a.gradiI < b.gradiI; });
    // Rows that only touch share their boundary angle, which belongs to the earlier one.
    for (qsizetype i = 0; i < m_tratti.size(); ++i) {
        const RigaSegmento& prima = m_tratti.at(i);
        // Since the rows are sorted by start, the inner loop stops at the first later row that
        // starts at or after this one's end. Rows 0–90 and 60–120 give an overlap from 60 to 90;
        // rows 0–90 and 90–180 give none.
        for (qsizetype j = i + 1; j < m_tratti.size() && m_tratti.at(j).gradiI < prima.gradiF; ++j) {
            const RigaSegmento& seconda = m_tratti.at(j);
            m_sovrapposizioni.append(
                { seconda.gradiI, std::min(prima.gradiF, seconda.gradiF), prima.numero, seconda.numero });
        }
    }
}

PianoLegge PianoLegge::daTabella(const RigheSegmenti& righe)
{
    QList<RigaSegmento> lette;
    // Row 0 holds the titles, so reading starts at row 1.
    for (int r = 1; r < righe.numeroRighe(); ++r)
        lette.append(RigaSegmento::leggi(righe, r));
    PianoLegge piano(lette);
    piano.m_unitaAlzate = righe.unitaAlzate();
    return piano;
}

QString preparaTratto(std::unique_ptr<tratto>& segmento, const RigaSegmento& riga)
{
    // An empty rifiuto means leggi found a law and both lifts, so the dereferences below have
    // something to point to.
    if (!riga.rifiuto.isEmpty())
        return riga.rifiuto;
    const VoceLegge& legge = *riga.legge;
    // A segment of exactly the row's law class is kept with its state; any other, or none, is
    // replaced by a new one.
    if (!segmento || !legge.eDellaLegge(*segmento))
        segmento = legge.crea();
    // Parameters go in before the ends and before the coefficients, which are computed from both.
    if (!legge.parametri.isEmpty()) {
        if (const QString motivo = segmento->impostaParametri(riga.parametri, riga.parametroSenzaNumero);
            !motivo.isEmpty())
            return motivo;
    }
    segmento->setGradiI(riga.gradiI);
    segmento->setGradiF(riga.gradiF);
    segmento->setAlzataI(*riga.alzataI);
    segmento->setAlzataF(*riga.alzataF);
    // A failure to compute coefficients is reported as fractions that give no law.
    try {
        segmento->calcolaCoefficienti();
    } catch (const ErroreCalcolo&) {
        return QStringLiteral("le frazioni non danno una legge");
    }
    return {};
}
