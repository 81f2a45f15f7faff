#include "graphics/grafico.h"

#include "formulas/formula.h"
#include "model/AlberoOperazioni.h"
#include "model/CodiciComando.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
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
    if (!nome || nome == m_nomeFunzione)
        return;
    if (m_nomeFunzione)
        sostituisci(m_nomeFunzione.data(), nome);
    m_nomeFunzione = nome;
}

void grafico::inserisciComandi()
{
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
    adattaFondo();
}

void grafico::Loaded()
{
    VeskPanel::Loaded();
    // A graph saved before any function was dropped on it asks for one again.
    if (m_nomeFunzione && !m_nomeFunzione->PTFormula() && m_nomeFunzione->nomeVuoto())
        m_nomeFunzione->impostaSegnaposto(segnaposto);
}

void grafico::adattaFondo()
{
    if (!m_fondo)
        return;
    const int scala = owner() ? owner()->scalaX() : 100;
    const int larghezzaDiagramma = m_risultato ? m_risultato->larghezza() : 0;
    // The plot's width is already at the page's scale; only the spacer's own 20 pixels scale.
    m_fondo->setDimensioni(larghezzaDiagramma + 20 * scala / 100, 10 * scala / 100);
}

void grafico::notificaModifica(Modifiche marchi)
{
    if ((marchi & (valoreDaRicalcolare | relazioniDaAggiornare)) && m_risultato)
        m_risultato->aggiungiModifiche(daRidisegnare);
    adattaFondo();
}

void grafico::aggiornaRelazioni()
{
    if (m_nomeFunzione)
        m_nomeFunzione->aggiornaRelazioni();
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
        const int n = plot->nMinPunti();
        plot->setNMinPunti(comando == Comando::RaddoppiaPunti ? n * 2 : n / 2);
        return true;
    }
    return VeskPanel::eseguiComando(comando, oggetto);
}

formula* grafico::funzioneAccettata(Componente* sorgente)
{
    auto* f = qobject_cast<formula*>(sorgente);
    return f && f->haParametri() ? f : nullptr;
}

bool grafico::trascinaSopra(Componente* sorgente, QPoint punto)
{
    if (TPannelloEsterno* pagina = owner())
        pagina->impostaOggettoPuntato(qobject_cast<nomeVar*>(oggettoInPunto(punto)));
    return funzioneAccettata(sorgente) != nullptr;
}

void grafico::rilascia(Componente* sorgente, QPoint punto)
{
    formula* funzione = funzioneAccettata(sorgente);
    auto* nome = qobject_cast<nomeVar*>(oggettoInPunto(punto));
    if (!funzione || !nome)
        return;
    if (owner())
        owner()->segnalaModificaUtente();
    nome->collega(this, funzione);
    auto* riferita = qobject_cast<formula*>(nome->PTFormula());
    insiemeCalcolato* insieme = riferita ? riferita->gruppo() : nullptr;
    if (insieme && insieme->indiceMembro(this) < 0)
        setGruppo(insieme);
    else
        impostaGruppoGrezzo(insieme);
    // The set the graph now belongs to must rebuild its relations and recalculate it.
    segnaModifica(this, tutteLeModifiche);
    if (TRisultatoGrafico* plot = diagramma())
        plot->setRifFunzione(m_nomeFunzione ? m_nomeFunzione->PTFormula() : nullptr);
}
