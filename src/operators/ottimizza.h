#pragma once

#include "operators/operazione.h"

// "Max": holds one operand and computes nothing yet, so it gives no value to its formula.
class ottimizza : public operazione {
    Q_OBJECT
public:
    Q_INVOKABLE explicit ottimizza(TPannelloEsterno* owner);

    void creaFigli() override;
    void inserisciComandi() override;
};
