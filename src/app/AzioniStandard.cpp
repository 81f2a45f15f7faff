/*
 * Builds the ten standard actions as children of this object and wires the file and zoom ones to
 * the file service. The constructor creates every member through crea, then makes the connections,
 * then sets the shortcuts, and finally ties Salva1's enabled state to the service's modified flag.
 * About1 and ChiudiProgramma1 get no connection here. tutte() hands all ten to the tool bar.
 */
#include "app/AzioniStandard.h"

#include "app/IconeStandard.h"
#include "app/TServizioFile.h"

#include <QAction>
#include <QKeySequence>

namespace {

// The action is parented to owner, which then owns and deletes it. Its object name is the
// component name, so it can be found with findChild. The tool tip and the status tip share one
// text. immagine is passed unchanged to IconeStandard::icona.
QAction* crea(QObject* owner, const char* nomeComponente, const QString& didascalia, const QString& suggerimento,
              int immagine)
{
    auto* azione = new QAction(IconeStandard::icona(immagine), didascalia, owner);
    azione->setObjectName(QString::fromLatin1(nomeComponente));
    azione->setToolTip(suggerimento);
    azione->setStatusTip(suggerimento);
    return azione;
}

} // namespace

AzioniStandard::AzioniStandard(TServizioFile* servizio, QObject* parent)
    : QObject(parent)
    , NuovoFile1(crea(this, "NuovoFile1", QStringLiteral("nuovo file"), QStringLiteral("nuovo file"), 11))
    , RichiamaDaFile1(crea(this, "RichiamaDaFile1", QStringLiteral("richiama da file"),
                           QStringLiteral("richiama da file"), 10))
    , Salva1(crea(this, "Salva1", QStringLiteral("salva"), QStringLiteral("salva il file corrente"), 6))
    , SalvaConNome1(crea(this, "SalvaConNome1", QStringLiteral("salva Con nome"),
                         QStringLiteral("salva il file corrente con nuovo nome"), 4))
    , Stampa1(crea(this, "Stampa1", QStringLiteral("stampa"), QStringLiteral("stampa il file corrente"), 8))
    , setupStampante1(crea(this, "setupStampante1", QStringLiteral("setup stampante"),
                           QStringLiteral("setup stampante"), 9))
    , ZoomMeno1(crea(this, "ZoomMeno1", QStringLiteral("Zoom meno"), QStringLiteral("riduci"), 13))
    , ZoomPiu1(crea(this, "ZoomPiu1", QStringLiteral("Zoom più"), QStringLiteral("ingrandisci"), 12))
    , About1(crea(this, "About1", QStringLiteral("About"), QStringLiteral("informazioni"), 1))
    , ChiudiProgramma1(crea(this, "ChiudiProgramma1", QStringLiteral("esci"), QStringLiteral("esce dal programma"), 2))
{
    // Each connection uses the service as its context, so it ends when the service is destroyed.
    connect(NuovoFile1, &QAction::triggered, servizio, [servizio] { servizio->nuovo(); });
    connect(RichiamaDaFile1, &QAction::triggered, servizio, [servizio] { servizio->richiama(); });
    connect(Salva1, &QAction::triggered, servizio, [servizio] { servizio->salva(); });
    connect(SalvaConNome1, &QAction::triggered, servizio, [servizio] { servizio->salvaConNome(); });
    connect(Stampa1, &QAction::triggered, servizio, [servizio] { servizio->stampa(); });
    connect(setupStampante1, &QAction::triggered, servizio, [servizio] { servizio->setupStampante(); });
    connect(ZoomMeno1, &QAction::triggered, servizio, [servizio] { servizio->zoomMeno(); });
    connect(ZoomPiu1, &QAction::triggered, servizio, [servizio] { servizio->zoomPiu(); });

    // The keys every desktop program answers; the menus show them beside the entries.
    NuovoFile1->setShortcut(QKeySequence::New);
    // Save As, page setup, zoom, About and exit get no key here.
    RichiamaDaFile1->setShortcut(QKeySequence::Open);
    Salva1->setShortcut(QKeySequence::Save);
    Stampa1->setShortcut(QKeySequence::Print);

    // Saving is offered only while there is something unsaved.
    Salva1->setEnabled(servizio->modificato());
    // The first call gives the starting state, and the connection keeps it in step afterwards.
    // Without the first call Salva1 would start enabled however the service stood.
    connect(servizio, &TServizioFile::modificatoCambiato, Salva1, &QAction::setEnabled);
}

QList<QAction*> AzioniStandard::tutte() const
{
    // This order is the tool bar's order. An action left out of this list does not appear on the
    // bar.
    return { NuovoFile1, RichiamaDaFile1, Salva1, SalvaConNome1, Stampa1,
             setupStampante1, ZoomMeno1, ZoomPiu1, About1, ChiudiProgramma1 };
}
