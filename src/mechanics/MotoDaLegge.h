#pragma once

#include "calcolo/CalcoloLeggeMoto.h"
#include "calcolo/MotoLeva.h"
#include "calcolo/PianoLegge.h"

#include <memory>

class TleggeMoto;
class listaParametri;

// A law panel's motion at any cam angle, for a cam's sweeps over the whole turn: its rows read
// once for the given parameters, evaluated at the angle asked for instead of the law's own angle.
class MotoDaLegge {
public:
    // Throws ErroreUnita when the rows' units do not fit, or their lifts are no angles.
    MotoDaLegge(const TleggeMoto& legge, listaParametri* parametri, double giriAlMinuto);
    ~MotoDaLegge();

    std::optional<MotoLeva> operator()(double angolo);
    // Where the rows start and end: the law's value may jump there.
    QList<double> estremiRighe() const;

private:
    PianoLegge m_piano;
    std::unique_ptr<tratto> m_segmento;
    double m_giri;
};
