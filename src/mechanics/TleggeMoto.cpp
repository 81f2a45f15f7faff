/*
 * Computes a cam motion law from a segment table, where each row gives the start and end angle,
 * the start and end lift, a law type and its parameters. From an angle input and a speed input it
 * produces displacement, velocity, acceleration, jerk and the order of continuity at the joins.
 * The rows are read through a RigheSegmenti adapter and converted for units into a PianoLegge.
 * When the table holds no variable references, that plan is read once and kept until a load or a
 * change marks it stale; otherwise it is rebuilt for each parameter list. The continuity result is
 * kept per speed, and choosing a law name in a row adapts its parameter cell and reports the law's
 * peak coefficients.
 */
#include "mechanics/TleggeMoto.h"

#include "mechanics/IngressiConUnita.h"
#include "mechanics/MotoConUnita.h"
#include "mechanics/RigheConUnita.h"

#include "calcolo/CalcoloLeggeMoto.h"
#include "calcolo/CoefficientiLegge.h"
#include "calcolo/LeggiDisponibili.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/colonna.h"
#include "formulas/listaOBJInput.h"
#include "mechanics/ParametriLegge.h"
#include "model/MemoriaCalcolo.h"
#include "model/MotivoErrore.h"
#include "model/TPannelloEsterno.h"
#include "model/testoListBox.h"
#include "operators/nomeVar.h"

#include <QScopedValueRollback>

#include <cmath>
#include <exception>

namespace {

// Width given to each of the six segment-table columns.
constexpr int larghezzaColonna = 25;

// The segment table as the calculation reads it, for one parameter list. A panel without
// its table has no rows.
class RigheDellaTabella : public RigheSegmenti {
public:
    // Holds the table and the parameter list as plain pointers; both callers build it as a
    // temporary inside one expression.
    RigheDellaTabella(TTabInput* tabella, listaParametri* parametri)
        : m_tabella(tabella), m_parametri(parametri)
    {
    }

    // A null table counts as zero rows, so a reader that stays within this count never reaches a
    // cell.
    int numeroRighe() const override { return m_tabella ? m_tabella->numeroRighe() : 0; }

    Valore valoreCella(int riga, int colonna) const override
    {
        // The cell writes into v; a cell that writes nothing reads as null.
        Valore v = Valore::null();
        m_tabella->valoreCella(riga, colonna, v, m_parametri);
        return v;
    }

    QList<Valore> valoriParametri(int riga) const override
    {
        QList<Valore> valori;
        // A row's parameters live in a list of inputs in the parameters column; any other cell
        // gives an empty list.
        auto* lista = qobject_cast<listaOBJInput*>(m_tabella->cella(riga, ColonnaSegmenti::parametri));
        if (!lista)
            return valori;
        // One walk over the lines: a sweep reads every row's parameters at every angle.
        valori.reserve(lista->numeroFigli());
        // Children that are not inputs are skipped, while an input without a value still takes its
        // place as a null, so positions follow the input order.
        for (Componente* c : lista->figli()) {
            auto* input = qobject_cast<OBJInput*>(c);
            if (!input)
                continue;
            Valore v = Valore::null();
            input->valore(m_parametri, v);
            valori.append(v);
        }
        return valori;
    }

private:
    TTabInput* m_tabella;
    listaParametri* m_parametri;
};

// The rows as the calculation reads them, units converted.
PianoLegge pianoDellaTabella(TTabInput* tabella, listaParametri* parametri)
{
    // Rows whose units do not fit can surface here as an std::exception, which ascisseNotevoli
    // catches.
    return PianoLegge::daTabella(RigheConUnita(RigheDellaTabella(tabella, parametri)));
}

// True when radice or anything below it is a variable reference (nomeVar); the walk is depth-first
// on an explicit stack and stops at the first one found.
bool contieneRiferimenti(const Componente* radice)
{
    QList<const Componente*> daVedere { radice };
    while (!daVedere.isEmpty()) {
        const Componente* c = daVedere.takeLast();
        if (qobject_cast<const nomeVar*>(c))
            return true;
        for (const Componente* figlio : c->figli())
            daVedere.append(figlio);
    }
    return false;
}

} // namespace

// The law-name list is shared, so the law-type column's choices and this panel use one copy.
TleggeMoto::TleggeMoto(TPannelloEsterno* owner)
    : EquazioneComposta(owner)
    , m_segmento(LeggiDisponibili::predefinita().crea())
    , m_nomiLeggi(std::make_shared<const QStringList>(LeggiDisponibili::nomi()))
{
}

