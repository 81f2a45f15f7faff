#pragma once

#include "calcolo/GeometriaCamma.h"

#include <functional>
#include <optional>

// The lever's swing in degrees and its first two time derivatives at one cam angle, as the cam
// reads a motion law.
struct MotoLeva {
    double alzata = 0;
    double velocita = 0;
    double accelerazione = 0;
};

// The law that drives the lever, asked at any cam angle in degrees; none where it has no value.
using LeggeDellaLeva = std::function<std::optional<MotoLeva>(double angoloCamma)>;

// The cam at one angle of the turn, the lever where the law puts it there and every other input
// from dati; none where the law or the cam has no value.
std::optional<RisultatoCamma> cammaAllAngolo(DatiCamma dati, double angolo, const LeggeDellaLeva& legge);
