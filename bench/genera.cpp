// vesk-genera chain N FILE | diamond K FILE | law ROWS FILE | block ROWS FILE | laws 8 FILE | cam ROWS FILE:
// writes a benchmark worksheet, the worksheet comparing the motion laws, or a cam worksheet, as a document.
#include "Generatori.h"

#include "graphics/Disegno2D.h"
#include "mechanics/TCamma.h"

#include "model/TPannelloEsterno.h"
#include "stream/ClassiDocumento.h"
#include "stream/ScrittoreDocumento.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registraClassiDocumento();
    const QStringList argomenti = app.arguments().mid(1);
    bool ok = false;
    const int n = argomenti.value(1).toInt(&ok);
    const QString tipo = argomenti.value(0);
    if (argomenti.size() != 3 || !ok || n < 2 || (tipo != u"chain" && tipo != u"diamond" && tipo != u"law" && tipo != u"block" && tipo != u"laws" && tipo != u"cam")) {
        QTextStream(stderr) << "usage: vesk-genera chain N FILE | diamond K FILE | law ROWS FILE | block ROWS FILE | laws 8 FILE | cam ROWS FILE\n";
        return 2;
    }
    TPannelloEsterno pagina;
    if (tipo == u"chain") {
        costruisciCatena(pagina, n);
    } else if (tipo == u"diamond") {
        costruisciDiamante(pagina, n);
    } else if (tipo == u"block") {
        costruisciBlocco(pagina, n);
    } else if (tipo == u"laws") {
        costruisciConfrontoLeggi(pagina);
    } else if (tipo == u"cam") {
        formula* angolo = nullptr;
        Disegno2D* disegno = nullptr;
        costruisciCamma(pagina, n, angolo, &disegno);
    } else {
        formula* angolo = nullptr;
        costruisciLegge(pagina, n, angolo);
    }
    QSaveFile file(argomenti.at(2));
    const QByteArray dati = scriviDocumento(&pagina);
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        QTextStream(stderr) << "Cannot write file " << argomenti.at(2) << '\n';
        return 1;
    }
    return 0;
}
