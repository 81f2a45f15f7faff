#pragma once

#include "values/UnitaMostrata.h"

#include <QString>

// A unit as a user types it, read into the unit a value is shown in. The text is split into
// its named units and their powers ("kg*m^2" is kg and m²) so that products of quantities show
// their units merged (mm·mm is mm²); a text the split cannot follow (brackets) stays one
// symbol. Both ways the database checks the whole text.
struct UnitaLetta {
    const UnitaMostrata* unita = nullptr;
    // Empty when the text is a unit; otherwise why not.
    QString errore;
};
UnitaLetta leggiUnita(const QString& testo);

// A unit written the way results show it ("N*m" is "N·m", "kg*m^2" "kg·m²"), so that a number
// and the results it feeds write one unit alike. A text that is no unit, or whose shown form
// would not read back after a number as the same unit ("s^-1" shows as "1/s"), stays as it is.
QString unitaScritta(const QString& testo);

// A number followed by a unit, as typed in a number: "80 mm", "30°", "2.5 kg*m^2". The number
// is the leading part that keeps the number syntax; what follows, trimmed, is the unit when it
// starts with a letter or "°" and is not an "e" right on the digits. Otherwise the whole text
// is the number part and the unit empty.
struct NumeroConUnita {
    QString numero;
    QString unita;
};
NumeroConUnita dividiNumeroEUnita(const QString& testo);
