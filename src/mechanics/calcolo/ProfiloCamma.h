#pragma once

#include "calcolo/GeometriaCamma.h"
#include "calcolo/MotoLeva.h"

#include <QPointF>

#include <optional>
#include <vector>

// One cam angle of the whole turn. The points are in the cam's own frame, which turns with the
// cam: the polar coordinates the cam computes (radius, angle in degrees) read as a point.
struct PuntoProfilo {
    double angoloCamma = 0;
    QPointF profilo;
    QPointF primitiva;       // the roller centre: the pitch curve
    std::optional<QPointF> utensile;
    RisultatoCamma risultato {};
};

struct ProfiloCamma {
    std::vector<PuntoProfilo> punti;
    double raggioRullo = 0;
    // The first angle where the cam has no result; every such angle is missing from the list.
    std::optional<double> angoloSenzaRisultato;
};

// The number of angles a whole turn is sampled at with this step: 0, passo, 2·passo, … short of
// 360. 0 for a step that is not a number, finer than a thousandth of a degree or larger than
// the turn.
int numeroAngoli(double passo);

// The point at that radius and polar angle in degrees.
QPointF puntoPolare(double raggio, double gradi);

// The cam over the whole turn, one calcolaCamma per angle with the law's motion there and every
// other input from dati. With a cutter radius, the path of the cutter's centre that cuts the
// profile: the pitch curve moved along its normal by the cutter radius less the roller's.
ProfiloCamma campionaProfilo(const DatiCamma& dati, const LeggeDellaLeva& moto, double passo,
                             std::optional<double> raggioUtensile = std::nullopt);

// The profile in other units: every length (points, radii, curvature) divided by unitaLunghezza,
// the contact pressure by unitaPressione; angles and forces as they are.
void riportaProfilo(ProfiloCamma& profilo, double unitaLunghezza, double unitaPressione);

// Where the profile cannot be cut as drawn: the first angle where the pitch curve bends
// convexly tighter than the roller (the roller's envelope then loops back on itself), its
// curvature taken through each sampled point and its two neighbours. None for fewer than
// three points.
std::optional<double> angoloSottosquadro(const ProfiloCamma& profilo, double raggioRullo);

// Where the roller leaves the cam: the angle of the smallest contact force, when it is negative.
std::optional<double> angoloDistacco(const ProfiloCamma& profilo);
