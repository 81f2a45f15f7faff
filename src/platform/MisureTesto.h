#pragma once

#include <QHash>
#include <QSize>
#include <QString>

// The extents of texts already measured, for every canvas of the program. A font is given by
// the family asked for, its point size, its style bits and the device resolution, and stands
// in the store as a small number: on a large page the store holds tens of thousands of texts,
// and a page cycle looks up every text it measures.
namespace MisureTesto {

// A number from 1 up standing for one font of the process, never given to another font.
quint32 numeroFont(const QString& famiglia, int punti, quint8 stileFont, int dispositivo);

struct Chiave {
    quint32 font = 0;
    QString testo;
    bool operator==(const Chiave&) const = default;
};

size_t qHash(const Chiave& c, size_t seme = 0);

// Null when the text was not measured in that font yet.
const QSize* cerca(const Chiave& chiave);
// The store starts afresh when it grows past its bound.
void ricorda(const Chiave& chiave, QSize estensione);

} // namespace MisureTesto
