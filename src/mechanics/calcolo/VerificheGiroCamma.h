#pragma once

#include "calcolo/GeometriaCamma.h"
#include "calcolo/MotoLeva.h"

#include <QList>

#include <optional>

// A value and the cam angle, in degrees, where it occurs.
struct ValoreAdAngolo {
    double valore;
    double angolo;
};

// What a designer checks over the whole turn of a cam. Each is missing when no angle of the
// turn has a result.
struct VerificheGiroCamma {
    std::optional<ValoreAdAngolo> angoloPressioneMassimo;   // the largest |pressure angle|
    std::optional<ValoreAdAngolo> raggioCurvaturaMinimo;    // the smallest |Rc|, with its sign
    std::optional<ValoreAdAngolo> pressioneMassima;
    std::optional<ValoreAdAngolo> forzaMinima;
    // The first angle of each trouble, when there is one.
    std::optional<double> sottosquadro;
    std::optional<double> rulloTroppoGrande;  // the roller reaches the cam centre
};

// The turn from 0 to 360 degrees by a tenth of a degree, and the given angles (the law's row
// ends) as well where they fall within it.
inline constexpr int passiGiroCamma = 3600;

// Computes the cam at every angle of the turn; dati gives the mechanism, its law values and
// angle are replaced at each angle.
VerificheGiroCamma verificaGiroCamma(const DatiCamma& dati, const LeggeDellaLeva& legge, const QList<double>& angoliInPiu);
