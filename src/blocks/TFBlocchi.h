#pragma once

#include "formulas/EquazioneComposta.h"
#include "formulas/TTabInput.h"

#include <QPointer>

class numero;

// A piecewise function of one input X, defined by a table of rows. Each row has a local
// variable with its own interval, a function written in terms of it and the range [X min,
// X max] where it applies; a row whose range holds X maps X linearly onto the interval and
// contributes its function there. The single output is the sum of the contributions.
class TFBlocchi : public EquazioneComposta {
    Q_OBJECT
    Q_PROPERTY(TTabInput* tab READ tab WRITE setTab)
public:
    // The table's columns, from 1.
    static constexpr int colonnaVariabile = 1;
    static constexpr int colonnaFunzione = 2;
    static constexpr int colonnaXMin = 3;
    static constexpr int colonnaXMax = 4;

    Q_INVOKABLE explicit TFBlocchi(TPannelloEsterno* owner);

    TTabInput* tab() const { return m_tab.data(); }
    void setTab(TTabInput* tabella) { m_tab = tabella; }

    void inserisciFigliStd() override;
    void Loaded() override;
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;

    // A row's local variable may be dropped only on a number placeholder of the same row's
    // function cell, where it becomes a reference.
    bool gestisceTrascinamentiTabella() const override { return true; }
    bool trascinaSopraTabella(TTabInput* tabella, Componente* sorgente, QPoint punto) override;
    void rilasciaSuTabella(TTabInput* tabella, Componente* sorgente, QPoint punto) override;

private:
    // The placeholder the dragged object may become a reference in, or none.
    numero* bersaglioLocale(TTabInput* tabella, Componente* sorgente, QPoint punto) const;
    // The row's contribution at x; 0 when x lies outside its range.
    double contributoRiga(int riga, double x, listaParametri* parametri);

    QPointer<TTabInput> m_tab;
};
