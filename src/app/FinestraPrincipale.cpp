#include "app/FinestraPrincipale.h"

#include "app/AzioniStandard.h"
#include "app/DialoghiUtente.h"
#include "app/FileDocumento.h"
#include "app/Programma.h"
#include "model/ScalaPagina.h"
#include "model/DisegnoPagina.h"
#include "app/TInputForm.h"
#include "app/TPopUpMenu_1.h"
#include "app/TServizioFile.h"
#include "app/TdbgForm.h"
#include "app/TvskTaskBar.h"
#include "model/TPannelloEsterno.h"
#include "stream/Documento.h"
#include "view/VistaPagina.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

FinestraPrincipale::FinestraPrincipale(QWidget* parent)
    : QMainWindow(parent)
    , m_pagina(std::make_unique<TPannelloEsterno>())
    , m_dialoghiQt(std::make_unique<DialoghiQt>(this))
    , m_servizio(new TServizioFile(Programma::titolo(), this, this))
    , m_azioni(new AzioniStandard(m_servizio, this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(Programma::titolo());
    resize(818, 514);
    m_pagina->setAllineaOrizzontale(false);
    m_pagina->setAllineaVerticale(true);

    m_servizio->setObjectName(QStringLiteral("ServizioFile1"));
    m_servizio->impostaDialoghi(m_dialoghiQt.get());
    m_servizio->setEstensioneFile(QStringLiteral("vsk"));
    m_servizio->setZoomPercentuale(100);

    creaMenu();
    creaBarraStrumenti();
    setCentralWidget(creaAreaCentrale());
    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    collegaServizio();

    m_menu = new TPopUpMenu_1(m_pagina.get(), this);
    m_menu->installaSu(m_vista);

    m_debug = new TdbgForm(this);
    m_servizio->nuovo();
    m_dialogoProprieta = new TInputForm(this);
    m_menu->impostaDialogoProprieta(m_dialogoProprieta);
}

FinestraPrincipale::~FinestraPrincipale()
{
    m_barra->collega(nullptr);
    // The view goes before the page: it is the page's window host.
    delete takeCentralWidget();
}

void FinestraPrincipale::impostaDialoghi(DialoghiUtente* dialoghi)
{
    m_servizio->impostaDialoghi(dialoghi ? dialoghi : m_dialoghiQt.get());
}

QString FinestraPrincipale::testoAbout()
{
    return QStringLiteral("<h3>%1</h3><p>versione %2</p><p>%3</p>")
        .arg(Programma::titolo(), Programma::versione(), Programma::descrizione());
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento)
{
    if (!m_servizio->esci()) {
        evento->ignore();
        return;
    }
    m_debug->close();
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
    file->addAction(m_azioni->ChiudiProgramma1);

    // Placeholders of the menu bar: new objects are made from the object bar and the
    // context menu.
    QMenu* oggetti = barra->addMenu(QStringLiteral("oggetti"));
    oggetti->addAction(QStringLiteral("equazione"))->setEnabled(false);
    oggetti->addAction(QStringLiteral("grafico"))->setEnabled(false);

    QMenu* aiuto = barra->addMenu(QStringLiteral("&Help"));
    m_voceDebug = aiuto->addAction(QStringLiteral("Finestra Debug"));
    m_voceDebug->setCheckable(true);
    aiuto->addSeparator();
    aiuto->addAction(m_azioni->About1);

    barra->addMenu(QStringLiteral("prova"));

    connect(m_voceDebug, &QAction::toggled, this, [this](bool acceso) { m_debug->impostaAttivo(acceso); });
    connect(m_azioni->About1, &QAction::triggered, this, &FinestraPrincipale::mostraAbout);
    connect(m_azioni->ChiudiProgramma1, &QAction::triggered, this, &QWidget::close);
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
    m_barra->collega(m_pagina.get());

    m_vista = new VistaPagina(m_pagina.get());
    m_scorrimento = new QScrollArea;
    m_scorrimento->setObjectName(QStringLiteral("ScrollBox1"));
    m_scorrimento->setWidget(m_vista);
    m_scorrimento->setWidgetResizable(true);

    auto* centrale = new QWidget;
    auto* colonna = new QVBoxLayout(centrale);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(m_barra, 0, Qt::AlignLeft);
    colonna->addWidget(m_scorrimento, 1);
    return centrale;
}

void FinestraPrincipale::collegaServizio()
{
    TPannelloEsterno* pagina = m_pagina.get();
    m_servizio->OnNewFile = [pagina](const QString&) { nuovoDocumento(pagina); };
    m_servizio->OnLoad = [pagina](const QString& nomeFile) { leggiFileDocumento(pagina, nomeFile); };
    m_servizio->OnSave = [pagina](const QString& nomeFile) { scriviFileDocumento(pagina, nomeFile); };
    m_servizio->OnPrint = [this](const QString&) {
        stampaPagina(m_pagina.get(), m_servizio->stampante(), m_servizio->nomeDocumento());
    };
    // The view takes the size the laid-out page needs at its next paint.
    m_servizio->OnSetZoomPerc = [pagina](int percentuale) { applicaScala(pagina, percentuale, percentuale); };

    connect(pagina, &TPannelloEsterno::modificataDallUtente, m_servizio,
            [this] { m_servizio->impostaModificato(true); });
    connect(pagina, &TPannelloEsterno::erroreCalcolo, statusBar(),
            [this](const QString& messaggio) { statusBar()->showMessage(messaggio); });
}

void FinestraPrincipale::mostraAbout()
{
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("About"));
    box.setWindowTitle(QStringLiteral("About"));
    box.setIconPixmap(windowIcon().pixmap(48, 48));
    box.setTextFormat(Qt::RichText);
    box.setText(testoAbout());
    box.exec();
}
