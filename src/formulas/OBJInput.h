#pragma once

#include "model/veskOBJ.h"

class Testo;

// One input line of a compound equation: a label followed by an expression, which starts as
// a number placeholder and becomes whatever the user types or drops on it.
class OBJInput : public veskOBJ {
    Q_OBJECT
public:
    Q_INVOKABLE explicit OBJInput(TPannelloEsterno* owner);

    // A new line under padre showing the label.
    static OBJInput* crea(TPannelloEsterno* owner, Componente* padre, const QString& etichetta);

    void creaFigli() override;
    // The value of the expression.
    void valore(listaParametri* parametri, Valore& risultato) override;

    Testo* etichetta() const;
    veskOBJ* espressione() const;
    void impostaEtichetta(const QString& testo);
};
