#pragma once

#include "operators/operazione.h"

// A named constant; π is the only kind. Shown as "p" in the "Symbol" style, which draws π.
class costante : public operazione {
    Q_OBJECT
public:
    enum : int { pigreco = 1 };

    Q_INVOKABLE explicit costante(TPannelloEsterno* owner);

    void creaFigli() override;
    void inserisciComandi() override;
    void valore(listaParametri* parametri, Valore& risultato) override;

    // Not stored: every constant is made as π.
    int tipoCostante() const { return m_tipoCostante; }

private:
    int m_tipoCostante = pigreco;
};
