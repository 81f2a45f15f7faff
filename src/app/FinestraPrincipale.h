#pragma once

#include <QMainWindow>
#include <memory>

class AzioniStandard;
class DocumentiRecenti;
class StoriaDocumento;
class DialoghiUtente;
class QAction;
class QMenu;
class QMenuBar;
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
    StoriaDocumento* storia() const { return m_storia; }
    DocumentiRecenti* documentiRecenti() const { return m_recenti; }
    QMenu* menuModifica() const { return m_menuModifica; }
    QMenu* menuEsempi() const { return m_menuEsempi; }
    QAction* azioneAnnulla() const { return m_annulla; }
    QAction* azioneRipeti() const { return m_ripeti; }
    QAction* azioneTaglia() const { return m_taglia; }
    QAction* azioneCopia() const { return m_copia; }
    QAction* azioneIncolla() const { return m_incolla; }
    QAction* azioneElimina() const { return m_elimina; }

    // Undoes or redoes one step; the unsaved-changes flag follows the saved state.
    void annulla();
    void ripeti();
    // Opens a document named from outside the program (the command line): a file that
    // cannot be read gives the usual message and leaves the empty document.
    bool apriFile(const QString& file);
    // Opens a worked example as a read-only copy: saving it asks for a new name.
    bool apriEsempio(const QString& percorso);

    // The two lines an empty new page shows until its first edit.
    static QStringList suggerimentoPaginaVuota();

    // Large enough for the sheet's width at 100 % with its margins, within the screen.
    QSize dimensioneIniziale() const;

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
    void creaMenuModifica(QMenuBar* barra);
    void creaMenuEsempi(QMenu* file);
    void aggiornaAzioniStoria();
    void eliminaSelezione();
    void ripristinaGeometria();
    void salvaGeometria();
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
    StoriaDocumento* m_storia = nullptr;
    DocumentiRecenti* m_recenti = nullptr;
    // The plot readout the status line shows, to tell it from a message shown since.
    QString m_ultimaLettura;
    QMenu* m_menuModifica = nullptr;
    QMenu* m_menuEsempi = nullptr;
    QAction* m_annulla = nullptr;
    QAction* m_ripeti = nullptr;
    QAction* m_taglia = nullptr;
    QAction* m_copia = nullptr;
    QAction* m_incolla = nullptr;
    QAction* m_elimina = nullptr;
};
