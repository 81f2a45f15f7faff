/*
 * Finds the folder of shipped example documents and lists them for the menu and for lookup by
 * name. cartella tries the candidates in order and takes the first that holds at least one
 * readable .vsk file. elenco makes one entry per such file, and trova resolves a typed name to a
 * single example.
 */
#include "app/Esempi.h"

#include <QCoreApplication>
#include <QDir>

namespace Esempi {

QStringList cartelleCandidate()
{
    QStringList cartelle;
    // The environment's folder is tried first, but it wins only if it holds documents; otherwise
    // the search falls through to the next folder.
    if (const QString ambiente = qEnvironmentVariable("VESK_ESEMPI"); !ambiente.isEmpty())
        cartelle << ambiente;
    cartelle << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/vesk/esempi"));
#ifdef VESK_ESEMPI_SORGENTI
    cartelle << QStringLiteral(VESK_ESEMPI_SORGENTI);
#endif
    return cartelle;
}

namespace {

QStringList documentiIn(const QString& cartella)
{
    return QDir(cartella).entryList({ QStringLiteral("*.vsk") }, QDir::Files | QDir::Readable, QDir::Name);
}

} // namespace

QString cartella()
{
    for (const QString& c : cartelleCandidate()) {
        if (!documentiIn(c).isEmpty())
            return QDir(c).absolutePath();
    }
    return {};
}

QList<Esempio> elenco()
{
    QList<Esempio> esempi;
    const QString dove = cartella();
    if (dove.isEmpty())
        return esempi;
    for (const QString& file : documentiIn(dove)) {
        // Example: "legge-del-moto.vsk" gives the name "legge-del-moto" and the title "legge del
        // moto".
        const QString nome = file.chopped(4);
        esempi.append({ nome, QString(nome).replace(u'-', u' '), QDir(dove).filePath(file) });
    }
    return esempi;
}

const Esempio* trova(const QList<Esempio>& esempi, const QString& nome)
{
    // An exact match is taken first, even when it is also the start of other names: "cam" picks
    // "cam" over "camma".
    for (const Esempio& e : esempi) {
        if (e.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
    }
    const Esempio* unico = nullptr;
    for (const Esempio& e : esempi) {
        // An empty name matches nothing by prefix. A second prefix match makes the name ambiguous,
        // and the function returns none.
        if (nome.isEmpty() || !e.nome.startsWith(nome, Qt::CaseInsensitive))
            continue;
        if (unico)
            return nullptr;
        unico = &e;
    }
    return unico;
}

} // namespace Esempi
