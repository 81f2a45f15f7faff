#include "app/FinestraPrincipale.h"
#include "app/IconeStandard.h"
#include "app/Programma.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Programma::titolo());
    QApplication::setApplicationVersion(Programma::versione());
    QApplication::setWindowIcon(IconeStandard::icona(0));
    FinestraPrincipale finestra;
    finestra.show();
    return app.exec();
}
