#pragma once

#include <QString>

class UnitaMostrata;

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

// A number followed by a unit, as typed in a number: "80 mm", "30°", "2.5 kg*m^2". The number
// is the leading part that keeps the number syntax; what follows, trimmed, is the unit (empty
// when there is none).
struct NumeroConUnita {
    QString numero;
    QString unita;
};
NumeroConUnita dividiNumeroEUnita(const QString& testo);
