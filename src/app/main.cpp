#include "app/FinestraPrincipale.h"
#include "app/IconeStandard.h"
#include "app/Programma.h"
#include "stream/ClassiDocumento.h"
#include "view/VistaPagina.h"

#include <QApplication>
#include <QTimer>

namespace {

// For timing the start-up (vesk-bench): the program ends once the page has been painted.
class UscitaAlPrimoDisegno : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(oggetto, evento);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registraClassiDocumento();
    QApplication::setApplicationName(Programma::titolo());
    QApplication::setApplicationVersion(Programma::versione());
    QApplication::setWindowIcon(IconeStandard::icona(0));
    FinestraPrincipale finestra;
    if (qEnvironmentVariableIsSet("VESK_ESCI_AL_PRIMO_DISEGNO")) {
        if (auto* vista = finestra.findChild<VistaPagina*>())
            vista->installEventFilter(new UscitaAlPrimoDisegno(&finestra));
    }
    finestra.show();
    return app.exec();
}
