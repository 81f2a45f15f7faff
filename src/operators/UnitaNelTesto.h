#pragma once

#include <QString>
#include <QStringView>

// The unit written after a number in the linear notation: "80 mm", "30°", "0.002 kg*m^2",
// "9.81 m/s^2". It starts right after the number (blanks between are allowed) with a letter,
// "°" or "µ", and runs without blanks; "*", "·" and "/" belong to it only when a unit goes on
// right after them, so that "80 mm*x" is 80 mm times x. The longest part of that run that is
// a unit is taken; a word that is no unit at all is not taken, and the expression goes on
// (and fails) there as without units.
struct UnitaNelTesto {
    // The unit's text; empty when no unit follows the number.
    QString testo;
    // Where the text goes on after the unit (after the number when there is none).
    qsizetype fine = 0;
    // When a unit was written but is none: why, and where it starts.
    QString errore;
    qsizetype inizio = 0;
};

UnitaNelTesto unitaDopoNumero(QStringView testo, qsizetype dopoNumero);
