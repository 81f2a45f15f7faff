#pragma once

#include <QByteArray>
#include <QString>

// The system clipboard, holding one object tree in the document stream format under a MIME
// type of the program's own, so other programs never mistake it for text.
namespace Appunti {

extern const QString tipoMime;

void metti(const QByteArray& frammento);
// Empty when the clipboard holds no object tree.
QByteArray prendi();

} // namespace Appunti
