#pragma once

#include "calcolo/PianoLegge.h"

#include <array>

// A law's segment table read with its units, as the calculation takes its plain numbers: angles
// of any angle unit in degrees; lifts either all angles (the lever's swing, in degrees) or all
// lengths (a follower that translates, in the first length unit the rows use), a plain number
// counting in that unit as a plain angle counts in degrees. The law's parameters stay plain
// numbers. A table without units reads exactly as the table itself.
class RigheConUnita : public RigheSegmenti {
public:
    // Throws ErroreUnita naming the row and the cell where a unit does not fit.
    explicit RigheConUnita(const RigheSegmenti& tabella);

    int numeroRighe() const override { return m_tabella.numeroRighe(); }
    Valore valoreCella(int riga, int colonna) const override;
    // Throws ErroreUnita for a parameter that carries a unit.
    QList<Valore> valoriParametri(int riga) const override;
    const UnitaMostrata* unitaAlzate() const override { return m_unitaAlzate; }

private:
    const RigheSegmenti& m_tabella;
    // Angles and lifts of each row from row 1, converted once: a sweep reads them at every angle.
    QList<std::array<Valore, 4>> m_estremi;
    const UnitaMostrata* m_unitaAlzate = nullptr;
};
