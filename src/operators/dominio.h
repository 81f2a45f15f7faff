#pragma once

#include "operators/operazione.h"

// The interval [a , b] of a real variable. It has no value of its own: the formula reads the
// two bounds.
class dominio : public operazione {
    Q_OBJECT
public:
    Q_INVOKABLE explicit dominio(TPannelloEsterno* owner);

    void Loaded() override;
    void creaFigli() override;
    // The square brackets belong to the notation, whatever stands around the interval.
    void aggiornaParentesi() override;
    // The interval is the real variable's own notation, not an operand to build on.
    void inserisciComandi() override {}
    bool siLasciaAvvolgere() const override { return false; }

    veskOBJ* estremoInferiore() const { return figlioSenzaParentesi(0); }
    veskOBJ* estremoSuperiore() const { return figlioSenzaParentesi(2); }
};
