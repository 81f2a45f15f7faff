#include "model/insiemeCalcolato.h"

#include "model/CatalogoPannelli.h"
#include "model/EchoDebug.h"
#include "model/IndiceSimboli.h"
#include "model/RegistroClassi.h"
#include "model/RisultatoAggiornabile.h"
#include "model/SegnaModifica.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

#include <exception>

const QString insiemeCalcolato::titolo = QStringLiteral("    elenco dei simboli utilizzati");

insiemeCalcolato::insiemeCalcolato(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    SetStile(tabellaStili::voce(Stile::VertCentrGiustSin));
}

int insiemeCalcolato::margineInterno() const
{
    const int scala = owner() ? owner()->scalaX() : 100;
    // Two pixels for the outline and the italic letters that lean past their advance.
    return 2 + 2 * scala / 100;
}

void insiemeCalcolato::inserisciComandi()
{
    if (!owner())
        return;
    for (const TipoPannello& tipo : CatalogoPannelli::nellaBarraInsieme())
        owner()->barraOggetti().aggiungiComando(tipo.comando, this);
}

void insiemeCalcolato::inserisciFigliStd()
{
    Testo::creaTesto(owner(), titolo, this)->SetStile(tabellaStili::voce(Stile::TitoloLiv3));
}

bool insiemeCalcolato::eseguiComando(int comando, Componente* oggetto)
{
    echoDebug(this, QStringLiteral("comandi "), QString::number(comando));
    if (const TipoPannello* tipo = CatalogoPannelli::perComando(comando)) {
        if (owner())
            owner()->segnalaModificaUtente();
        Componente* creato = RegistroClassi::crea(tipo->classe, owner());
        auto* nuovo = qobject_cast<VeskPanel*>(creato);
        if (!nuovo) {
            delete creato;
            return false;
        }
        nuovo->inizializza(padre(), this);
        return true;
    }
    righeDaRifareDa(0);
    return VeskPanel::eseguiComando(comando, oggetto);
}

void insiemeCalcolato::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    righeDaRifareDa(0);
    VeskPanel::testoModificato(oggetto, testo);
}

void insiemeCalcolato::cancella(Componente* oggetto)
{
    righeDaRifareDa(0);
    VeskPanel::cancella(oggetto);
}

bool insiemeCalcolato::incolla(Componente* oggetto)
{
    righeDaRifareDa(0);
    return VeskPanel::incolla(oggetto);
}

bool insiemeCalcolato::trascinaSopra(Componente* sorgente, QPoint)
{
    auto* pannello = qobject_cast<VeskPanel*>(sorgente);
    if (!pannello || pannello == this || indiceMembro(pannello) >= 0)
        return false;
    return pannello->entraInInsieme();
}

void insiemeCalcolato::rilascia(Componente* sorgente, QPoint punto)
{
    if (trascinaSopra(sorgente, punto))
        aggiungiMembro(qobject_cast<VeskPanel*>(sorgente));
}

int insiemeCalcolato::indiceMembro(const VeskPanel* p) const
{
    if (!m_presenze.contains(p))
        return -1;
    for (int i = 0; i < m_membri.size(); ++i) {
        if (m_membri.at(i).data() == p)
            return i;
    }
    return -1;
}

void insiemeCalcolato::inserisciMembro(int pos, VeskPanel* pannello)
{
    if (!pannello)
        return;
    collocaMembro(pos, pannello);
    // A panel made outside any set was never recalculated: its relations and result are
    // due now that a set recalculates it.
    segnaModifica(pannello, tutteLeModifiche);

    auto* nome = qobject_cast<TNome*>(pannello->nome());
    if (!nome)
        return;
    nome->impostaNome(nome->nome(), nome->indice());
    // Lines left over from earlier calls stay where they are.
    numeraRighe();
}

