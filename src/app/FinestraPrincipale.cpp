/*
 * Builds the main window around a single page object: menus, tool bar, a task bar above a scroll
 * area holding the page view, and a file service. The service carries new, open, save, print and
 * zoom out through the callbacks set in collegaServizio. The constructor's order matters: the
 * actions need the service, the context menu needs the view made by creaAreaCentrale, and
 * m_servizio->nuovo() runs only after the callbacks and connections exist. The document history
 * empties itself when the service replaces the document and marks its clean point on save. Undo
 * and redo feed the modified flag back from that clean point. Window geometry is kept in QSettings
 * between sessions.
 */
#include "app/FinestraPrincipale.h"

#include "app/AzioniStandard.h"
#include "app/DialoghiUtente.h"
#include "app/DocumentiRecenti.h"
#include "app/Esempi.h"
#include "app/FileDocumento.h"
#include "app/Programma.h"
#include "model/CatalogoPannelli.h"
#include "model/ScalaPagina.h"
#include "model/DisegnoPagina.h"
#include "app/TInputForm.h"
#include "app/TPopUpMenu_1.h"
#include "app/TServizioFile.h"
#include "app/TdbgForm.h"
#include "app/TvskTaskBar.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "stream/StoriaDocumento.h"
#include "view/VistaPagina.h"

#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// What the undo and redo entries say while the history has no step to name.
const QString suggerimentoAnnulla = QStringLiteral("annulla l'ultima modifica");
const QString suggerimentoRipeti = QStringLiteral("ripeti la modifica annullata");

} // namespace

