#pragma once

#include <QList>
#include <QObject>

class QAction;
class TServizioFile;

// The ten standard commands of the menus and the tool bar, with their captions, hints and
// pictures. The file commands and the zoom go to the file service; About and exit are
// connected by the window that owns them.
class AzioniStandard : public QObject {
    Q_OBJECT
public:
    AzioniStandard(TServizioFile* servizio, QObject* parent);

    QAction* NuovoFile1;
    QAction* RichiamaDaFile1;
    QAction* Salva1;
    QAction* SalvaConNome1;
    QAction* Stampa1;
    QAction* setupStampante1;
    QAction* ZoomMeno1;
    QAction* ZoomPiu1;
    QAction* About1;
    QAction* ChiudiProgramma1;

    // In tool-bar order.
    QList<QAction*> tutte() const;
};
