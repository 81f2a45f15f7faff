#pragma once

#include "formulas/formula.h"

class EquazioneComposta;

// One output line of a compound equation: a formula whose value is element i of the
// compound's value, i being its place among the compound's outputs (from 0).
class EquazioneOutput : public formula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit EquazioneOutput(TPannelloEsterno* owner);

    EquazioneComposta* composta() const;
    // Place among the compound's outputs, from 0; -1 outside a compound.
    int numeroOutput() const;

    void inserisciFigliStd() override;
    // Reads the compound as well: it is a precedent of every output.
    void aggiornaRelazioni() override;
    // The compound computes once for all its outputs while it has no parameters. Null when
    // its value is no vector or has no element for this output.
    void valore(listaParametri* parametri, Valore& risultato) override;
    // The compound's corners are its outputs'.
    QList<double> ascisseNotevoli(int k, listaParametri* parametri) override;
    void togliParametriIgnorati(listaParametri& lista) override;

    // It belongs to its compound: it joins a set with it, never alone.
    bool entraInInsieme() const override { return false; }
    // Nothing can be dropped on an output line.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;
};
