/*
 * Starts the program: it creates the Qt application, registers the document classes, sets the
 * program's name, version and icon, and reads the command line (help, version, a file to open, and
 * --example with a name). An --example name that matches no example ends the program with exit
 * code 2 before any window appears, and the example names are listed. Otherwise the main window is
 * shown, and the example or file is opened from the event loop. When VESK_ESCI_AL_PRIMO_DISEGNO is
 * set, the program quits after the page view's first paint, so start-up can be timed.
 */
#include "app/Esempi.h"
#include "app/FinestraPrincipale.h"
#include "app/IconeStandard.h"
#include "app/Programma.h"
#include "platform/ScritturaSicura.h"
#include "stream/ClassiDocumento.h"
#include "view/VistaPagina.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

namespace {

// For timing the start-up (vesk-bench): the program ends once the page has been painted.
class UscitaAlPrimoDisegno : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Quitting through a zero-delay timer lets the current paint finish before the event loop
        // stops.
        if (evento->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // The event is passed on unchanged, so the page is still painted.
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
    const QCommandLineOption opzioneEsempio(QStringLiteral("example"),
        QStringLiteral("apre una copia di sola lettura dell'esempio NOME (basta l'inizio del nome)"), QStringLiteral("NOME"));
    argomenti.addOption(opzioneEsempio);
    // For --help, --version or a bad option, Qt's parser prints its text and exits here.
    argomenti.process(app);

    // Checked before the window opens: a wrong name is a usage error with the names to choose from.
    QString esempio;
    if (argomenti.isSet(opzioneEsempio)) {
        const QList<Esempi::Esempio> esempi = Esempi::elenco();
        const Esempi::Esempio* scelto = Esempi::trova(esempi, argomenti.value(opzioneEsempio));
        if (!scelto) {
            QTextStream errore(stderr);
            errore << "Nessun esempio " << argomenti.value(opzioneEsempio) << "; gli esempi sono:\n";
            for (const Esempi::Esempio& e : esempi)
                errore << "  " << e.nome << '\n';
            // With no examples found at all, the folders that were searched are listed instead.
            if (esempi.isEmpty())
                errore << "  (nessuno: cercati in " << Esempi::cartelleCandidate().join(QStringLiteral(", ")) << ")\n";
            return 2;
        }
        esempio = scelto->file;
    }

    FinestraPrincipale finestra;
    // The filter goes on only if the window holds a page view.
    if (qEnvironmentVariableIsSet("VESK_ESCI_AL_PRIMO_DISEGNO")) {
        if (auto* vista = finestra.findChild<VistaPagina*>())
            vista->installEventFilter(new UscitaAlPrimoDisegno(&finestra));
    }
    // Both opens below are deferred, so they run after show(). An example wins over a file
    // argument, and of several file arguments only the first is opened.
    finestra.show();
    // Opened once the window is up, so a file that cannot be read shows its message over it.
    if (!esempio.isEmpty())
        QTimer::singleShot(0, &finestra, [&finestra, esempio] { finestra.apriEsempio(esempio); });
    else if (const QStringList file = argomenti.positionalArguments(); !file.isEmpty())
        QTimer::singleShot(0, &finestra, [&finestra, primo = file.first()] { finestra.apriFile(primo); });
    return app.exec();
}