TleggeMoto::~TleggeMoto() = default;

TTabInput* TleggeMoto::tabellaSegmenti() const
{
    return tabella(1);
}

void TleggeMoto::Loaded()
{
    EquazioneComposta::Loaded();
    // Kept rows are stale after a load and are read again at the next calculation.
    m_statoRighe = StatoRighe::daLeggere;
    // Gives the law-type column the shared name list, as inserisciFigliStd does for a new panel.
    if (TTabInput* t = tabellaSegmenti())
        t->impostaElencoColonna(ColonnaSegmenti::tipoLegge, m_nomiLeggi);
    aggiungiUsciteMancanti();
}

void TleggeMoto::aggiungiUsciteMancanti()
{
    // A panel made without its standard children has no outputs to complete.
    if (numeroOutput() < 3)
        return;
    // Jerk is added before continuity, so a panel with three outputs ends with j at index 3 and C
    // at 4, the indices valoreUscita serves.
    if (numeroOutput() < 4)
        aggiungiOutput(QStringLiteral("j"), QStringLiteral("strappo"));
    if (numeroOutput() < 5)
        aggiungiOutput(QStringLiteral("C"), QStringLiteral("continuità"));
}

void TleggeMoto::inserisciFigliStd()
{
    EquazioneComposta::inserisciFigliStd();
    // Table 1, read back by tabellaSegmenti.
    TTabInput* t = aggiungiTabella();
    t->aggiungiColonna(QStringLiteral(" gradi i "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" gradi f "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" alzata i "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" alzata f "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" tipo legge "), larghezzaColonna, colonna::tb_txListBox);
    // The parameters column sits right after the law-type column, because adattaParametri finds a
    // row's parameters at the law column plus one.
    t->aggiungiColonna(QStringLiteral(" parametri "), larghezzaColonna, colonna::tb_oggettoTabella);
    t->impostaElencoColonna(ColonnaSegmenti::tipoLegge, m_nomiLeggi);
    // Inputs 1 and 2, read by valoriUscite as degrees and revolutions per minute.
    aggiungiInput(QStringLiteral("angolo = "));
    aggiungiInput(QStringLiteral("velocità angolare = "));
    aggiungiOutput(QStringLiteral("x"), QStringLiteral("spostamento"));
    aggiungiOutput(QStringLiteral("v"), QStringLiteral("velocità"));
    aggiungiOutput(QStringLiteral("a"), QStringLiteral("accelerazione"));
    aggiungiUsciteMancanti();
}

void TleggeMoto::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    // Displacement, velocity, acceleration and jerk; a cam reads the first three.
    const Valore tutti = valoriUscite(parametri);
    // Continuity, element 4, is left out of the panel's value; only valoreUscita serves it.
    risultato = Valore::daLista({ tutti.elemento(0), tutti.elemento(1), tutti.elemento(2), tutti.elemento(3) });
}

void TleggeMoto::valoreUscita(int i, listaParametri* parametri, Valore& risultato)
{
    // Outputs 0 to 2 come from the panel's value through the base class.
    if (i < 3) {
        EquazioneComposta::valoreUscita(i, parametri, risultato);
        return;
    }
    // Jerk and continuity are computed outside the panel's value: a row that refers to them
    // closes its circle here, as valore() closes the others.
    if (m_usciteInCalcolo) {
        // Re-entry means a row depends on this law's own jerk or continuity: the cycle is marked,
        // this panel is named as its cause, and the output is null instead of recursing without
        // end.
        EpocaCalcolo::segnaCiclo();
        MotivoErrore::cicloA(this);
        risultato = Valore::null();
        return;
    }
    // The flag is restored on every exit, an exception included, so a failed computation does not
    // leave later calls reporting a cycle.
    const QScopedValueRollback<bool> guardia(m_usciteInCalcolo, true);
    const MotivoErrore::PannelloInCalcolo inCalcolo(this);
    const Valore tutti = valoriUscite(parametri);
    // Index 4 is the continuity appended after the computed values; any index past the list gives
    // null.
    risultato = i <= tutti.limiteSuperiore() ? tutti.elemento(i) : Valore::null();
}

