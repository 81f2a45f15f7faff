#pragma once

#include "mechanics/tratto.h"
#include "values/Valore.h"

#include <QList>

#include <memory>

// The columns of a motion law's segment table, from 1.
namespace ColonnaSegmenti {
enum : int { gradiI = 1, gradiF = 2, alzataI = 3, alzataF = 4, tipoLegge = 5, parametri = 6 };
}

// What the motion-law calculation reads of its segment table. Row 0 holds the titles; the
// segments are rows 1 and below. Values are those for the calculation's parameters.
class RigheSegmenti {
public:
    virtual ~RigheSegmenti() = default;
    // The rows of the table, the title row included.
    virtual int numeroRighe() const = 0;
    // The value of one cell; Null when there is none or it holds no readable value.
    virtual Valore valoreCella(int riga, int colonna) const = 0;
    // The values of the row's law parameters (its parameter cell's input lines), in order.
    virtual QList<Valore> valoriParametri(int riga) const = 0;
};

// The follower's displacement, velocity and acceleration at a cam angle, from the first row
// (in row order) whose closed angle range holds it. Before the first valid row the follower
// rests at its start lift, in a gap between rows and after the last one at the previous end
// lift. Invalid rows are skipped without a word. The segment object is reconfigured row by
// row and replaced when a row names another law.
class CalcoloLeggeMoto {
public:
    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti& righe);

    // The three-element array [displacement, velocity, acceleration], indexed from 0. Every
    // element is Null when the angle or the speed (revolutions per minute) is missing, not a
    // number, or the speed is 0; an element whose evaluation fails is Null on its own.
    Valore calcola(const Valore& angolo, const Valore& giriAlMinuto);

private:
    struct Estremi {
        double gradiI, gradiF, alzataI, alzataF;
    };
    // Moves to the next valid row and sets the segment up for it; false when none is left.
    bool leggiSegmento();
    bool leggiRiga(int riga, Estremi& estremi);
    bool leggiFrazioni(int riga);
    Valore valutaSegmento(double angolo, double giriAlMinuto);

    std::unique_ptr<tratto>& m_segmento;
    const RigheSegmenti& m_righe;
    int m_riga = 0;
    Estremi m_corrente{};
};
