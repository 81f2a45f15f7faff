/*
 * Reads a formula text into a fresh worksheet and stores it as a document, or loads a document and
 * prints the formulas of its calculated sets back as lines. Both commands read their whole input
 * file through one helper, which reports a failed open on err. Import builds the page with
 * nuovoDocumento, fills the first control, recalculates and then writes. The formulas command
 * loads with caricaDocumento and walks the page's components.
 */
#include "Comandi.h"

#include "formulas/FormulaDaTesto.h"
#include "model/ErroreStream.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "platform/ScritturaSicura.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"

#include <QFile>

namespace {

constexpr int esitoFatto = 0;
constexpr int esitoFallito = 1;
constexpr int esitoUso = 2;

// Reads the whole file into dati; when the file cannot be opened it writes the message and leaves
// dati unchanged, so callers return esitoFallito without using it.
bool leggi(const QString& nome, QByteArray& dati, UsciteCli io)
{
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly)) {
        io.err << QStringLiteral("Cannot open file %1").arg(nome) << Qt::endl;
        return false;
    }
    dati = file.readAll();
    return true;
}

} // namespace

int comandoImport(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 2)
        return esitoUso;
    QByteArray dati;
    if (!leggi(argomenti.at(0), dati, io))
        return esitoFallito;
    TPannelloEsterno pagina;
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    // The new document's first control is taken as the set the formulas go into; qobject_cast
    // yields null if that control is of another kind.
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().value(0));
    // An engaged optional holds the import's error, which is reported after the input file's name,
    // as "in.txt: message".
    if (const std::optional<QString> errore = importaFormule(insieme, QString::fromUtf8(dati))) {
        io.err << argomenti.at(0) << u':' << ' ' << *errore << Qt::endl;
        return esitoFallito;
    }
    // Stored with its results, as the window would store it after showing it.
    pagina.ricalcolaInsiemi();
    // An empty string from scriviFileSicuro means the file was written; any other text is the
    // error to report.
    const QString errore = scriviFileSicuro(argomenti.at(1), scriviDocumento(&pagina));
    if (errore.isEmpty())
        return esitoFatto;
    io.err << errore << Qt::endl;
    return esitoFallito;
}

int comandoFormulas(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 1)
        return esitoUso;
    QByteArray dati;
    if (!leggi(argomenti.at(0), dati, io))
        return esitoFallito;
    TPannelloEsterno pagina;
    try {
        // A document that cannot be read throws ErroreStream, whose message goes to err with
        // status 1.
        caricaDocumento(dati, &pagina);
    } catch (const ErroreStream& errore) {
        io.err << errore.messaggio() << Qt::endl;
        return esitoFallito;
    }
    // Only calculated sets contribute lines and other components are skipped, so a document with
    // no sets prints nothing and still ends with status 0.
    for (Componente* c : pagina.componenti()) {
        if (auto* insieme = qobject_cast<insiemeCalcolato*>(c)) {
            for (const QString& riga : righeFormule(insieme))
                io.out << riga << u'\n';
        }
    }
    io.out.flush();
    return esitoFatto;
}
