/*
 * Builds the page's context menu and carries out its entries. The menu acts on the panel and
 * target held in the page's menuContestuale state. The installed VistaPagina's event filter opens
 * it at once for keyboard requests and, through a queued call, on a right-button release over a
 * panel. apri refreshes which entries are enabled and inserts the export entries of the panel's
 * kind. Each fixed entry's tag, stored in its action data, reaches esegui, which reads the state
 * and calls eseguiComePasso. eseguiSullaSelezione first fills the state from the active object.
 * Entries that change the document run inside a PassoModifica and then flag a user change.
 */
#include "app/TPopUpMenu_1.h"

#include "app/DialoghiUtente.h"
#include "app/TInputForm.h"
#include "model/AlberoOperazioni.h"
#include "model/BarraComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/IncollaPannello.h"
#include "model/PassoModifica.h"
#include "model/RegistroClassi.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"
#include "view/VistaPagina.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace {

QAction* aggiungiVoce(QMenu* menu, const QString& testo, int tag)
{
    QAction* azione = menu->addAction(testo);
    // The tag in data() is how the triggered handler and voce() later recognise the entry.
    azione->setData(tag);
    return azione;
}

// A panel of the class with its standard children and an automatic name, outside any
// computed set; none when the class is unknown.
VeskPanel* creaPannello(const QMetaObject* classe, TPannelloEsterno* owner, Componente* padre)
{
    // Without an owner page nothing is created.
    if (!owner)
        return nullptr;
    Componente* creato = RegistroClassi::crea(classe, owner);
    auto* nuovo = qobject_cast<VeskPanel*>(creato);
    // The registry may give a component that is not a VeskPanel. It is deleted, so the caller gets
    // either a usable panel or nullptr.
    if (!nuovo) {
        delete creato;
        return nullptr;
    }
    nuovo->inizializza(padre, nullptr);
    return nuovo;
}

// The panel whose kind offers entries of its own: the clicked one or the nearest panel holding
// it (a click on a cam's output line is a click on the cam).
std::pair<VeskPanel*, const TipoPannello*> pannelloConVoci(VeskPanel* pannello)
{
    // Walks up through padre(), skipping ancestors that are not panels. The first panel whose kind
    // has export entries wins; reaching the top gives two nulls.
    for (Componente* c = pannello; c; c = c->padre()) {
        auto* p = qobject_cast<VeskPanel*>(c);
        const TipoPannello* tipo = p ? CatalogoPannelli::perClasse(p->metaObject()) : nullptr;
        if (tipo && !tipo->esportazioni.isEmpty())
            return { p, tipo };
    }
    return { nullptr, nullptr };
}

// The menu offers typing its target as text where the object bar offers it.
bool offreScritturaComeTesto(TPannelloEsterno* pagina)
{
    const Componente* bersaglio = pagina->menuContestuale().bersaglio.data();
    const QList<RComando>& comandi = pagina->barraOggetti().comandi();
    // With no target the answer is false even when the bar lists ScriviComeTesto commands.
    // Otherwise a command for exactly this object is needed.
    return bersaglio && std::any_of(comandi.begin(), comandi.end(), [bersaglio](const RComando& c) {
        return c.codice == Comando::ScriviComeTesto && c.oggetto == bersaglio;
    });
}

} // namespace

TPopUpMenu_1::TPopUpMenu_1(TPannelloEsterno* pagina, QWidget* finestra)
    : QObject(finestra)
    , m_pagina(pagina)
    , m_menu(new QMenu(finestra))
{
    m_menu->setObjectName(QStringLiteral("popUp_1"));
    aggiungiVoce(m_menu, QStringLiteral("Cu&t"), Taglia);
    aggiungiVoce(m_menu, QStringLiteral("&Copy"), Copia);
    aggiungiVoce(m_menu, QStringLiteral("&Paste"), Incolla);
    aggiungiVoce(m_menu, QStringLiteral("&Cancella"), Cancella);
    aggiungiVoce(m_menu, QStringLiteral("Scrivi come &testo…"), ScriviComeTesto);
    aggiungiVoce(m_menu, QStringLiteral("Elimina &pannello"), EliminaPannello);
    m_menu->addSeparator();
    QMenu* oggetti = m_menu->addMenu(QStringLiteral("&Oggetti"));
    // One submenu entry per kind the catalogue puts in menus. The kind's voceMenu becomes the tag
    // that the default case of eseguiComePasso looks up again.
    for (const TipoPannello& tipo : CatalogoPannelli::neiMenu())
        aggiungiVoce(oggetti, tipo.didascalia, tipo.voceMenu);
    m_menu->addSeparator();
    aggiungiVoce(m_menu, QStringLiteral("&Opzioni"), Opzioni);
    m_menu->addSeparator();
    QMenu* file = m_menu->addMenu(QStringLiteral("&File"));
    // Kept for their place in the menu; the main window's File menu does this work.
    aggiungiVoce(file, QStringLiteral("&salva"), Salva)->setEnabled(false);
    aggiungiVoce(file, QStringLiteral("&Richiama"), Richiama)->setEnabled(false);
    aggiungiVoce(m_menu, QStringLiteral("&Prova"), Prova);

    // findChildren searches recursively, so the actions of the Oggetti and File submenus are
    // connected too. Separators and the submenus' own actions, which have a menu(), are skipped.
    // Export entries added later are not found here and get their own connection.
    const auto tutte = m_menu->findChildren<QAction*>();
    for (QAction* azione : tutte) {
        if (!azione->isSeparator() && !azione->menu())
            connect(azione, &QAction::triggered, this, [this, azione] { esegui(azione->data().toInt()); });
    }
}

