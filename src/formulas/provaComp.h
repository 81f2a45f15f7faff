#pragma once

#include "formulas/EquazioneComposta.h"

// The sample compound equation: three inputs x, y, z and a one-cell table c give the outputs
// c·x, z·y and y·y.
class provaComp : public EquazioneComposta {
    Q_OBJECT
public:
    Q_INVOKABLE explicit provaComp(TPannelloEsterno* owner);

    void inserisciFigliStd() override;
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;
    // A segment and a circle, when the target is a drawing's symbol.
    void caricaSchema(listaParametri* parametri, cadOBJ* bersaglio) override;
    // Lists the children on the debug echo as it hands them to the writer.
    QList<Componente*> GetChildren() const override;
};