Valore TleggeMoto::valoriUscite(listaParametri* parametri)
{
    Valore angolo = Valore::null(), giri = Valore::null();
    valoreInput(parametri, 1, angolo);
    valoreInput(parametri, 2, giri);
    angolo = IngressiConUnita::inGradi(angolo, QStringLiteral("l'angolo della legge"));
    giri = IngressiConUnita::inGiriAlMinuto(giri, QStringLiteral("la velocità della legge"));
    PianoLegge pianoDaiParametri;
    // Null when the rows depend on the parameters; they are then read for this list into a local
    // that lives until return, so piano stays valid.
    const PianoLegge* piano = pianoLetto(parametri);
    if (!piano) {
        pianoDaiParametri = pianoDellaTabella(tabellaSegmenti(), parametri);
        piano = &pianoDaiParametri;
    }
    CalcoloLeggeMoto calcolo(m_segmento, *piano);
    const Valore valori = calcolo.calcola(angolo, giri);
    QList<Valore> elementi;
    for (int i = 0; i < CalcoloLeggeMoto::numeroValori; ++i)
        elementi.append(valori.elemento(i));
    // Converted into the units the rows' lifts carry.
    elementi = motoConUnita(elementi, piano->unitaAlzate());
    // A reason is reported, but the values are still returned.
    if (!calcolo.motivo().isEmpty())
        MotivoErrore::segnala(calcolo.motivo());

    // The joins need the angle and the speed, as the other outputs do.
    Valore ordine = Valore::null();
    // A zero, infinite or NaN speed leaves C null without any warning.
    if (angolo.isNumero() && giri.isNumero() && giri.comeReale() != 0 && std::isfinite(giri.comeReale())) {
        // Only the kept plan's result may be reused by later calls.
        const ContinuitaLegge& esito = continuita(*piano, giri.comeReale(), piano == &m_pianoLetto);
        if (esito.ordine)
            ordine = Valore(*esito.ordine);
        else
            MotivoErrore::segnala(esito.avviso);
    }
    elementi.append(ordine);
    return Valore::daLista(elementi);
}

const ContinuitaLegge& TleggeMoto::continuita(const PianoLegge& piano, double giriAlMinuto, bool daTenere)
{
    // Reuse needs the same speed: with the kept plan at 100 rpm a second call at 100 returns at
    // once, while 120 recomputes. A NaN speed never compares equal, so an unkept result is always
    // recomputed.
    if (m_continuita && m_giriContinuita == giriAlMinuto)
        return *m_continuita;
    m_continuita = esaminaGiunti(m_segmento, piano, giriAlMinuto);
    // Rows read for one calculation only are looked at again with the next one.
    m_giriContinuita = daTenere ? giriAlMinuto : std::nan("");
    // A row that covers no angles says nothing to the joins, but is worth a word as well.
    const QString avviso = piano.primoRifiuto().isEmpty() ? m_continuita->avviso : piano.primoRifiuto();
    // The warning goes out only when the result is recomputed, not on reuse.
    if (!avviso.isEmpty() && owner())
        owner()->segnalaErroreCalcolo(avviso);
    return *m_continuita;
}

PianoLegge TleggeMoto::pianoPer(listaParametri* parametri) const
{
    return pianoDellaTabella(tabellaSegmenti(), parametri);
}

const PianoLegge* TleggeMoto::pianoLetto(listaParametri* parametri)
{
    // Rows are read once per change; the kept continuity belongs to the old rows and is dropped
    // with them.
    if (m_statoRighe == StatoRighe::daLeggere) {
        TTabInput* tabella = tabellaSegmenti();
        m_continuita.reset();
        // With references the rows depend on each parameter list, so null tells callers to read
        // them per call.
        if (!tabella || contieneRiferimenti(tabella)) {
            m_pianoLetto = PianoLegge();
            m_statoRighe = StatoRighe::dipendonoDaiParametri;
        } else {
            m_pianoLetto = pianoDellaTabella(tabella, parametri);
            m_statoRighe = StatoRighe::lette;
        }
    }
    return m_statoRighe == StatoRighe::lette ? &m_pianoLetto : nullptr;
}

