#pragma once

#include "model/veskOBJ.h"

class OBJInput;

// A stack of input lines that fits in one table cell, such as the parameters of one row.
class listaOBJInput : public veskOBJ {
    Q_OBJECT
public:
    Q_INVOKABLE explicit listaOBJInput(TPannelloEsterno* owner);

    OBJInput* aggiungiInput(const QString& etichetta);
    int numeroInput() const;
    // The n-th line, from 1; none past the end.
    OBJInput* input(int n) const;
};
