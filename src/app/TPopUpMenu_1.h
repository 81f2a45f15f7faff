#pragma once

#include "app/TInputForm.h"
#include "model/CodiciComando.h"

#include <QList>
#include <QObject>
#include <QPointer>

class Componente;
class DialoghiUtente;
class PassoModifica;
class QAction;
class QMenu;
class QWidget;
class TPannelloEsterno;
class VeskPanel;
class VistaPagina;

// The one context menu of the worksheet: clipboard commands, deletion, new panels and the
// symbol dialog, applied to the panel and the object the page's menu state names (set by
// the panels' mouse handlers).
class TPopUpMenu_1 : public QObject {
    Q_OBJECT
public:
    // The entries' tags.
    enum Voce {
        Taglia = 1, Copia = 2, Incolla = 3, Cancella = 4, EliminaPannello = 5, ScriviComeTesto = 6,
        NuovoInsieme = VoceMenuOggetti::NuovoInsieme, NuovaEquazione = VoceMenuOggetti::NuovaEquazione,
        NuovoGrafico = VoceMenuOggetti::NuovoGrafico, NuovaLeggeDiMoto = VoceMenuOggetti::NuovaLeggeDiMoto,
        NuovaCamma = VoceMenuOggetti::NuovaCamma, NuovoDisegno = VoceMenuOggetti::NuovoDisegno,
        Opzioni = 30, Salva = 21, Richiama = 22, Prova = 100,
    };

    // The menu belongs to finestra.
    TPopUpMenu_1(TPannelloEsterno* pagina, QWidget* finestra);

    QMenu* menu() const { return m_menu; }
    QAction* voce(int tag) const;
    void impostaDialogoProprieta(TInputForm* dialogo) { m_dialogo = dialogo; }
    // Where the entries of a panel's kind ask for a file and show what went wrong.
    void impostaDialoghi(DialoghiUtente* dialoghi) { m_dialoghi = dialoghi; }

    // The entries the menu's panel's kind adds (an export), in the order of its registration,
    // for the panel clicked or the nearest one holding it that has some; up to date after apri.
    const QList<QAction*>& vociDelTipo() const { return m_vociDelTipo; }
    // The kind's export number i on the panel: the file asked for, then written.
    void esporta(VeskPanel* pannello, int i);

    // Opens the menu when the right button is released over a panel of the view, once the
    // panel has seen the release and chosen the menu's target.
    void installaSu(VistaPagina* vista);
    void apri(const QPoint& posizioneGlobale);

    // Carries out the entry with this tag on the menu's panel and target.
    void esegui(int tag);
    // The same on the selection: its panel and, when an object is selected, that object.
    void eseguiSullaSelezione(int tag);

    // A panel of the class beside `accanto` (same padre), outside any computed set, with its
    // standard children and an automatic name; none when the class is unknown.
    static VeskPanel* creaPannelloAccanto(const QString& classe, VeskPanel* accanto);

    // Makes the panel of a creation entry at the end of the page, as one step of the editing
    // history: what the menu bar offers, where no panel was clicked. None for another tag.
    VeskPanel* creaInFondoAllaPagina(int tag);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void modificaSimbolo(VeskPanel* pannello);
    // The entries of the panel's kind in place of the previous panel's.
    void aggiornaVociDelTipo(VeskPanel* pannello);
    // Runs the entry as one step of the editing history.
    void eseguiComePasso(int tag, VeskPanel* pannello, Componente* bersaglio);
    // Ctrl+V with nothing selected: the panel on the clipboard goes to the end of the page.
    void incollaPannelloInFondo();
    void toccaGliInsiemi(PassoModifica& passo);

    QPointer<TPannelloEsterno> m_pagina;
    QMenu* m_menu;
    // Held as a plain object: events still reach the filter while the view is being destroyed,
    // when it is no longer a VistaPagina.
    QPointer<QObject> m_vista;
    QPointer<TInputForm> m_dialogo;
    DialoghiUtente* m_dialoghi = nullptr;
    QList<QAction*> m_vociDelTipo;
};
