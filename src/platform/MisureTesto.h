#pragma once

#include <QHash>
#include <QSize>
#include <QString>

// The extents of texts already measured, for every canvas of the program: a font is given by
// the family asked for, its point size, its style bits and the device resolution.
namespace MisureTesto {

struct Chiave {
    QString famiglia;
    int punti = 0;
    quint8 stileFont = 0;
    int dispositivo = 0;
    QString testo;
    bool operator==(const Chiave&) const = default;
};

size_t qHash(const Chiave& c, size_t seme = 0);

// Null when the text was not measured in that font yet.
const QSize* cerca(const Chiave& chiave);
// The store starts afresh when it grows past its bound.
void ricorda(const Chiave& chiave, QSize estensione);

} // namespace MisureTesto
