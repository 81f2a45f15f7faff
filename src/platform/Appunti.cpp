/*
 * Stores an object tree's bytes on the system clipboard under the program's own MIME type and
 * reads them back.
 */
#include "platform/Appunti.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Appunti {

const QString tipoMime = QStringLiteral("application/x-vesk-oggetto");

void metti(const QByteArray& frammento)
{
    // The clipboard takes ownership of this QMimeData once it is set.
    auto* dati = new QMimeData;
    dati->setData(tipoMime, frammento);
    QGuiApplication::clipboard()->setMimeData(dati);
}

QByteArray prendi()
{
    const QMimeData* dati = QGuiApplication::clipboard()->mimeData();
    return dati ? dati->data(tipoMime) : QByteArray();
}

} // namespace Appunti
