#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// Steel on steel: the material both bodies are taken to be made of.
inline constexpr double moduloElasticoCamma = 210000;
inline constexpr double moduloElasticoCammaSI = 210e9;
inline constexpr double numeroPoissonCamma = 10.0 / 3.0;

// What the rocker-cam calculation reads. Lengths are in the user's unit; angles in degrees.
// Torques turn the lever towards a larger swing.
struct DatiCamma {
    QPointF centroCamma;          // O
    QPointF fulcroLeva;           // F
    double lunghezzaLeva = 0;     // L
    double raggioRullo = 0;       // r
    double inerzia = 0;           // J, reduced to the lever axis
    double larghezzaRullo = 0;    // b, the contact length
    double precaricoMolla = 0;    // M0, the spring's torque at zero swing
    double rigidezzaMolla = 0;    // k, the spring's torque per radian of swing
    double coppiaEsterna = 0;     // Me, any other load on the lever
    double alzata = 0;            // lever swing s, degrees
    double velocita = 0;          // v, degrees per second
    double accelerazione = 0;     // a, degrees per second squared
    double angoloCamma = 0;       // degrees
    double giriAlMinuto = 0;      // cam speed n
    // Of both bodies: in N/mm² for lengths in millimetres and forces in newtons, the
    // numbers without unit this calculation has always taken; in Pa for inputs in SI.
    double moduloElastico = moduloElasticoCamma;
};

struct RisultatoCamma {
    double raggioCentroRullo;     // polar, about the cam centre, on the turning cam
    double angoloCentroRullo;     // degrees
    double raggioProfilo;         // likewise for the contact point
    double angoloProfilo;         // degrees
    double angoloPressione;       // degrees
    double raggioCurvatura;       // of the profile: negative where it is convex
    double pressioneContatto;
    double forzaContatto;         // positive while the cam pushes the roller
    // The pitch curve bends tighter than the roller: the profile loops back on itself there
    // and no contact pressure exists.
    bool sottosquadro = false;
};


// The roller centre, profile point, pressure angle, curvature, contact force and pressure of
// a roller lever cam at one cam angle. The pivot is laid on the x axis at the distance of F
// from O, and every position is measured about O, so moving the whole mechanism changes
// nothing. No result where the geometry has none: O on F, no lever, no roller, no speed, or
// a swing where the formulas divide by zero.
std::optional<RisultatoCamma> calcolaCamma(const DatiCamma& dati);

// Which input makes the cam meaningless and why, as the status line says it; empty when the
// inputs are sound. The roller's width is checked only when the cam has one.
QString motivoDatiCammaNonValidi(const DatiCamma& dati, bool conLarghezza);

// The roller reaches the cam centre: no cam fits inside it.
QString motivoRulloTroppoGrande(double angoloCamma);

// Hertz pressure between two parallel cylinders of the given curvatures (1/radius, negative
// for a concave surface) pressed together by forza over lunghezza; m1, m2 are Poisson numbers
// (1/ratio), E1, E2 the moduli. 0 without a force, a length or a sensible material.
double pressioneHertz(double forza, double curvatura1, double curvatura2, double lunghezza, double m1, double m2,
                      double E1, double E2);
