#pragma once

#include "calcolo/ContinuitaLegge.h"
#include "calcolo/LeggiDisponibili.h"
#include "calcolo/PianoLegge.h"
#include "calcolo/tratto.h"
#include "formulas/EquazioneComposta.h"

#include <QStringList>

#include <memory>

class TTabInput;

// A cam follower's lift as a function of the cam angle: one segment per row of its table
// (start and end angle, start and end lift, the law, the law's parameters), the cam angle and
// speed as inputs, and displacement, velocity, acceleration, jerk and the continuity at the
// joins as its outputs. When the angle refers to a real variable the outputs are functions of
// it, to plot or tabulate. The panel's value, what readers of the law (the cam) take, is
// [displacement, velocity, acceleration]; jerk and continuity reach their own outputs only.
class TleggeMoto : public EquazioneComposta {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TleggeMoto(TPannelloEsterno* owner);
    ~TleggeMoto() override;

    // The law list is not stored: the law column gets it again. A law stored with fewer
    // outputs gains the ones added since.
    void Loaded() override;
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;
    void valoreUscita(int i, listaParametri* parametri, Valore& risultato) override;
    // All five outputs' values: displacement, velocity, acceleration, jerk, continuity.
    Valore valoriUscite(listaParametri* parametri);
    // The rows as read for these parameters, in angle order: a cam sweeps the law over the whole
    // turn through them.
    PianoLegge pianoPer(listaParametri* parametri) const;
    void inserisciFigliStd() override;
    // Choosing a law in a row gives the row's parameter cell the inputs that law needs.
    void testoModificato(veskOBJ* oggetto, const QString& testo) override;
    // On a row's law cell: the law's peak coefficients, "Cv 2, Ca 6.283, Cj 39.48".
    QString suggerimento(const Componente* oggetto) const override;
    // Any change that reaches the panel may have changed a row.
    void notificaModifica(Modifiche marchi) override;
    // The rows' start and end angles, as values of parameter k, when the angle input is a
    // straight-line function of it (the parameter itself, or scaled and shifted).
    QList<double> ascisseNotevoli(int k, listaParametri* parametri) override;

    const std::shared_ptr<const QStringList>& nomiLeggi() const { return m_nomiLeggi; }
    TTabInput* tabellaSegmenti() const;

private:
    void adattaParametri(veskOBJ* cellaLegge, const VoceLegge& legge);
    void aggiungiUsciteMancanti();
    // The status line shows the peak coefficients of the law chosen in a row.
    void mostraCoefficienti(int riga, const VoceLegge& legge);
    // The peak coefficients of the row's law with the row's parameters, as text; empty when
    // they cannot be had.
    QString coefficientiDellaRiga(int riga, const VoceLegge& legge) const;
    // The rows read once, while no cell refers to another panel: a plot sweeps the law over
    // thousands of angles, and reading the table was nearly all of each evaluation.
    const PianoLegge* pianoLetto(listaParametri* parametri);
    // The joins of the law at this speed, kept with the rows read once; the first problem of
    // the law goes to the status line each time it is looked at anew.
    const ContinuitaLegge& continuita(const PianoLegge& piano, double giriAlMinuto, bool daTenere);

    // The one segment object every row is evaluated with.
    std::unique_ptr<tratto> m_segmento;
    std::shared_ptr<const QStringList> m_nomiLeggi;
    // A cell that refers to another panel can change with the calculation's parameters: such
    // a table is read again for each calculation.
    enum class StatoRighe { daLeggere, lette, dipendonoDaiParametri };
    StatoRighe m_statoRighe = StatoRighe::daLeggere;
    PianoLegge m_pianoLetto;
    std::optional<ContinuitaLegge> m_continuita;
    double m_giriContinuita = 0;
    bool m_usciteInCalcolo = false;
};
