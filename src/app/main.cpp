#include "app/FinestraPrincipale.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setApplicationVersion(QStringLiteral(VESK_VERSION));
    FinestraPrincipale finestra;
    finestra.show();
    return app.exec();
}