QAction* TPopUpMenu_1::voce(int tag) const
{
    // The same recursive action set, searched by tag; the first match or nullptr.
    const auto tutte = m_menu->findChildren<QAction*>();
    for (QAction* azione : tutte) {
        if (!azione->isSeparator() && !azione->menu() && azione->data().toInt() == tag)
            return azione;
    }
    return nullptr;
}

void TPopUpMenu_1::installaSu(VistaPagina* vista)
{
    // The filter is taken off the previous view first, so only one view opens the menu; a null
    // view just detaches.
    if (m_vista)
        m_vista->removeEventFilter(this);
    m_vista = vista;
    if (vista)
        vista->installEventFilter(this);
}

void TPopUpMenu_1::apri(const QPoint& posizioneGlobale)
{
    // No panel in the state means no menu at all.
    if (!m_pagina || !m_pagina->menuContestuale().pannello)
        return;
    // Enabled states are worked out again on every opening from the current panel and target.
    if (QAction* elimina = voce(EliminaPannello))
        elimina->setEnabled(pannelloEliminabile(m_pagina->menuContestuale().pannello));
    if (QAction* comeTesto = voce(ScriviComeTesto))
        comeTesto->setEnabled(offreScritturaComeTesto(m_pagina));
    aggiornaVociDelTipo(m_pagina->menuContestuale().pannello);
    m_menu->popup(posizioneGlobale);
}

void TPopUpMenu_1::aggiornaVociDelTipo(VeskPanel* pannello)
{
    // The export entries of the previous opening are deleted first so they never pile up; deleting
    // a QAction also removes it from the menu.
    qDeleteAll(m_vociDelTipo);
    m_vociDelTipo.clear();
    const auto [conVoci, tipo] = pannelloConVoci(pannello);
    if (!tipo)
        return;
    // After the panel's own entries, before the kinds of new panels.
    const QList<QAction*> tutte = m_menu->actions();
    // Example: with Cut at 0 and EliminaPannello at 5, dopo is 6, the separator, and the new
    // entries go just above it. A missing entry gives indexOf −1 and dopo 0, so prima stays null
    // and insertAction appends at the end.
    const qsizetype dopo = tutte.indexOf(voce(EliminaPannello)) + 1;
    QAction* prima = dopo > 0 && dopo < tutte.size() ? tutte.at(dopo) : nullptr;
    // Guarded pointer: an entry triggered after its panel was destroyed does nothing. The index i
    // picks the export from the kind's list.
    QPointer<VeskPanel> bersaglio(conVoci);
    for (int i = 0; i < tipo->esportazioni.size(); ++i) {
        auto* azione = new QAction(tipo->esportazioni.at(i).didascalia, m_menu);
        m_menu->insertAction(prima, azione);
        connect(azione, &QAction::triggered, this, [this, bersaglio, i] {
            if (bersaglio)
                esporta(bersaglio, i);
        });
        m_vociDelTipo.append(azione);
    }
}

void TPopUpMenu_1::esporta(VeskPanel* pannello, int i)
{
    // The kind is looked up again from the panel, so an index outside its list, or no dialogs set,
    // returns without doing anything.
    const auto [conVoci, tipo] = pannelloConVoci(pannello);
    if (!tipo || i < 0 || i >= tipo->esportazioni.size() || !m_dialoghi)
        return;
    pannello = conVoci;
    // The dialog runs an event loop: the panel may be gone when it returns.
    const EsportazionePannello esportazione = tipo->esportazioni.at(i);
    QPointer<VeskPanel> sorvegliato(pannello);
    int filtro = 0;
    // filtro receives the file filter the user picked; an empty path means the user cancelled.
    const QString percorso = m_dialoghi->scegliFileDaEsportare(esportazione.filtri, &filtro);
    if (percorso.isEmpty() || !sorvegliato)
        return;
    const QString errore = esportazione.esporta(sorvegliato, percorso, filtro);
    // A non-empty string from esporta is the error message to show.
    if (!errore.isEmpty())
        m_dialoghi->mostraErrore(errore);
}

