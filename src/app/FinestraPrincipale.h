#pragma once

#include <QMainWindow>
#include <memory>

class AzioniStandard;
class DialoghiUtente;
class QAction;
class QScrollArea;
class TInputForm;
class TPannelloEsterno;
class TPopUpMenu_1;
class TServizioFile;
class TdbgForm;
class TvskTaskBar;
class VistaPagina;

// The program's one document window: menus, the tool bar of the standard actions, the object
// bar, the scrolling page and the status line. It owns the page and the file service and
// carries out the service's events on the page. Constructing it is the start-up: the debug
// window (hidden), a new document, the properties dialog (hidden).
class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraPrincipale(QWidget* parent = nullptr);
    ~FinestraPrincipale() override;

    TPannelloEsterno* pagina() const { return m_pagina.get(); }
    VistaPagina* vista() const { return m_vista; }
    TServizioFile* servizioFile() const { return m_servizio; }
    AzioniStandard* azioni() const { return m_azioni; }
    TvskTaskBar* barraOggetti() const { return m_barra; }
    TPopUpMenu_1* menuContestuale() const { return m_menu; }
    TdbgForm* finestraDebug() const { return m_debug; }
    QAction* voceFinestraDebug() const { return m_voceDebug; }
    TInputForm* dialogoProprieta() const { return m_dialogoProprieta; }

    // Questions, file dialogs and error messages go here from now on (the window's own Qt
    // dialogs until then).
    void impostaDialoghi(DialoghiUtente* dialoghi);

    // The About box's text.
    static QString testoAbout();

protected:
    // Closing the window is exiting the program: the backup copy, then the unsaved-changes
    // question; the window stays open when the user wanted to save and saving failed.
    void closeEvent(QCloseEvent* evento) override;

private:
    void creaMenu();
    void creaBarraStrumenti();
    QWidget* creaAreaCentrale();
    void collegaServizio();
    void mostraAbout();

    std::unique_ptr<TPannelloEsterno> m_pagina;
    std::unique_ptr<DialoghiUtente> m_dialoghiQt;
    TServizioFile* m_servizio;
    AzioniStandard* m_azioni;
    VistaPagina* m_vista = nullptr;
    QScrollArea* m_scorrimento = nullptr;
    TvskTaskBar* m_barra = nullptr;
    TPopUpMenu_1* m_menu = nullptr;
    TdbgForm* m_debug = nullptr;
    QAction* m_voceDebug = nullptr;
    TInputForm* m_dialogoProprieta = nullptr;
};
