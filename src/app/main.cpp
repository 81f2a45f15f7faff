#include "app/FinestraPrincipale.h"
#include "app/IconeStandard.h"
#include "app/Programma.h"
#include "stream/ClassiDocumento.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registraClassiDocumento();
    QApplication::setApplicationName(Programma::titolo());
    QApplication::setApplicationVersion(Programma::versione());
    QApplication::setWindowIcon(IconeStandard::icona(0));
    FinestraPrincipale finestra;
    finestra.show();
    return app.exec();
}
