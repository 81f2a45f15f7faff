#pragma once

#include "formulas/GeometriaGrafico.h"
#include "formulas/TRisultato.h"
#include "model/VeskPanel.h"

#include <QPointer>

// The plot of a function of one real variable, drawn in a box of fixed size instead of a
// result text: the function is sampled over the variable's interval, finer where it bends,
// the curve fitted into the plot area with a margin and framed, with round ticks, a light
// grid and the ticks' numbers outside the area. Where the function has no value the curve
// breaks.
class TRisultatoGrafico : public TRisultato {
    Q_OBJECT
    Q_PROPERTY(VeskPanel* rifFunzione READ rifFunzione WRITE setRifFunzione)
    Q_PROPERTY(int nMinPunti READ nMinPunti WRITE setNMinPunti)
    Q_PROPERTY(int Wgraf READ Wgraf WRITE setWgraf)
    Q_PROPERTY(int HGraf READ HGraf WRITE setHGraf)
public:
    static constexpr int puntiMinimi = 11;
    // Every paint evaluates the function once per sample: more would make the page sluggish
    // without showing anything finer on a box a few hundred pixels wide.
    static constexpr int puntiMassimi = 100000;
    // Refinement stops at this many samples, unless more were asked for as the minimum.
    static constexpr int puntiAdattiviMassimi = 5000;
    // A box side at 100 %; larger sides in a document are ignored, so scaling never overflows.
    static constexpr int latoMassimo = 10000;

    Q_INVOKABLE explicit TRisultatoGrafico(TPannelloEsterno* owner);

    VeskPanel* rifFunzione() const { return m_funzione.data(); }
    void setRifFunzione(VeskPanel* funzione);
    int nMinPunti() const { return m_punti; }
    // The least number of samples; refinement adds more where the curve bends. Values below
    // puntiMinimi or above puntiMassimi are ignored.
    void setNMinPunti(int n);
    // Size of the box at 100 %, in pixels; 0 to latoMassimo.
    int Wgraf() const { return m_larghezza; }
    void setWgraf(int w);
    int HGraf() const { return m_altezza; }
    void setHGraf(int h);

    // The box at the page's scale.
    QSize misura(Canvas& canvas) override;
    void disegna(Canvas& canvas) override;
    // A plot shows no text.
    void aggiornaRisultato() override {}
    void mostraValore(const Valore&) override {}

    // The samples the curve is drawn through, in increasing x from the interval's start to
    // its end: a grid of at least nMinPunti, answered from the function's own table where it
    // has one, refined until the curve lies within half a pixel of the function in this box.
    // Empty unless the function has exactly one parameter.
    QList<CampioneGrafico> campioni() const;
    QList<CampioneGrafico> campioniDi(VeskPanel* funzione) const;
    // Grid, curve, frame and axes of given samples in the box.
    void disegnaCampioni(Canvas& canvas, const QList<CampioneGrafico>& punti) const;

private:
    void adattaDimensioni();

    QPointer<VeskPanel> m_funzione;
    int m_punti = puntiMinimi;
    int m_larghezza = 300;
    int m_altezza = 150;
};
