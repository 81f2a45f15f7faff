#include "model/insiemeCalcolato.h"

#include "model/CodiciComando.h"
#include "model/EchoDebug.h"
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

void insiemeCalcolato::inserisciComandi()
{
    if (!owner())
        return;
    for (int c : { Comando::NuovaFormula, Comando::NuovaLeggeMoto, Comando::NuovoGrafico, Comando::NuovoBloccoFunzioni,
                   Comando::NuovaProvaComp })
        owner()->barraOggetti().aggiungiComando(c, this);
}

void insiemeCalcolato::inserisciFigliStd()
{
    Testo::creaTesto(owner(), titolo, this)->SetStile(tabellaStili::voce(Stile::TitoloLiv3));
}

bool insiemeCalcolato::eseguiComando(int comando, Componente* oggetto)
{
    echoDebug(this, QStringLiteral("comandi "), QString::number(comando));
    static const struct {
        int comando;
        const char* classe;
    } nuoviMembri[] = {
        { Comando::NuovaFormula, "formula" },    { Comando::NuovaLeggeMoto, "TleggeMoto" },
        { Comando::NuovoGrafico, "grafico" },    { Comando::NuovaCamma, "TCamma" },
        { Comando::NuovoBloccoFunzioni, "TFBlocchi" }, { Comando::NuovaProvaComp, "provaComp" },
    };
    for (const auto& voce : nuoviMembri) {
        if (voce.comando != comando)
            continue;
        if (owner())
            owner()->segnalaModificaUtente();
        auto* nuovo = qobject_cast<VeskPanel*>(RegistroClassi::crea(QString::fromLatin1(voce.classe), owner()));
        if (!nuovo)
            return false;
        nuovo->inizializza(padre(), this);
        return true;
    }
    return VeskPanel::eseguiComando(comando, oggetto);
}

bool insiemeCalcolato::trascinaSopra(Componente* sorgente, QPoint)
{
    auto* pannello = qobject_cast<VeskPanel*>(sorgente);
    if (!pannello || pannello == this || indiceMembro(pannello) >= 0)
        return false;
    if (RegistroClassi::eDiClasse(pannello, QStringLiteral("EquazioneOutput")))
        return false;
    return RegistroClassi::eDiClasse(pannello, QStringLiteral("formula"))
        || RegistroClassi::eDiClasse(pannello, QStringLiteral("EquazioneComposta"));
}

void insiemeCalcolato::rilascia(Componente* sorgente, QPoint punto)
{
    if (trascinaSopra(sorgente, punto))
        aggiungiMembro(qobject_cast<VeskPanel*>(sorgente));
}

int insiemeCalcolato::indiceMembro(const VeskPanel* p) const
{
    if (!m_entrati.contains(p))
        return -1;
    for (int i = 0; i < m_membri.size(); ++i) {
        if (m_membri.at(i).data() == p)
            return i;
    }
    return -1;
}

void insiemeCalcolato::inserisciMembro(int pos, VeskPanel* pannello)
{
    const int attuale = indiceMembro(pannello);
    if (attuale >= 0)
        m_membri.removeAt(attuale);
    if (pos < m_membri.size())
        m_membri.insert(pos, pannello);
    else
        m_membri.append(pannello);
    m_entrati.insert(pannello);
    pannello->impostaGruppoGrezzo(this);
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
    if (!RegistroClassi::eDiClasse(pannello, QStringLiteral("EquazioneComposta")))
        return;
    const auto interni = pannello->figli();
    for (Componente* c : interni) {
        if (RegistroClassi::eDiClasse(c, QStringLiteral("formula")))
            inserisciMembro(numeroMembri() + 1, qobject_cast<VeskPanel*>(c));
    }
}

void insiemeCalcolato::ricostruisciDescrizioni()
{
    const int righe = numeraRighe();
    while (numeroFigli() > righe)
        delete figli().last();
}

int insiemeCalcolato::numeraRighe()
{
    // One line per named member, in member order, after the heading. Lines that are already
    // in place are kept and renumbered instead of being made anew.
    int k = 1;
    for (int i = 0; i < m_membri.size(); ++i) {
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
    return k;
}

bool insiemeCalcolato::nomeInUso(const QString& nome, const QString& indice, const VeskPanel* escluso) const
{
    for (const QPointer<VeskPanel>& m : m_membri) {
        if (!m || m.data() == escluso)
            continue;
        auto* n = qobject_cast<TNome*>(m->nome());
        if (n && n->nome() == nome && n->indice() == indice)
            return true;
    }
    return false;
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
    auto* risultato = dynamic_cast<RisultatoAggiornabile*>(membro->GetOBJrisultato());
    if (!risultato)
        return;
    // A calculation error must not end the paint: the member shows "err", the others go on,
    // and the page reports the message once.
    try {
        risultato->aggiornaRisultato();
    } catch (const std::exception& errore) {  // ErroreCalcolo among them
        membro->impostaCacheNulla();
        risultato->mostraValore(Valore::null());
        if (owner())
            owner()->segnalaErroreCalcolo(QString::fromUtf8(errore.what()));
    }
}

void insiemeCalcolato::dimenticaMembro(VeskPanel* pannello)
{
    const int i = indiceMembro(pannello);
    if (i >= 0)
        m_membri.removeAt(i);
}

void insiemeCalcolato::ripristinaMembri(const QList<VeskPanel*>& membri)
{
    m_membri.clear();
    for (VeskPanel* m : membri) {
        if (!m)
            continue;
        m_membri.append(m);
        m->impostaGruppoGrezzo(this);
    }
    numeraRighe();
}

void insiemeCalcolato::collocaMembro(int pos, VeskPanel* pannello)
{
    if (!pannello)
        return;
    const int attuale = indiceMembro(pannello);
    if (attuale >= 0)
        m_membri.removeAt(attuale);
    m_membri.insert(qBound(0, pos, int(m_membri.size())), pannello);
    pannello->impostaGruppoGrezzo(this);
}