// m_pagina and m_dialoghiQt are owned through unique_ptr, while the service and the actions are Qt
// children. m_azioni is built from m_servizio, so m_servizio must be declared, and therefore
// initialised, before it.
FinestraPrincipale::FinestraPrincipale(QWidget* parent)
    : QMainWindow(parent)
    , m_pagina(std::make_unique<TPannelloEsterno>())
    , m_dialoghiQt(std::make_unique<DialoghiQt>(this))
    , m_servizio(new TServizioFile(Programma::titolo(), this, this))
    , m_azioni(new AzioniStandard(m_servizio, this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(Programma::titolo());
    m_pagina->setAllineaOrizzontale(false);
    m_pagina->setAllineaVerticale(true);

    m_servizio->setObjectName(QStringLiteral("ServizioFile1"));
    // The Qt dialogs are the default. impostaDialoghi can swap in others later.
    m_servizio->impostaDialoghi(m_dialoghiQt.get());
    m_servizio->setEstensioneFile(QStringLiteral("vsk"));
    m_servizio->setZoomPercentuale(100);

    creaMenu();
    creaBarraStrumenti();
    setCentralWidget(creaAreaCentrale());
    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    collegaServizio();

    // m_vista exists only once creaAreaCentrale has run above.
    m_menu = new TPopUpMenu_1(m_pagina.get(), this);
    m_menu->installaSu(m_vista);
    m_menu->impostaDialoghi(m_dialoghiQt.get());
    m_storia = new StoriaDocumento(m_pagina.get(), this);
    connect(m_storia, &StoriaDocumento::cambiata, this, &FinestraPrincipale::aggiornaAzioniStoria);
    connect(m_servizio, &TServizioFile::documentoSostituito, m_storia, &StoriaDocumento::svuota);
    connect(m_servizio, &TServizioFile::documentoSalvato, m_storia, &StoriaDocumento::segnaPulito);
    // One call now makes the undo and redo entries start in the history's current state.
    aggiornaAzioniStoria();

    m_debug = new TdbgForm(this);
    // By now OnNewFile is set, so the first blank page goes through the same path as a later "new
    // file".
    m_servizio->nuovo();
    m_dialogoProprieta = new TInputForm(this);
    m_menu->impostaDialogoProprieta(m_dialogoProprieta);
    // This comes last because dimensioneIniziale reads the scroll area's frame and the window's
    // style.
    ripristinaGeometria();
}

FinestraPrincipale::~FinestraPrincipale()
{
    // The task bar is detached from the page before teardown.
    m_barra->collega(nullptr);
    // Member destructors, m_pagina among them, run after this body but before the base class
    // deletes Qt children. A history left as a child would therefore outlive the page it works on,
    // so it is deleted here.
    delete m_storia;
    // The view goes before the page: it is the page's window host.
    delete takeCentralWidget();
}

void FinestraPrincipale::impostaDialoghi(DialoghiUtente* dialoghi)
{
    // A null argument puts back the Qt dialogs. The service and the context menu always get the
    // same implementation.
    m_servizio->impostaDialoghi(dialoghi ? dialoghi : m_dialoghiQt.get());
    m_menu->impostaDialoghi(dialoghi ? dialoghi : m_dialoghiQt.get());
}

QString FinestraPrincipale::testoAbout()
{
    // The three values fill %1 to %3 in order. mostraAbout shows the result as rich text, so any
    // markup in them is interpreted.
    return QStringLiteral("<h3>%1</h3><p>versione %2</p><p>%3</p>")
        .arg(Programma::titolo(), Programma::versione(), Programma::descrizione());
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento)
{
    // When the service refuses to quit, the close is ignored: the window stays and its geometry is
    // not saved.
    if (!m_servizio->esci()) {
        evento->ignore();
        return;
    }
    m_debug->close();
    salvaGeometria();
    evento->accept();
}

void FinestraPrincipale::creaMenu()
{
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu"));

    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    file->addActions({ m_azioni->NuovoFile1, m_azioni->RichiamaDaFile1, m_azioni->Salva1, m_azioni->SalvaConNome1 });
    file->addSeparator();
    file->addActions({ m_azioni->Stampa1, m_azioni->setupStampante1 });
    file->addSeparator();
    QMenu* recenti = file->addMenu(QStringLiteral("Documenti &recenti"));
    recenti->setObjectName(QStringLiteral("DocumentiRecenti"));
    // The recent list and its connections exist before the constructor calls nuovo(), so documents
    // the service reports from then on reach it.
    m_recenti = new DocumentiRecenti(recenti, this);
    // A recent entry is opened through the same richiamaFile as apriFile.
    connect(m_recenti, &DocumentiRecenti::apriRichiesto, m_servizio, &TServizioFile::richiamaFile);
    connect(m_recenti, &DocumentiRecenti::fileMancante, this, [this](const QString& mancante) {
        statusBar()->showMessage(
            QStringLiteral("Il file %1 non esiste più: tolto dai documenti recenti").arg(QDir::toNativeSeparators(mancante)),
            8000);
    });
    // Each document the service reports as used moves to the top of the recent list.
    connect(m_servizio, &TServizioFile::documentoUsato, m_recenti, &DocumentiRecenti::usato);
    creaMenuEsempi(file);
    file->addSeparator();
    file->addAction(m_azioni->ChiudiProgramma1);

    creaMenuModifica(barra);

    // The context menu's new panels, for a user who looks for them in the menu bar; with no
    // panel clicked, each goes at the end of the page.
    QMenu* oggetti = barra->addMenu(QStringLiteral("oggetti"));
    oggetti->setObjectName(QStringLiteral("MenuOggetti"));
    for (const TipoPannello& tipo : CatalogoPannelli::neiMenu()) {
        // The tag is copied into each lambda, so every entry creates its own panel type.
        const int tag = tipo.voceMenu;
        connect(oggetti->addAction(tipo.didascalia), &QAction::triggered, this,
                [this, tag] { m_menu->creaInFondoAllaPagina(tag); });
    }

    QMenu* aiuto = barra->addMenu(QStringLiteral("&Help"));
    m_voceDebug = aiuto->addAction(QStringLiteral("Finestra Debug"));
    m_voceDebug->setCheckable(true);
    aiuto->addSeparator();
    aiuto->addAction(m_azioni->About1);

    barra->addMenu(QStringLiteral("prova"));

    connect(m_voceDebug, &QAction::toggled, this, [this](bool acceso) { m_debug->impostaAttivo(acceso); });
    connect(m_azioni->About1, &QAction::triggered, this, &FinestraPrincipale::mostraAbout);
    // Exit goes through close(), so closeEvent's check with the service applies to it as well.
    connect(m_azioni->ChiudiProgramma1, &QAction::triggered, this, &QWidget::close);
}

void FinestraPrincipale::creaMenuEsempi(QMenu* file)
{
    m_menuEsempi = file->addMenu(QStringLiteral("&Esempi"));
    m_menuEsempi->setObjectName(QStringLiteral("MenuEsempi"));
    for (const Esempi::Esempio& esempio : Esempi::elenco()) {
        QAction* voce = m_menuEsempi->addAction(esempio.titolo);
        voce->setStatusTip(QStringLiteral("apre una copia di sola lettura di %1").arg(QDir::toNativeSeparators(esempio.file)));
        // The path is captured by value, so each entry opens its own example as a copy.
        connect(voce, &QAction::triggered, this, [this, percorso = esempio.file] { m_servizio->richiamaCopia(percorso); });
    }
    // When no example folder is found the submenu is disabled rather than removed.
    m_menuEsempi->setEnabled(!m_menuEsempi->isEmpty());
}

bool FinestraPrincipale::apriEsempio(const QString& percorso)
{
    return m_servizio->richiamaCopia(percorso);
}

void FinestraPrincipale::creaMenuModifica(QMenuBar* barra)
{
    m_menuModifica = barra->addMenu(QStringLiteral("&Modifica"));
    m_menuModifica->setObjectName(QStringLiteral("MenuModifica"));
    auto voce = [this](const QString& testo, const QString& suggerimento, const QList<QKeySequence>& tasti) {
        QAction* azione = m_menuModifica->addAction(testo);
        azione->setShortcuts(tasti);
        azione->setStatusTip(suggerimento);
        azione->setToolTip(suggerimento);
        return azione;
    };
    // Undo takes the platform's own bindings. Redo gets both Ctrl+Shift+Z and Ctrl+Y.
    m_annulla = voce(QStringLiteral("&Annulla"), suggerimentoAnnulla, QKeySequence::keyBindings(QKeySequence::Undo));
    m_ripeti = voce(QStringLiteral("&Ripeti"), suggerimentoRipeti,
                    { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    m_menuModifica->addSeparator();
    m_taglia = voce(QStringLiteral("&Taglia"), QStringLiteral("taglia l'oggetto selezionato"), { QKeySequence(Qt::CTRL | Qt::Key_X) });
    m_copia = voce(QStringLiteral("&Copia"), QStringLiteral("copia l'oggetto selezionato"), { QKeySequence(Qt::CTRL | Qt::Key_C) });
    m_incolla = voce(QStringLiteral("&Incolla"), QStringLiteral("incolla al posto dell'oggetto selezionato"),
                     { QKeySequence(Qt::CTRL | Qt::Key_V) });
    m_elimina = voce(QStringLiteral("&Elimina"), QStringLiteral("elimina l'oggetto o il pannello selezionato"),
                     { QKeySequence(Qt::Key_Delete) });

    connect(m_annulla, &QAction::triggered, this, &FinestraPrincipale::annulla);
    connect(m_ripeti, &QAction::triggered, this, &FinestraPrincipale::ripeti);
    connect(m_taglia, &QAction::triggered, this, [this] { m_menu->eseguiSullaSelezione(TPopUpMenu_1::Taglia); });
    connect(m_copia, &QAction::triggered, this, [this] { m_menu->eseguiSullaSelezione(TPopUpMenu_1::Copia); });
    connect(m_incolla, &QAction::triggered, this, [this] { m_menu->eseguiSullaSelezione(TPopUpMenu_1::Incolla); });
    connect(m_elimina, &QAction::triggered, this, &FinestraPrincipale::eliminaSelezione);
}

void FinestraPrincipale::aggiornaAzioniStoria()
{
    // Guards against calls made before both the undo entry and the history exist.
    if (!m_annulla || !m_storia)
        return;
    m_annulla->setEnabled(m_storia->puoAnnullare());
    m_ripeti->setEnabled(m_storia->puoRipetere());
    const QString annulla = m_storia->descrizioneAnnulla();
    const QString ripeti = m_storia->descrizioneRipeti();
    // A step described as "nuova formula" shows "annulla: nuova formula". With no description the
    // generic hint comes back.
    m_annulla->setStatusTip(annulla.isEmpty() ? suggerimentoAnnulla : QStringLiteral("annulla: %1").arg(annulla));
    m_ripeti->setStatusTip(ripeti.isEmpty() ? suggerimentoRipeti : QStringLiteral("ripeti: %1").arg(ripeti));
}

void FinestraPrincipale::annulla()
{
    // The modified flag changes only when a step was really undone. It then follows the clean
    // point, so undoing back to the saved state clears it.
    if (m_storia->annulla())
        m_servizio->impostaModificato(!m_storia->pulito());
}

void FinestraPrincipale::ripeti()
{
    if (m_storia->ripeti())
        m_servizio->impostaModificato(!m_storia->pulito());
}

void FinestraPrincipale::eliminaSelezione()
{
    // A whole panel selected goes with everything in it; a selected object becomes "0.0".
    const bool pannello = qobject_cast<VeskPanel*>(m_pagina->oggettoAttivo()) != nullptr;
    m_menu->eseguiSullaSelezione(pannello ? TPopUpMenu_1::EliminaPannello : TPopUpMenu_1::Cancella);
}

bool FinestraPrincipale::apriFile(const QString& file)
{
    return m_servizio->richiamaFile(file);
}

QSize FinestraPrincipale::dimensioneIniziale() const
{
    // The sheet with its margins, the scroll area's frame and scroll bar, the window's
    // own frame around the central area.
    const int margine = 10;
    // A 190 mm sheet at 96 pixels per inch gives lround(718.1) = 718, plus 2 × 10 margin = 738
    // pixels.
    const int larghezzaFoglio = int(std::lround(Canvas::pixelPerPollice() * 190 / 25.4)) + 2 * margine;
    const int bordi = 2 * m_scorrimento->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // 720 is the height used when no screen is known.
    QSize dimensione(larghezzaFoglio + bordi, 720);
    if (const QScreen* schermo = screen()) {
        const QSize disponibile = schermo->availableGeometry().size();
        // The height is three quarters of the available height but at least 514, so 1040 available
        // gives 780. boundedTo then clamps both sides to the screen, which can take the height
        // below 514 on a small screen.
        dimensione.setHeight(std::max(514, disponibile.height() * 3 / 4));
        dimensione = dimensione.boundedTo(disponibile);
    }
    return dimensione;
}

void FinestraPrincipale::ripristinaGeometria()
{
    const QByteArray geometria = QSettings().value(QStringLiteral("finestra/geometria")).toByteArray();
    // A missing or unusable saved geometry falls back to the computed size.
    if (geometria.isEmpty() || !restoreGeometry(geometria))
        resize(dimensioneIniziale());
}

void FinestraPrincipale::salvaGeometria()
{
    // Uses the same key that ripristinaGeometria reads.
    QSettings().setValue(QStringLiteral("finestra/geometria"), saveGeometry());
}

void FinestraPrincipale::creaBarraStrumenti()
{
    QToolBar* strumenti = addToolBar(QStringLiteral("strumenti"));
    strumenti->setObjectName(QStringLiteral("ToolBar1"));
    strumenti->setMovable(false);
    strumenti->setIconSize(QSize(16, 16));
    strumenti->addActions(m_azioni->tutte());
}

QWidget* FinestraPrincipale::creaAreaCentrale()
{
    m_barra = new TvskTaskBar;
    // This link is undone in the destructor.
    m_barra->collega(m_pagina.get());

    m_vista = new VistaPagina(m_pagina.get());
    m_scorrimento = new QScrollArea;
    m_scorrimento->setObjectName(QStringLiteral("ScrollBox1"));
    m_scorrimento->setWidget(m_vista);
    // With a resizable widget the view follows the area's size rather than keeping a fixed one.
    m_scorrimento->setWidgetResizable(true);

    auto* centrale = new QWidget;
    auto* colonna = new QVBoxLayout(centrale);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    // The task bar keeps its own width at the left with stretch 0, and the scroll area takes the
    // remaining height.
    colonna->addWidget(m_barra, 0, Qt::AlignLeft);
    colonna->addWidget(m_scorrimento, 1);
    return centrale;
}

void FinestraPrincipale::collegaServizio()
{
    TPannelloEsterno* pagina = m_pagina.get();
    // A new page says where to start until its first edit; an opened document has no need of it.
    m_servizio->OnNewFile = [this, pagina](const QString&) {
        nuovoDocumento(pagina);
        m_vista->impostaSuggerimento(suggerimentoPaginaVuota());
    };
    // The hint goes before reading. An ErroreStream from leggiFileDocumento passes on to the
    // service, and the hint stays cleared.
    m_servizio->OnLoad = [this, pagina](const QString& nomeFile) {
        m_vista->impostaSuggerimento({});
        leggiFileDocumento(pagina, nomeFile);
    };
    // A failed save throws ErroreStream with the message, and the service receives it.
    m_servizio->OnSave = [pagina](const QString& nomeFile) { scriviFileDocumento(pagina, nomeFile); };
    m_servizio->OnPrint = [this](const QString&) {
        stampaPagina(m_pagina.get(), m_servizio->stampante(), m_servizio->nomeDocumento());
    };
    // The view takes the size the laid-out page needs at its next paint.
    m_servizio->OnSetZoomPerc = [pagina](int percentuale) { applicaScala(pagina, percentuale, percentuale); };

    // Every user edit marks the document modified and drops the blank-page hint.
    connect(pagina, &TPannelloEsterno::modificataDallUtente, m_servizio, [this] {
        m_servizio->impostaModificato(true);
        m_vista->impostaSuggerimento({});
    });
    connect(pagina, &TPannelloEsterno::erroreCalcolo, statusBar(),
            [this](const QString& messaggio) { statusBar()->showMessage(messaggio); });
    connect(pagina, &TPannelloEsterno::letturaRifiutata, m_servizio, &TServizioFile::mostraErrore);
    // A readout leaves with the pointer; a message shown since stays.
    connect(pagina, &TPannelloEsterno::letturaSottoIlPuntatore, statusBar(), [this](const QString& testo) {
        if (!testo.isEmpty())
            statusBar()->showMessage(testo);
        else if (statusBar()->currentMessage() == m_ultimaLettura)
            statusBar()->clearMessage();
        // The last readout is remembered so that an empty one clears the bar only while the bar
        // still shows it. A readout "x = 2" followed by an error message leaves the error in place
        // when the pointer leaves.
        m_ultimaLettura = testo;
    });
}

QStringList FinestraPrincipale::suggerimentoPaginaVuota()
{
    return { QStringLiteral("Per una nuova formula: clic su «elenco dei simboli utilizzati», poi sul primo pulsante della barra."),
             QStringLiteral("Esempi pronti da aprire e modificare: menu File → Esempi.") };
}

void FinestraPrincipale::mostraAbout()
{
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("About"));
    box.setWindowTitle(QStringLiteral("About"));
    // The window's own icon, drawn at 48 × 48, stands in for the box's standard icon.
    box.setIconPixmap(windowIcon().pixmap(48, 48));
    box.setTextFormat(Qt::RichText);
    box.setText(testoAbout());
    box.exec();
}
