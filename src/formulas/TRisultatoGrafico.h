#pragma once

#include "formulas/GeometriaGrafico.h"
#include "formulas/TRisultato.h"
#include "formulas/UnitaAssiGrafico.h"
#include "model/VeskPanel.h"

#include <QPointer>

#include <optional>

// The plot of a function of one real variable, drawn in a box of fixed size instead of a
// result text: the function is sampled over the variable's interval, finer where it bends,
// the curve fitted into the plot area with a margin and framed, with round ticks, a light
// grid and the ticks' numbers outside the area. Where the function has no value the curve
// breaks. Further functions of the same variable may be drawn over the first one's interval,
// each in a pen of its own, with a legend.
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

    // The functions drawn after rifFunzione. The plot does not store them: whoever shows
    // their names (the graph panel) keeps them and hands them over after every change.
    void impostaCurveAggiunte(const QList<VeskPanel*>& funzioni);
    // rifFunzione and then every further function that shares its one parameter; empty
    // without a function of one variable.
    QList<VeskPanel*> funzioni() const;
    // Whether altra can be drawn on a plot of funzione: both are functions of one variable,
    // the same one.
    static bool stessoParametro(const VeskPanel* funzione, const VeskPanel* altra);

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
    // The samples of every function of funzioni(), in that order, each over the interval of
    // the first.
    QList<QList<CampioneGrafico>> campioniCurve() const;
    // Grid, curve, frame and axes of given samples in the box.
    void disegnaCampioni(Canvas& canvas, const QList<CampioneGrafico>& punti) const;
    // The same for several curves, in the order of funzioni(): the first one's x range, each
    // curve in its own pen, and a legend when there is more than one. Samples are in SI; the
    // axes count in unitaAssi's units and say them.
    void disegnaCurve(Canvas& canvas, const QList<QList<CampioneGrafico>>& curve) const;
    // The axes' units for the samples of the first curve (see UnitaAssiGrafico.h): the
    // variable's interval gives x, the first drawn sample or the result's chosen unit y.
    UnitaAssiGrafico unitaAssi(const QList<CampioneGrafico>& prima) const;

    // The value of funzione at exactly x (no table look-up), with its other inputs as the
    // last recalculation left them; Null where it has none.
    static Valore valoreIn(VeskPanel* funzione, double x);
    // What the pointer at (x, y) of the panel reads off the plot as last painted: the
    // variable and each function's value there; empty outside the plot area.
    QString lettura(int x, int y) const;
    void mouseSopra(int x, int y) override;

private:
    void adattaDimensioni();
    QList<CampioneGrafico> campioniTra(VeskPanel* funzione, double xmin, double xmax) const;

    // Where the last paint put the plot area and which x range it spans: the pointer's
    // readout maps a pixel back to x through it. Not part of the document.
    struct AreaDisegnata {
        Rettangolo area;
        double xmin = 0;
        double xmax = 0;
        int scala = 0;
        UnitaAssiGrafico unita;
    };
    mutable std::optional<AreaDisegnata> m_ultimaArea;

    QPointer<VeskPanel> m_funzione;
    QList<QPointer<VeskPanel>> m_curveAggiunte;
    int m_punti = puntiMinimi;
    int m_larghezza = 300;
    int m_altezza = 150;
};
