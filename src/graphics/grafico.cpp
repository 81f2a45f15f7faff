/*
 * Runs a graph panel made of a first line (the function's name, any further curve names, then the
 * parameter line), a plot below it and a spacer. Dropping a formula with parameters on the first
 * name links it, puts the graph in that formula's computed set and points the plot at it. Once a
 * function is plotted, drops elsewhere go through aggiungiCurva, which inserts a comma and a new
 * name into the first line, while aggiornaCurve hands the plot every linked name after the first.
 * The first line is not stored in a member: it is found as the first name's parent.
 */
#include "graphics/grafico.h"

#include "formulas/LegendaGrafico.h"
#include "formulas/formula.h"
#include "model/AlberoOperazioni.h"
#include "model/CodiciComando.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "model/insiemeCalcolato.h"
#include "platform/StileTesto.h"

const QString grafico::segnaposto = QStringLiteral("trascina qui una funzione");

grafico::grafico(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    SetStile(tabellaStili::voce(Stile::ColonnaTabella));
}

void grafico::setNomeFunzione(nomeVar* nome)
{
    // Ignoring null or the current name means setting the same name again never runs sostituisci.
    if (!nome || nome == m_nomeFunzione)
        return;
    // With no old name, as when the pointer is first set, the new one is only stored.
    if (m_nomeFunzione)
        sostituisci(m_nomeFunzione.data(), nome);
    m_nomeFunzione = nome;
}

void grafico::inserisciComandi()
{
    // Without a page there is no object bar to add the commands to.
    if (!owner())
        return;
    owner()->barraOggetti().aggiungiComando(Comando::RaddoppiaPunti, this);
    owner()->barraOggetti().aggiungiComando(Comando::DimezzaPunti, this);
}

void grafico::inserisciFigliStd()
{
    TPannelloEsterno* pagina = owner();
    auto* intestazione = veskOBJ::creaFiglio<veskOBJ>(pagina, this);
    intestazione->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    m_nomeFunzione = veskOBJ::creaFiglio<nomeVar>(pagina, intestazione);
    m_nomeFunzione->impostaSegnaposto(segnaposto);
    m_seguito = veskOBJ::creaFiglio<veskOBJ>(pagina, intestazione);
    m_seguito->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    m_risultato = veskOBJ::creaFiglio<TRisultatoGrafico>(pagina, this);
    m_fondo = veskOBJ::creaFiglio<veskOBJ>(pagina, this);
    // The spacer is sized last because its width comes from the plot created just above.
    adattaFondo();
}

veskOBJ* grafico::intestazione() const
{
    // This is null until a first name exists, so nomiCurve and aggiungiCurva return early before
    // the standard children are made.
    return m_nomeFunzione ? qobject_cast<veskOBJ*>(m_nomeFunzione->padre()) : nullptr;
}

QList<nomeVar*> grafico::nomiCurve() const
{
    QList<nomeVar*> nomi;
    veskOBJ* riga = intestazione();
    if (!riga)
        return nomi;
    // The first name is added ahead of the others whatever its place, and the loop skips it so it
    // is not listed twice.
    nomi.append(m_nomeFunzione.data());
    for (Componente* figlio : riga->figli()) {
        if (auto* nome = qobject_cast<nomeVar*>(figlio); nome && nome != m_nomeFunzione)
            nomi.append(nome);
    }
    return nomi;
}

void grafico::aggiornaCurve()
{
    TRisultatoGrafico* plot = diagramma();
    if (!plot)
        return;
    QList<VeskPanel*> aggiunte;
    const QList<nomeVar*> nomi = nomiCurve();
    // The loop starts at 1 to leave out the first function, and unlinked names are skipped: names
    // f, q, r with q unlinked give the plot [r].
    for (qsizetype i = 1; i < nomi.size(); ++i) {
        if (VeskPanel* f = nomi.at(i)->PTFormula())
            aggiunte.append(f);
    }
    plot->impostaCurveAggiunte(aggiunte);
}

QString grafico::aggiungiCurva(formula* funzione)
{
    VeskPanel* prima = m_nomeFunzione ? m_nomeFunzione->PTFormula() : nullptr;
    veskOBJ* riga = intestazione();
    if (!funzione || !prima || !riga)
        return QStringLiteral("il grafico non ha ancora una funzione: trascinala sul nome");
    for (nomeVar* nome : nomiCurve()) {
        if (nome->PTFormula() == funzione)
            return QStringLiteral("%1 è già nel grafico").arg(nomeCurva(funzione));
    }
    if (!TRisultatoGrafico::stessoParametro(prima, funzione)) {
        // The variable is named only when the first function has exactly one parameter; otherwise
        // the message shows "?".
        const VeskPanel* variabile = prima->parametri().numero() == 1 ? prima->parametri().voce(0).formula.data() : nullptr;
        return QStringLiteral("%1 non è una funzione della sola variabile %2 del grafico")
            .arg(nomeCurva(funzione), variabile ? nomeCurva(variabile) : QStringLiteral("?"));
    }
    if (owner())
        owner()->segnalaModificaUtente();
    // After the last name and a comma, before the parameters: f , q ( t ).
    QList<Componente*>& figli = riga->figliModificabili();
    // This is computed before the new name exists, so last() is still the previous last name. With
    // children [f, seguito], posto is 1, which gives [f, ",", q, seguito].
    const qsizetype posto = figli.indexOf(nomiCurve().last()) + 1;
    Componente* virgola = Testo::creaTesto(owner(), QStringLiteral(","), riga);
    auto* nome = veskOBJ::creaFiglio<nomeVar>(owner(), riga);
    // The comma and name are taken out wherever their creation put them and reinserted at posto,
    // which keeps them before the parameter line.
    figli.removeOne(virgola);
    figli.removeOne(nome);
    figli.insert(posto, virgola);
    figli.insert(posto + 1, nome);
    nome->collega(this, funzione);
    aggiornaCurve();
    segnaModifica(this, tutteLeModifiche);
    return {};
}

