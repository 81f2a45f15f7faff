#include "platform/MisureTesto.h"

namespace MisureTesto {

namespace {

// A worksheet shows a few thousand different texts; numbers typed one after another or a
// long session must not make the store grow without end.
constexpr qsizetype limite = 200000;

QHash<Chiave, QSize>& archivio()
{
    static QHash<Chiave, QSize> misure;
    return misure;
}

} // namespace

size_t qHash(const Chiave& c, size_t seme)
{
    return qHashMulti(seme, c.famiglia, c.punti, c.stileFont, c.dispositivo, c.testo);
}

const QSize* cerca(const Chiave& chiave)
{
    const QHash<Chiave, QSize>& misure = archivio();
    const auto it = misure.constFind(chiave);
    return it == misure.cend() ? nullptr : &it.value();
}

void ricorda(const Chiave& chiave, QSize estensione)
{
    QHash<Chiave, QSize>& misure = archivio();
    if (misure.size() >= limite)
        misure.clear();
    misure.insert(chiave, estensione);
}

} // namespace MisureTesto
