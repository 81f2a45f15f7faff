#pragma once

#include "values/Dimensione.h"

#include <QString>

// The unit database, loaded once for the program, with the units a mechanical designer types
// that it lacks (deg, rev, Nm, kp) added at load. Reading a unit is the only thing asked of it:
// values never call it while they compute.
namespace ArchivioUnita {

struct Misura {
    // What one of the unit is in coherent SI.
    double scala = 1;
    Dimensione dimensione;
    // Empty when the text is a unit; otherwise why not ("unità sconosciuta 'x'").
    QString errore;
};

// The unit the text names, as the database reads it: "mm", "kg*m^2", "N/mm²", "rpm", "°".
Misura misura(const QString& testo);

} // namespace ArchivioUnita
