#pragma once

#include "mechanics/tratto.h"

#include <QString>
#include <QStringList>

#include <memory>

// The laws a motion-law row can name. A law's number is its 1-based position in the list the
// segment table offers; 0 stands for a text that names no law.
namespace LeggiDisponibili {

enum Legge {
    nessuna = 0,
    trapeziaModificata = 1,
    sinusoideModificata = 2,
    trapeziaGeneralizzata = 3,
    valvola = 4,
};

// "trapezia modificata", "sinusoide modificata", "trapezia generalizzata", "legge per valvola".
QStringList nomi();
// The law a text names, compared without regard to case.
Legge leggeDelNome(const QString& nome);
// A new segment of the law's class, all numbers 0 except the fixed fractions; none for nessuna.
std::unique_ptr<tratto> creaTratto(Legge legge);
// Whether the segment is exactly of the law's class (a modified trapezoid is no generalised one).
bool eDellaLegge(const tratto& segmento, Legge legge);

} // namespace LeggiDisponibili
