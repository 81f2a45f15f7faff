#include "app/FileDocumento.h"

#include "model/TPannelloEsterno.h"
#include "platform/ScritturaSicura.h"
#include "stream/Documento.h"
#include "model/ErroreStream.h"
#include "stream/ScrittoreDocumento.h"

#include <QFile>

namespace {

ErroreStream fileNonApribile(const QString& nomeFile)
{
    return ErroreStream(QStringLiteral("Cannot open file %1").arg(nomeFile));
}

} // namespace

void scriviFileDocumento(TPannelloEsterno* pagina, const QString& nomeFile)
{
    const QString errore = scriviFileSicuro(nomeFile, scriviDocumento(pagina));
    if (!errore.isEmpty())
        throw ErroreStream(errore);
}

void leggiFileDocumento(TPannelloEsterno* pagina, const QString& nomeFile)
{
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly))
        throw fileNonApribile(nomeFile);
    const QByteArray dati = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ErroreStream::erroreLettura();
    file.close();

    // What is on the page now, to put back if the file turns out to be unreadable.
    QByteArray precedente;
    try {
        precedente = scriviDocumento(pagina);
    } catch (const ErroreStream&) {
        // A page that cannot be written cannot be restored either; reading goes on without
        // the safety net, as it would without this copy.
    }
    try {
        caricaDocumento(dati, pagina);
    } catch (const ErroreStream&) {
        if (!precedente.isEmpty()) {
            try {
                caricaDocumento(precedente, pagina);
            } catch (const ErroreStream&) {
                // Cannot happen for a stream we just wrote; the partial document stays.
            }
        }
        throw;
    }
}
