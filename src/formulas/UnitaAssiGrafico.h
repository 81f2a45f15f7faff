#pragma once

#include "formulas/GeometriaGrafico.h"

#include <QList>
#include <QString>

class UnitaMostrata;
class Valore;

// The units a plot's axes are numbered in. Samples are taken in coherent SI; the plot shows x
// in the unit of the variable's interval (20 … 60 mm, not 0.02 … 0.06) and y in the unit the
// function's values show in, so that ticks fall on round numbers of those units.
struct UnitaAssiGrafico {
    const UnitaMostrata* x = nullptr;
    const UnitaMostrata* y = nullptr;

    bool nessuna() const { return !x && !y; }
    double scalaX() const;
    // A value of the function as the y axis reads it: in y where it is of y's dimension.
    double inUnitaY(const Valore& v) const;
};

// x: the unit of the interval's lower bound. y: scelta (a unit chosen on the result) when it
// fits the first drawn sample's dimension, otherwise that sample's own unit.
UnitaAssiGrafico unitaAssi(const UnitaMostrata* unitaIntervallo, const QList<CampioneGrafico>& prima,
                           const UnitaMostrata* scelta);

// The samples as the axes number them.
QList<CampioneGrafico> inUnitaAssi(const QList<CampioneGrafico>& campioni, const UnitaAssiGrafico& unita);

// "D [mm]"; the name alone without a unit.
QString etichettaConUnita(const QString& nome, const UnitaMostrata* unita);