void insiemeCalcolato::aggiungiMembro(VeskPanel* pannello)
{
    if (!pannello)
        return;
    inserisciMembro(numeroMembri() + 1, pannello);
    const QList<VeskPanel*> interni = pannello->membriInterni();
    for (VeskPanel* interno : interni)
        inserisciMembro(numeroMembri() + 1, interno);
}

void insiemeCalcolato::ricostruisciDescrizioni()
{
    const int righe = numeraRighe();
    while (numeroFigli() > righe)
        delete figli().last();
}

void insiemeCalcolato::rinumeraRighe()
{
    righeDaRifareDa(0);
    numeraRighe();
}

int insiemeCalcolato::numeraRighe()
{
    const int membri = int(m_membri.size());
    int inizio = qMin(m_righeValide, membri);
    m_primaRiga.resize(membri + 1);
    // The lines before inizio were right at the last call and nothing they show has changed
    // since; should one have gone all the same, every line is checked again.
    if (inizio > 0 && numeroFigli() < m_primaRiga.at(inizio))
        inizio = 0;
    int k = inizio > 0 ? m_primaRiga.at(inizio) : 1;

    // One line per named member, in member order, after the heading. Lines that are already
    // in place are kept and renumbered instead of being made anew.
    for (int i = inizio; i < membri; ++i) {
        m_primaRiga[i] = k;
        auto* nome = m_membri.at(i) ? qobject_cast<TNome*>(m_membri.at(i)->nome()) : nullptr;
        if (!nome || nome->vuoto())
            continue;
        auto* riga = qobject_cast<TDescrizione*>(figlio(k));
        if (!riga || !riga->completa()) {
            while (numeroFigli() > k)
                delete figli().last();
            riga = veskOBJ::creaFiglio<TDescrizione>(owner(), this);
        }
        riga->setIndiceOggetto(i);
        ++k;
    }
    m_primaRiga[membri] = k;
    // While a document is read the lines only take their index and show nothing yet.
    m_righeValide = inCaricamento() ? inizio : membri;
    return k;
}

bool insiemeCalcolato::nomeInUso(const QString& nome, const QString& indice, const VeskPanel* escluso) const
{
    if (!nome.isEmpty() || !indice.isEmpty()) {
        return IndiceSimboli::qualchePannelloCon(nome, indice, [this, escluso](VeskPanel* p) {
            return p != escluso && m_presenze.contains(p);
        });
    }
    // Symbols without a name are not indexed; asking for one is rare enough for a walk.
    for (const QPointer<VeskPanel>& m : m_membri) {
        auto* n = m && m.data() != escluso ? qobject_cast<TNome*>(m->nome()) : nullptr;
        if (n && n->vuoto())
            return true;
    }
    return false;
}

void insiemeCalcolato::entra(VeskPanel* pannello)
{
    ++m_presenze[pannello];
    IndiceSimboli::elencatoIn(pannello, this);
}

void insiemeCalcolato::esce(const VeskPanel* pannello)
{
    auto it = m_presenze.find(pannello);
    if (it != m_presenze.end() && --it.value() <= 0)
        m_presenze.erase(it);
}

void insiemeCalcolato::membroCambiato(const VeskPanel* pannello)
{
    const int presenze = m_presenze.value(pannello);
    // Nothing to lower when no line counts as done (a set being read, for one).
    if (presenze == 0 || m_righeValide == 0)
        return;
    // The member that changes is mostly the one just added: search from the end.
    int posizione = -1;
    if (presenze == 1) {
        for (int i = int(m_membri.size()) - 1; i >= 0 && posizione < 0; --i) {
            if (m_membri.at(i).data() == pannello)
                posizione = i;
        }
    } else {
        posizione = indiceMembro(pannello);
    }
    if (posizione >= 0)
        righeDaRifareDa(posizione);
}

void insiemeCalcolato::pannelloCambiato(const VeskPanel* pannello)
{
    for (insiemeCalcolato* insieme : IndiceSimboli::insiemiDi(pannello))
        insieme->membroCambiato(pannello);
}