void grafico::Loaded()
{
    VeskPanel::Loaded();
    // Run after the base load so that names read from the file reach the plot.
    aggiornaCurve();
    // A graph saved before any function was dropped on it asks for one again.
    if (m_nomeFunzione && !m_nomeFunzione->PTFormula() && m_nomeFunzione->nomeVuoto())
        m_nomeFunzione->impostaSegnaposto(segnaposto);
}

void grafico::adattaFondo()
{
    if (!m_fondo)
        return;
    // The scale is a percentage: at 150 with a plot 300 wide, the spacer is 330 by 15.
    const int scala = owner() ? owner()->scalaX() : 100;
    const int larghezzaDiagramma = m_risultato ? m_risultato->larghezza() : 0;
    // The plot's width is already at the page's scale; only the spacer's own 20 pixels scale.
    m_fondo->setDimensioni(larghezzaDiagramma + 20 * scala / 100, 10 * scala / 100);
}

void grafico::notificaModifica(Modifiche marchi)
{
    // Only value or relation changes mark the plot for redrawing, but the spacer is refitted on
    // every notice because the plot's width may have changed.
    if ((marchi & (valoreDaRicalcolare | relazioniDaAggiornare)) && m_risultato)
        m_risultato->aggiungiModifiche(daRidisegnare);
    adattaFondo();
}

void grafico::aggiornaRelazioni()
{
    // The graph reads every function it plots: a change of any one repaints it.
    for (nomeVar* nome : nomiCurve())
        nome->aggiornaRelazioni();
    aggiornaCurve();
}

void grafico::aggiornaParametri()
{
    VeskPanel::aggiornaParametri();
    parametri().mostraParametri(m_seguito.data());
}

bool grafico::eseguiComando(int comando, Componente* oggetto)
{
    TRisultatoGrafico* plot = diagramma();
    if (plot && (comando == Comando::RaddoppiaPunti || comando == Comando::DimezzaPunti)) {
        if (owner())
            owner()->segnalaModificaUtente();
        // Halving uses integer division, so 5 points become 2. Any other command goes to the base
        // class.
        const int n = plot->nMinPunti();
        plot->setNMinPunti(comando == Comando::RaddoppiaPunti ? n * 2 : n / 2);
        return true;
    }
    return VeskPanel::eseguiComando(comando, oggetto);
}

formula* grafico::funzioneAccettata(Componente* sorgente)
{
    auto* f = qobject_cast<formula*>(sorgente);
    // A formula without parameters gives null, so it is refused both while dragging and on drop.
    return f && f->haParametri() ? f : nullptr;
}

void grafico::mouseMosso(QPoint punto)
{
    VeskPanel::mouseMosso(punto);
    // The plot is no object a click selects, so the pointer finds it here.
    TRisultatoGrafico* plot = diagramma();
    if (plot && plot->contiene(punto.x(), punto.y()))
        plot->mouseSopra(punto.x(), punto.y());
    else if (owner())
        owner()->segnalaLettura(QString());
}

bool grafico::trascinaSopra(Componente* sorgente, QPoint punto)
{
    // The name under the pointer is outlined, and null clears the outline when the pointer is
    // elsewhere.
    if (TPannelloEsterno* pagina = owner())
        pagina->impostaOggettoPuntato(qobject_cast<nomeVar*>(oggettoInPunto(punto)));
    return funzioneAccettata(sorgente) != nullptr;
}

void grafico::rilascia(Componente* sorgente, QPoint punto)
{
    formula* funzione = funzioneAccettata(sorgente);
    auto* nome = qobject_cast<nomeVar*>(oggettoInPunto(punto));
    if (!funzione)
        return;
    // Off the first name, a graph that plots a function takes another one beside it.
    if (nome != m_nomeFunzione && m_nomeFunzione && m_nomeFunzione->PTFormula()) {
        const QString rifiuto = aggiungiCurva(funzione);
        if (!rifiuto.isEmpty() && owner())
            owner()->segnalaErroreCalcolo(rifiuto);
        return;
    }
    // Before a function is plotted, only a drop on a name links it.
    if (!nome)
        return;
    if (owner())
        owner()->segnalaModificaUtente();
    nome->collega(this, funzione);
    auto* riferita = qobject_cast<formula*>(nome->PTFormula());
    insiemeCalcolato* insieme = riferita ? riferita->gruppo() : nullptr;
    // setGruppo is used only when the graph is not yet a member of the set. When it already is, or
    // the formula has no set (null), the set is stored directly.
    if (insieme && insieme->indiceMembro(this) < 0)
        setGruppo(insieme);
    else
        impostaGruppoGrezzo(insieme);
    // The set the graph now belongs to must rebuild its relations and recalculate it.
    segnaModifica(this, tutteLeModifiche);
    // The plot follows whatever the first name now links.
    if (TRisultatoGrafico* plot = diagramma())
        plot->setRifFunzione(m_nomeFunzione ? m_nomeFunzione->PTFormula() : nullptr);
}
