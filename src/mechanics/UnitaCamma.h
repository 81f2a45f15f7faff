#pragma once

#include "values/Valore.h"

#include <initializer_list>

// The units a cam whose inputs carry units shows its results in: lengths in the unit of its
// lever (mm for L = 80 mm), angles in degrees, the contact pressure in MPa, the force in N.
// Such a cam computes in SI; a cam without units shows the plain numbers it computes, angles in
// degrees, and its lengths are whatever the user meant.
class UnitaCamma {
public:
    // A cam without units.
    UnitaCamma() = default;
    // A cam with units, its lengths shown in the unit of the first of these values (scalars or
    // points) that is a length; in metres when none is.
    static UnitaCamma conLunghezzeDi(std::initializer_list<Valore> lunghezze);

    bool conUnita() const { return m_lunghezza != nullptr; }
    // What the cam computed (SI, or plain numbers), as the output shows it.
    Valore lunghezza(double calcolata) const;
    Valore angolo(double gradi) const;
    Valore pressione(double calcolata) const;
    Valore forza(double calcolata) const;
    // One shown length unit, and one shown pressure unit, in the numbers the cam computes with:
    // 0.001 and 1e6 for lengths in mm; 1 for a cam without units.
    double scalaLunghezze() const;
    double scalaPressioni() const;

private:
    const UnitaMostrata* m_lunghezza = nullptr;
};
