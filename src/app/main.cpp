#include "app/FinestraPrincipale.h"
#include "app/IconeStandard.h"
#include "app/Programma.h"
#include "stream/ClassiDocumento.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv)
{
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
    finestra.show();
    // Opened once the window is up, so a file that cannot be read shows its message over it.
    if (const QStringList file = argomenti.positionalArguments(); !file.isEmpty())
        QTimer::singleShot(0, &finestra, [&finestra, primo = file.first()] { finestra.apriFile(primo); });
    return app.exec();
}
