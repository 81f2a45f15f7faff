#pragma once

#include "calcolo/LeggiDisponibili.h"
#include "calcolo/tratto.h"
#include "values/Valore.h"

#include <QList>
#include <QVarLengthArray>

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

// One segment row as the calculation takes it, read as far as the calculation reads it: the
// law only when the ends are valid, the parameters only for a law whose entry lists some.
struct RigaSegmento {
    bool estremiValidi = false;
    double gradiI = 0, gradiF = 0, alzataI = 0, alzataF = 0;
    // None also for a row whose law cell is empty or names no law.
    const VoceLegge* legge = nullptr;
    // The parameters up to the first one that holds no number, which then ends the list.
    QVarLengthArray<double, 7> parametri;
    bool parametroSenzaNumero = false;

    static RigaSegmento leggi(const RigheSegmenti& righe, int riga);
};

// The follower's displacement, velocity and acceleration at a cam angle, from the first row
// (in row order) whose closed angle range holds it. Before the first valid row the follower
// rests at its start lift, in a gap between rows and after the last one at the previous end
// lift. Invalid rows are skipped without a word. The segment object is reconfigured row by
// row and replaced when a row names another law.
class CalcoloLeggeMoto {
public:
    // Reads each row from the table when the calculation reaches it.
    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti& righe);
    // Takes the rows read beforehand (row 1 first), for a table whose values stay put.
    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const QList<RigaSegmento>& righeLette);

    // The three-element array [displacement, velocity, acceleration], indexed from 0. Every
    // element is Null when the angle or the speed (revolutions per minute) is missing, not a
    // number, or the speed is 0; an element whose evaluation fails is Null on its own.
    Valore calcola(const Valore& angolo, const Valore& giriAlMinuto);

private:
    // Exactly one of the two row sources.
    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti* tabella, const QList<RigaSegmento>* righeLette);

    struct Estremi {
        double gradiI, gradiF, alzataI, alzataF;
    };
    // Moves to the next valid row and sets the segment up for it; false when none is left.
    bool leggiSegmento();
    // Sets the segment up for the row; false when the row is not valid.
    bool applicaRiga(const RigaSegmento& riga);
    Valore valutaSegmento(double angolo, double giriAlMinuto);

    std::unique_ptr<tratto>& m_segmento;
    const RigheSegmenti* m_tabella;
    const QList<RigaSegmento>* m_righeLette;
    int m_riga = 0;
    Estremi m_corrente{};
};