bool TPopUpMenu_1::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Events of any other object pass through untouched.
    if (oggetto != m_vista)
        return false;
    if (evento->type() == QEvent::ContextMenu) {
        auto* richiesta = static_cast<QContextMenuEvent*>(evento);
        // From the mouse the menu opens on release, after the panel picked the target.
        if (richiesta->reason() != QContextMenuEvent::Mouse)
            apri(richiesta->globalPos());
        // Every context-menu event from the view is consumed. A mouse request opens nothing here,
        // because the release handled below does that.
        return true;
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        auto* vista = qobject_cast<VistaPagina*>(oggetto);
        // Only a right-button release over a panel opens the menu.
        if (mouse->button() == Qt::RightButton && vista && vista->pannelloInPunto(mouse->position().toPoint())) {
            const QPoint dove = mouse->globalPosition().toPoint();
            // The filter returns false, so the view still handles the release itself first. The
            // queued call opens the menu after that, once the target has been picked.
            QMetaObject::invokeMethod(this, [this, dove] { apri(dove); }, Qt::QueuedConnection);
        }
    }
    return false;
}

void TPopUpMenu_1::esegui(int tag)
{
    if (!m_pagina)
        return;
    StatoMenuContestuale& stato = m_pagina->menuContestuale();
    // A destroyed panel leaves the guarded pointer null, and the entry then does nothing. A null
    // target is allowed and passed on.
    VeskPanel* pannello = stato.pannello.data();
    if (!pannello)
        return;
    Componente* bersaglio = stato.bersaglio.data();
    eseguiComePasso(tag, pannello, bersaglio);
}

void TPopUpMenu_1::eseguiSullaSelezione(int tag)
{
    if (!m_pagina)
        return;
    Componente* attivo = m_pagina->oggettoAttivo();
    // Paste with nothing active pastes a panel at the end of the page instead of into one.
    if (!attivo && tag == Incolla) {
        incollaPannelloInFondo();
        return;
    }
    StatoMenuContestuale& stato = m_pagina->menuContestuale();
    // For an object inside a panel, the container becomes the panel and the object the target.
    // Anything else is taken as a panel, or null if it is not one, with no target.
    if (auto* oggetto = qobject_cast<veskOBJ*>(attivo)) {
        stato.pannello = oggetto->contenitore();
        stato.bersaglio = oggetto;
    } else {
        stato.pannello = qobject_cast<VeskPanel*>(attivo);
        stato.bersaglio = nullptr;
    }
    esegui(tag);
}

void TPopUpMenu_1::eseguiComePasso(int tag, VeskPanel* pannello, Componente* bersaglio)
{
    StatoMenuContestuale& stato = m_pagina->menuContestuale();
    // Copying changes nothing, so it makes no step and flags no change.
    if (tag == Copia) {
        pannello->copia(bersaglio);
        return;
    }
    if (tag == Opzioni) {
        modificaSimbolo(pannello);
        return;
    }
    // Opening the box changes nothing; Return makes the step.
    if (tag == ScriviComeTesto) {
        pannello->eseguiComando(Comando::ScriviComeTesto, bersaglio);
        return;
    }
    QAction* azione = voce(tag);
    // The step is named after the entry's text without the accelerator marker: "Cu&t" becomes
    // "Cut". Each case below calls tocca on what it changes before changing it.
    PassoModifica passo(m_pagina, azione ? azione->text().remove(u'&') : QString());
    switch (tag) {
    case Taglia:
        passo.tocca(bersaglio);
        pannello->taglia(bersaglio);
        // The target is cleared from the state so that a later entry does not act on what was just
        // removed.
        stato.bersaglio = nullptr;
        break;
    case Incolla:
        // Nothing pasted, nothing changed: the document keeps no unsaved changes for it.
        if (!bersaglio) {
            toccaGliInsiemi(passo);
            if (!incollaPannello(m_pagina, pannello))
                return;
            break;
        }
        passo.tocca(bersaglio);
        if (!pannello->incolla(bersaglio))
            return;
        break;
    case Cancella:
        passo.tocca(bersaglio);
        pannello->cancella(bersaglio);
        stato.bersaglio = nullptr;
        break;
    case EliminaPannello:
        // Checked again here because eseguiSullaSelezione reaches this point without apri having
        // disabled the entry.
        if (!pannelloEliminabile(pannello))
            return;
        passo.tocca(pannello, Portata::pannello | Portata::dipendenti | Portata::insieme | Portata::riferimenti);
        // The state is emptied before deletion, so it refers to nothing once the panel is gone.
        stato = StatoMenuContestuale {};
        eliminaPannello(pannello);
        break;
    case Prova:
        // The trial compound: the panel a computed set makes on the same command.
        if (const TipoPannello* prova = CatalogoPannelli::perComando(Comando::NuovaProvaComp))
            creaPannello(prova->classe, pannello->owner(), pannello->padre());
        break;
    default: {
        // Any other tag is taken as a kind's menu entry. An unknown tag returns before a change is
        // flagged.
        const TipoPannello* tipo = CatalogoPannelli::perVoceMenu(tag);
        if (!tipo)
            return;
        creaPannello(tipo->classe, pannello->owner(), pannello->padre());
        break;
    }
    }
    // Everything above changed the document: the user must be asked before it is lost.
    m_pagina->segnalaModificaUtente();
}