// Empty when k is out of range, when the angle is not a finite number at either end or the
// midpoint, when the angle does not change with the parameter, or when the mapping is not
// straight.
QList<double> TleggeMoto::ascisseNotevoli(int k, listaParametri* parametri)
{
    QList<double> ascisse;
    if (!parametri || k < 0 || k >= parametri->numero())
        return ascisse;
    // A copy, so probing abscissas leaves the caller's list untouched.
    listaParametri copia = *parametri;
    auto angoloA = [&](double x, double& angolo) {
        copia.impostaAscissa(k, x);
        Valore v = Valore::null();
        valoreInput(&copia, 1, v);
        if (!v.isNumero())
            return false;
        angolo = IngressiConUnita::inGradi(v, QStringLiteral("l'angolo della legge")).comeReale();
        return std::isfinite(angolo);
    };
    const double x0 = copia.minimo(k);
    const double x1 = copia.massimo(k);
    double a0 = 0, a1 = 0, am = 0;
    try {
        if (!angoloA(x0, a0) || !angoloA(x1, a1) || !angoloA(x0 + (x1 - x0) / 2, am) || a0 == a1)
            return ascisse;
    } catch (const std::exception&) {
        return ascisse;
    }
    // Only a straight line maps a row's angles back to the parameter.
    if (std::abs(am - (a0 + a1) / 2) > 1e-9 * (std::abs(a0) + std::abs(a1) + 1))
        return ascisse;

    PianoLegge piano;
    try {
        const PianoLegge* letto = pianoLetto(&copia);
        piano = letto ? *letto : pianoPer(&copia);
    } catch (const std::exception&) {
        // Rows whose units do not fit have no ends to mark; the outputs say why.
        return ascisse;
    }
    for (const RigaSegmento& riga : piano.tratti()) {
        if (!riga.estremiValidi)
            continue;
        for (double angolo : { riga.gradiI, riga.gradiF })
            ascisse.append(x0 + (angolo - a0) * (x1 - x0) / (a1 - a0));
    }
    return ascisse;
}

void TleggeMoto::notificaModifica(Modifiche marchi)
{
    // Any change may alter the rows, so they are read again, and their continuity recomputed,
    // before the next calculation.
    m_statoRighe = StatoRighe::daLeggere;
    EquazioneComposta::notificaModifica(marchi);
}

void TleggeMoto::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    // Only a known law name adapts the row; any other text just goes to the base handling.
    if (const VoceLegge* legge = LeggiDisponibili::leggeDelNome(testo))
        adattaParametri(oggetto, *legge);
    EquazioneComposta::testoModificato(oggetto, testo);
}

void TleggeMoto::adattaParametri(veskOBJ* cellaLegge, const VoceLegge& legge)
{
    TTabInput* t = tabellaSegmenti();
    int riga = 0, colonnaLegge = 0;
    // The edited cell must belong to the segment table, else nothing changes.
    if (!t || !t->trovaCella(cellaLegge, riga, colonnaLegge))
        return;
    if (auto* lista = qobject_cast<listaOBJInput*>(t->cella(riga, colonnaLegge + 1)))
        adattaCellaParametri(*lista, legge);
    mostraCoefficienti(riga, legge);
}

void TleggeMoto::mostraCoefficienti(int riga, const VoceLegge& legge)
{
    const QString coefficienti = coefficientiDellaRiga(riga, legge);
    // Shown through the owner's calculation-message line, prefixed with the law name.
    if (!coefficienti.isEmpty() && owner())
        owner()->segnalaErroreCalcolo(legge.nome + QStringLiteral(": ") + coefficienti);
}

QString TleggeMoto::coefficientiDellaRiga(int riga, const VoceLegge& legge) const
{
    QVarLengthArray<double, 7> parametri;
    if (!legge.parametri.isEmpty()) {
        // Read with no parameter list. The first value that is not a plain number, a value with a
        // unit included, ends the list, and a law without parameters uses an empty one.
        for (const Valore& v : RigheDellaTabella(tabellaSegmenti(), nullptr).valoriParametri(riga)) {
            if (!v.isNumero() || v.isGrandezza())
                break;
            parametri.append(v.comeReale());
        }
    }
    const std::optional<CoefficientiLegge> c = coefficientiDiPicco(legge, parametri);
    return c ? testoCoefficienti(*c) : QString();
}

QString TleggeMoto::suggerimento(const Componente* oggetto) const
{
    TTabInput* t = tabellaSegmenti();
    int riga = 0, colonna = 0;
    // Only law-type cells of the segment table get the coefficients as their hint; every other
    // component falls back to the base hint.
    if (t && t->trovaCella(oggetto, riga, colonna) && colonna == ColonnaSegmenti::tipoLegge) {
        if (auto* cella = qobject_cast<const testoListBox*>(oggetto)) {
            if (const VoceLegge* legge = LeggiDisponibili::leggeDelNome(cella->s()))
                return coefficientiDellaRiga(riga, *legge);
        }
    }
    return EquazioneComposta::suggerimento(oggetto);
}
