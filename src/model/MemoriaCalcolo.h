#pragma once

#include "model/listaParametri.h"
#include "values/Valore.h"

#include <QList>
#include <QPair>

class VeskPanel;

// When values may have changed. Every change that can alter a value (a value or relation
// mark, an emptied cache, rebuilt relations) and every recalculation start a new epoch; what
// was remembered in an earlier one is not used again.
namespace EpocaCalcolo {
quint64 attuale();
void avanza();
// How often a calculation met a panel that was still being calculated (formulas reading
// each other in a loop). A result computed while this grew depends on where the loop was
// entered, so it is not remembered.
quint64 cicli();
void segnaCiclo();
} // namespace EpocaCalcolo

// Marks the calculation of one panel's value. A request from outside any calculation starts
// a new epoch: such a request always computes, and only the panels it reaches on the way
// share their values.
class CalcoloInCorso {
public:
    CalcoloInCorso();
    ~CalcoloInCorso();
    CalcoloInCorso(const CalcoloInCorso&) = delete;
    CalcoloInCorso& operator=(const CalcoloInCorso&) = delete;
};

// The last value of a panel that is a function of real variables, with the actual
// parameters it was computed for: a plot or a panel reading the same function twice for the
// same values gets it again instead of a new calculation.
class MemoriaValore {
public:
    bool cerca(const listaParametri* parametri, Valore& risultato) const;
    void ricorda(const listaParametri* parametri, const Valore& risultato);

private:
    quint64 m_epoca = 0;  // 0: nothing remembered
    bool m_conLista = false;
    QList<QPair<const VeskPanel*, Valore>> m_chiave;
    Valore m_risultato;
};

// While it lives, what each panel adds to a parameter list (raccogliParametri) is kept, so
// that a panel reached from many readers is walked once per relation rebuild.
class RaccoltaParametri {
public:
    RaccoltaParametri();
    ~RaccoltaParametri();
    RaccoltaParametri(const RaccoltaParametri&) = delete;
    RaccoltaParametri& operator=(const RaccoltaParametri&) = delete;
    // 0 when no rebuild is in progress.
    static quint64 generazione();
    // How often a collection met a panel still being collected (see EpocaCalcolo::cicli).
    static quint64 cicli();
    static void segnaCiclo();

private:
    quint64 m_precedente;
};

// The parameters one panel contributes, for the rebuild in which they were collected.
struct ParametriRaccolti {
    quint64 generazione = 0;
    bool inCorso = false;
    listaParametri voci;
};
