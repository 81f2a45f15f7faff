// vesk-esempi DIR: writes the worked examples into DIR, one document each.
#include "Esempi.h"

#include "model/TPannelloEsterno.h"
#include "stream/ClassiDocumento.h"
#include "stream/ScrittoreDocumento.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <stdexcept>

namespace {

// The name of a document's file and the function that builds that document on an empty page.
struct Esempio {
    const char* file;
    void (*costruisci)(TPannelloEsterno&);
};

const Esempio esempi[] = {
    { "camma-a-bilancere-con-rotella.vsk", costruisciEsempioCamma },
    { "leggi-di-moto-a-confronto.vsk", costruisciEsempioLeggi },
    { "albero-a-flessione-e-torsione.vsk", costruisciEsempioAlbero },
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registraClassiDocumento();
    const QStringList argomenti = app.arguments().mid(1);
    if (argomenti.size() != 1) {
        QTextStream(stderr) << "usage: vesk-esempi DIR\n";
        return 2;
    }
    const QDir cartella(argomenti.first());
    for (const Esempio& esempio : esempi) {
        const QString percorso = cartella.filePath(QString::fromLatin1(esempio.file));
        // A fresh page for each example, so no example sees another's members.
        TPannelloEsterno pagina;
        try {
            // Any exception, such as from importaRighe or membroDi, ends the run with status 1;
            // files already written for earlier examples stay.
            esempio.costruisci(pagina);
        } catch (const std::exception& errore) {
            QTextStream(stderr) << esempio.file << ": " << errore.what() << '\n';
            return 1;
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a
        // failure leaves any existing file as it was.
        QSaveFile file(percorso);
        const QByteArray dati = scriviDocumento(&pagina);
        // A short write counts as a failure too.
        if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
            QTextStream(stderr) << "Cannot write file " << percorso << '\n';
            return 1;
        }
    }
    return 0;
}
