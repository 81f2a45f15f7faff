#include "platform/ScritturaSicura.h"

#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString erroreDiSistema(const QString& nomeFile, int numeroErrore)
{
    return QStringLiteral("Cannot write file %1: %2")
        .arg(nomeFile, QString::fromLocal8Bit(std::strerror(numeroErrore)));
}

QString erroreDelFile(const QString& nomeFile, const QSaveFile& file)
{
    return QStringLiteral("Cannot write file %1: %2").arg(nomeFile, file.errorString());
}

// fsync is where a file system that allocates late (or a network one) reports that the bytes
// have no room: a successful write only means they reached the system's cache.
int forzaSulDisco(int descrittore)
{
    int esito;
    do {
        esito = ::fsync(descrittore);
    } while (esito != 0 && errno == EINTR);
    return esito == 0 ? 0 : errno;
}

} // namespace

QString scriviFileSicuro(const QString& nomeFile, const QByteArray& dati)
{
    QSaveFile file(nomeFile);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot open file %1").arg(nomeFile);

    // QSaveFile buffers: write() answers the full size even when nothing reached the disk,
    // and commit() may rename a short file over the old one. Each step is checked here
    // instead, and any failure discards the temporary file.
    if (file.write(dati) != dati.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString messaggio = erroreDelFile(nomeFile, file);
        file.cancelWriting();
        return messaggio;
    }
    if (const int errore = forzaSulDisco(file.handle())) {
        file.cancelWriting();
        return erroreDiSistema(nomeFile, errore);
    }
    struct stat stato {};
    if (::fstat(file.handle(), &stato) != 0) {
        const int errore = errno;
        file.cancelWriting();
        return erroreDiSistema(nomeFile, errore);
    }
    if (stato.st_size != dati.size()) {
        file.cancelWriting();
        return QStringLiteral("Cannot write file %1: %2 of %3 bytes reached the disk")
            .arg(nomeFile).arg(qint64(stato.st_size)).arg(dati.size());
    }
    if (!file.commit())
        return erroreDelFile(nomeFile, file);
    return {};
}

void sopravviviAlLimiteDiDimensione()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
