#pragma once

#include <QPointF>

#include <optional>

// What the rocker-cam calculation reads. Lengths are in the user's unit; angles in degrees.
struct DatiCamma {
    QPointF centroCamma;          // O
    QPointF fulcroLeva;           // F
    double lunghezzaLeva = 0;     // L
    double raggioRullo = 0;       // r
    double inerzia = 0;           // J, reduced to the lever axis
    double larghezzaRullo = 0;    // b, the contact length
    double alzata = 0;            // lever swing s, degrees
    double velocita = 0;          // v, degrees per second
    double accelerazione = 0;     // a, degrees per second squared
    double angoloCamma = 0;       // degrees
    double giriAlMinuto = 0;      // cam speed n
};

struct RisultatoCamma {
    double raggioCentroRullo;     // Rc
    double angoloCentroRullo;     // degrees
    double raggioProfilo;         // Rp
    double angoloProfilo;         // degrees
    double angoloPressione;       // degrees
    double raggioCurvatura;       // of the profile: negative where it is concave
    double pressioneContatto;
    double forzaContatto;
};

// Steel on steel: the material both bodies are taken to be made of.
inline constexpr double moduloElasticoCamma = 210000;
inline constexpr double numeroPoissonCamma = 10.0 / 3.0;

// The roller centre, profile point, pressure angle, curvature, contact force and pressure of
// a roller lever cam at one cam angle. The pivot is laid on the x axis at the distance of F
// from O. No result where the geometry has none: O on F, no lever, no roller, no speed, or a
// swing where the formulas divide by zero.
std::optional<RisultatoCamma> calcolaCamma(const DatiCamma& dati);

// Hertz pressure between two parallel cylinders of the given curvatures (1/radius, negative
// for a concave surface) pressed together by forza over lunghezza; m1, m2 are Poisson numbers
// (1/ratio), E1, E2 the moduli. 0 without a force, a length or a sensible material.
double pressioneHertz(double forza, double curvatura1, double curvatura2, double lunghezza, double m1, double m2,
                      double E1, double E2);
