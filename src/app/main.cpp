#include "app/FinestraPrincipale.h"
#include "app/IconeStandard.h"
#include "app/Programma.h"
#include "platform/ScritturaSicura.h"
#include "stream/ClassiDocumento.h"
#include "view/VistaPagina.h"

#include <QApplication>
#include <QCommandLineParser>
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
    sopravviviAlLimiteDiDimensione();
    QApplication app(argc, argv);
    registraClassiDocumento();
    QApplication::setApplicationName(Programma::titolo());
    QApplication::setOrganizationName(Programma::titolo());
    QApplication::setApplicationVersion(Programma::versione());
    QApplication::setWindowIcon(IconeStandard::icona(0));

    QCommandLineParser argomenti;
    argomenti.setApplicationDescription(Programma::descrizione());
    argomenti.addHelpOption();
    argomenti.addVersionOption();
    argomenti.addPositionalArgument(QStringLiteral("file"), QStringLiteral("il documento da aprire (.vsk)"));
    argomenti.process(app);

    FinestraPrincipale finestra;
    if (qEnvironmentVariableIsSet("VESK_ESCI_AL_PRIMO_DISEGNO")) {
        if (auto* vista = finestra.findChild<VistaPagina*>())
            vista->installEventFilter(new UscitaAlPrimoDisegno(&finestra));
    }
    finestra.show();
    // Opened once the window is up, so a file that cannot be read shows its message over it.
    if (const QStringList file = argomenti.positionalArguments(); !file.isEmpty())
        QTimer::singleShot(0, &finestra, [&finestra, primo = file.first()] { finestra.apriFile(primo); });
    return app.exec();
}
