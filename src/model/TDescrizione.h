#pragma once

#include "model/veskOBJ.h"

// One line of a computed set's list of symbols: the member's symbol, " : ", its description.
class TDescrizione : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(int IndiceOggetto READ IndiceOggetto WRITE setIndiceOggetto)
public:
    Q_INVOKABLE explicit TDescrizione(TPannelloEsterno* owner);

    void creaFigli() override;
    int IndiceOggetto() const { return m_indiceOggetto; }
    // Stores the index and, outside loading, renders the member it names.
    void setIndiceOggetto(int i);
    // Whether the line has the three children it is made of.
    bool completa() const;

private:
    int m_indiceOggetto = 0;
};
