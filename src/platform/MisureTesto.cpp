#include "platform/MisureTesto.h"

#include "platform/ArchivioTestiCorti.h"

namespace MisureTesto {

namespace {

// A worksheet shows a few thousand different texts; numbers typed one after another or a
// long session must not make the store grow without end.
constexpr qsizetype limite = 200000;

static_assert(limite <= ArchivioTestiCorti::vociMassime);

ArchivioTestiCorti& corti()
{
    static ArchivioTestiCorti misure;
    return misure;
}

// The few texts too long for the short store.
QHash<Chiave, QSize>& lunghi()
{
    static QHash<Chiave, QSize> misure;
    return misure;
}

bool eCorto(const Chiave& chiave)
{
    return chiave.testo.size() <= ArchivioTestiCorti::lunghezzaMassima;
}

struct Font {
    QString famiglia;
    int punti = 0;
    quint8 stileFont = 0;
    int dispositivo = 0;
    bool operator==(const Font&) const = default;
};

size_t qHash(const Font& f, size_t seme = 0)
{
    return qHashMulti(seme, f.famiglia, f.punti, f.stileFont, f.dispositivo);
}

} // namespace

quint32 numeroFont(const QString& famiglia, int punti, quint8 stileFont, int dispositivo)
{
    // One font per style and zoom level in use: the table stays small, and a number once
    // given keeps its font, so the store's entries never need to be dropped with it.
    static QHash<Font, quint32> numeri;
    const Font font { famiglia, punti, stileFont, dispositivo };
    if (const auto it = numeri.constFind(font); it != numeri.cend())
        return it.value();
    const quint32 nuovo = quint32(numeri.size()) + 1;
    numeri.insert(font, nuovo);
    return nuovo;
}

size_t qHash(const Chiave& c, size_t seme)
{
    return qHashMulti(seme, c.font, c.testo);
}

const QSize* cerca(const Chiave& chiave)
{
    if (eCorto(chiave))
        return corti().cerca(chiave.font, chiave.testo);
    const QHash<Chiave, QSize>& misure = lunghi();
    const auto it = misure.constFind(chiave);
    return it == misure.cend() ? nullptr : &it.value();
}

void ricorda(const Chiave& chiave, QSize estensione)
{
    if (corti().size() + lunghi().size() >= limite) {
        corti().clear();
        lunghi().clear();
    }
    if (eCorto(chiave))
        corti().ricorda(chiave.font, chiave.testo, estensione);
    else
        lunghi().insert(chiave, estensione);
}

} // namespace MisureTesto
