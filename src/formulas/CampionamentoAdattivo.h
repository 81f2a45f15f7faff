#pragma once

#include "formulas/GeometriaGrafico.h"

#include <QList>

#include <functional>

// What adaptive sampling of one curve needs to know: the interval, the least grid the user
// asked for, and the size in pixels the curve is drawn at, which sets how fine is fine enough.
struct RichiestaCampionamento {
    double xmin = 0;
    double xmax = 0;
    // The grid every curve starts from has at least this many samples, both ends included.
    int puntiMinimi = 11;
    // Pixels the function's range is drawn across.
    double larghezzaPixel = 300;
    double altezzaPixel = 150;
    // Refinement stops here: a paint stays cheap whatever the function does.
    int puntiMassimi = 5000;
    // Abscissae where the function may turn a corner or jump (a law's row ends): each is a
    // sample, so the corner is drawn where it is.
    QList<double> ascisseObbligate;
};

// The sample of the function in the window [inferiore, superiore); a window of no width asks
// for the value at that abscissa. The sample may lie anywhere in the window (a function that
// knows its own table answers from it).
using ValutaCampione = std::function<CampioneGrafico(double inferiore, double superiore)>;

// The samples a curve is drawn through, in increasing x. Starts from a grid of at least
// puntiMinimi samples spaced a few pixels apart, then halves every interval whose chord is more
// than half a pixel from the function at its middle, until the polyline lies within half a
// pixel of the function, the interval is a small fraction of a pixel wide (a jump, an end of
// a gap) or puntiMassimi samples are reached. The top of each peak and the bottom of each
// valley are then searched for, so the drawn extremes are the function's own. A sample without
// a value breaks the curve; the end of such a gap is refined like a bend.
QList<CampioneGrafico> campionaAdattivo(const RichiestaCampionamento& richiesta, const ValutaCampione& valuta);