void insiemeCalcolato::pannelloDistrutto(const VeskPanel* pannello)
{
    // A panel that moved to another set is still listed by the sets it left. Its place goes
    // too: an empty place would shift every position after it, which the history records
    // and puts back by name.
    for (insiemeCalcolato* insieme : IndiceSimboli::insiemiDi(pannello)) {
        insieme->membroCambiato(pannello);
        insieme->dimenticaMembro(pannello);
        insieme->m_presenze.remove(pannello);
    }
}

void insiemeCalcolato::simboloCambiato(const TNome* simbolo)
{
    for (VeskPanel* pannello : IndiceSimboli::pannelliCon(simbolo))
        pannelloCambiato(pannello);
}

void insiemeCalcolato::ricalcola()
{
    const QList<QPointer<VeskPanel>> membri = m_membri;
    if (haModifica(relazioniDaAggiornare)) {
        echoDebug(this, QStringLiteral("insiemeCalcolato "), QStringLiteral("ricalcolato primo/dopo"));
        for (const QPointer<VeskPanel>& m : membri) {
            if (m)
                m->svuotaRelazioni();
        }
        for (const QPointer<VeskPanel>& m : membri) {
            if (!m)
                continue;
            m->aggiornaRelazioni();
            m->togliModifiche(relazioniDaAggiornare);
        }
        togliModifiche(relazioniDaAggiornare);
        RaccoltaParametri raccolta;
        for (const QPointer<VeskPanel>& m : membri) {
            if (m)
                m->aggiornaParametri();
        }
    }
    if (haModifica(valoreDaRicalcolare)) {
        echoDebug(this, QStringLiteral("insiemeCalcolato "), QStringLiteral("ricalcolato valore"));
        for (const QPointer<VeskPanel>& m : membri) {
            if (!m)
                continue;
            aggiornaRisultatoDi(m);
            m->aggiornaEstremiParametri();
            m->togliModifiche(valoreDaRicalcolare);
        }
        togliModifiche(valoreDaRicalcolare);
    }
}

void insiemeCalcolato::aggiornaRisultatoDi(VeskPanel* membro)
{
    veskOBJ* mostra = membro->GetOBJrisultato();
    RisultatoAggiornabile* risultato = mostra ? mostra->risultatoAggiornabile() : nullptr;
    if (!risultato)
        return;
    // A calculation error must not end the paint: the member shows "err", the others go on,
    // and the page reports the message once.
    try {
        risultato->aggiornaRisultato();
    } catch (const std::exception& errore) {  // ErroreCalcolo among them
        membro->impostaCacheNulla();
        const QString messaggio = QString::fromUtf8(errore.what());
        risultato->mostraErrore(messaggio);
        if (owner())
            owner()->segnalaErroreCalcolo(messaggio);
    }
}

void insiemeCalcolato::dimenticaMembro(const VeskPanel* pannello)
{
    const int i = indiceMembro(pannello);
    if (i < 0)
        return;
    m_membri.removeAt(i);
    esce(pannello);
    righeDaRifareDa(i);
}

void insiemeCalcolato::ripristinaMembri(const QList<VeskPanel*>& membri)
{
    m_membri.clear();
    m_presenze.clear();
    for (VeskPanel* m : membri) {
        if (!m)
            continue;
        m_membri.append(m);
        entra(m);
        m->impostaGruppoGrezzo(this);
    }
    rinumeraRighe();
}

void insiemeCalcolato::collocaMembro(int pos, VeskPanel* pannello)
{
    elencaMembro(pos, pannello);
    if (pannello)
        pannello->impostaGruppoGrezzo(this);
}

void insiemeCalcolato::elencaMembro(int pos, VeskPanel* pannello)
{
    if (!pannello)
        return;
    dimenticaMembro(pannello);
    const int nuova = qBound(0, pos, int(m_membri.size()));
    m_membri.insert(nuova, pannello);
    entra(pannello);
    righeDaRifareDa(nuova);
}