void TPopUpMenu_1::toccaGliInsiemi(PassoModifica& passo)
{
    // A pasted panel joins a set, and the copy read meets the set it was copied from.
    for (Controllo* c : m_pagina->controlli()) {
        if (auto* insieme = qobject_cast<insiemeCalcolato*>(c))
            passo.tocca(insieme, Portata::pannello | Portata::insieme);
    }
}

void TPopUpMenu_1::incollaPannelloInFondo()
{
    QAction* azione = voce(Incolla);
    PassoModifica passo(m_pagina, azione ? azione->text().remove(u'&') : QString());
    toccaGliInsiemi(passo);
    // A null panel pastes at the end of the page. A change is flagged only when something was
    // pasted.
    if (incollaPannello(m_pagina, nullptr))
        m_pagina->segnalaModificaUtente();
}

VeskPanel* TPopUpMenu_1::creaPannelloAccanto(const QString& classe, VeskPanel* accanto)
{
    // The new panel needs a neighbour to take its owner and parent from; the class is found by
    // name in the registry.
    if (!accanto)
        return nullptr;
    return creaPannello(RegistroClassi::metaOggetto(classe), accanto->owner(), accanto->padre());
}

VeskPanel* TPopUpMenu_1::creaInFondoAllaPagina(int tag)
{
    const TipoPannello* tipo = CatalogoPannelli::perVoceMenu(tag);
    if (!m_pagina || !tipo)
        return nullptr;
    PassoModifica passo(m_pagina, QString(tipo->didascalia).remove(u'&'));
    // The page is both owner and parent, so the panel goes at the page's top level. The step is
    // named after the kind's caption without the & marker.
    VeskPanel* nuovo = creaPannello(tipo->classe, m_pagina.data(), m_pagina.data());
    if (nuovo)
        m_pagina->segnalaModificaUtente();
    return nuovo;
}

void TPopUpMenu_1::modificaSimbolo(VeskPanel* pannello)
{
    // Editing needs the panel's set, a TNome symbol and the dialog; without any of them nothing
    // happens.
    insiemeCalcolato* insieme = pannello->gruppo();
    auto* simbolo = qobject_cast<TNome*>(pannello->nome());
    if (!insieme || !simbolo || !m_dialogo)
        return;
    // The panel's place in the set is read before editing, so it can be inserted there again
    // afterwards.
    const int posizione = insieme->indiceMembro(pannello);
    m_dialogo->intestazione = QStringLiteral("descrizione variabile");
    m_dialogo->nome = simbolo->nome();
    m_dialogo->indice = simbolo->indice();
    m_dialogo->descrizione = pannello->descrizione();

    QPointer<VeskPanel> sorvegliato(pannello);
    QPointer<TNome> simboloSorvegliato(simbolo);
    QPointer<insiemeCalcolato> insiemeSorvegliato(insieme);
    const int esito = m_dialogo->exec();
    // The dialog ran an event loop: the panel may be gone by now.
    if (esito != QDialog::Accepted || !sorvegliato || !simboloSorvegliato || !insiemeSorvegliato || !m_dialogo)
        return;
    // The step is opened only after OK, so a cancelled dialog records nothing and flags no change.
    PassoModifica passo(m_pagina, QStringLiteral("descrizione variabile"));
    passo.tocca(pannello, Portata::pannello | Portata::dipendenti | Portata::insieme);
    simbolo->setNome(m_dialogo->nome);
    pannello->setDescrizione(m_dialogo->descrizione);
    simbolo->setIndice(m_dialogo->indice);
    // Names are refreshed for every member of the set, not only for the edited panel.
    for (int i = 0; i < insieme->numeroMembri(); ++i) {
        if (VeskPanel* membro = insieme->membro(i))
            membro->aggiornaNomi();
    }
    // A negative position from indiceMembro skips reinsertion, and only the descriptions are
    // rebuilt.
    if (posizione >= 0)
        insieme->inserisciMembro(posizione, pannello);
    else
        insieme->ricostruisciDescrizioni();
    if (m_pagina)
        m_pagina->segnalaModificaUtente();
}
