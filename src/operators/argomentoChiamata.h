#pragma once

#include "model/veskOBJ.h"

#include <QPointer>

class Valore;
Q_MOC_INCLUDE("model/VeskPanel.h")

// One value a call gives the function it calls: the variable it sets and the expression of
// the value. In a row: the variable's name, " = ", the value; name and " = " stay empty while
// the function has only one variable, where f(60) says all.
//
// An argument without a variable (written f(60)) sets the function's only variable, whichever
// that is when the call is calculated: a line may call a function before the function's own
// expression is built.
class argomentoChiamata : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(VeskPanel* variabile READ variabile WRITE setVariabile)
public:
    Q_INVOKABLE explicit argomentoChiamata(TPannelloEsterno* owner);

    void creaFigli() override;

    VeskPanel* variabile() const { return m_variabile.data(); }
    void setVariabile(VeskPanel* variabile);
    // Whether the argument was made for a variable, which may since have been deleted: it
    // then sets nothing, rather than whichever variable the function has left.
    bool perVariabile() const { return m_perVariabile; }
    // The expression of the value; none in a damaged document.
    veskOBJ* espressione() const;
    // Shows or empties the variable's name and the " = " after it.
    void mostraNomeVariabile(bool mostra);

private:
    QPointer<VeskPanel> m_variabile;
    bool m_perVariabile = false;
};
