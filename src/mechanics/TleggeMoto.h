#pragma once

#include "calcolo/CalcoloLeggeMoto.h"
#include "calcolo/LeggiDisponibili.h"
#include "calcolo/tratto.h"
#include "formulas/EquazioneComposta.h"

#include <QStringList>

#include <memory>

class TTabInput;

// A cam follower's lift as a function of the cam angle: one segment per row of its table
// (start and end angle, start and end lift, the law, the law's parameters), the cam angle and
// speed as inputs, and displacement, velocity and acceleration as its three outputs. When the
// angle refers to a real variable the outputs are functions of it, to plot or tabulate.
class TleggeMoto : public EquazioneComposta {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TleggeMoto(TPannelloEsterno* owner);
    ~TleggeMoto() override;

    // The law list is not stored: the law column gets it again.
    void Loaded() override;
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;
    // The value at the given angle instead of the angle input's, the rest as for parametri: a
    // cam sweeps its law over the whole turn this way.
    void valoreAllAngolo(listaParametri* parametri, const Valore& angolo, Valore& risultato);
    void inserisciFigliStd() override;
    // Choosing a law in a row gives the row's parameter cell the inputs that law needs.
    void testoModificato(veskOBJ* oggetto, const QString& testo) override;
    // Any change that reaches the panel may have changed a row.
    void notificaModifica(Modifiche marchi) override;

    const std::shared_ptr<const QStringList>& nomiLeggi() const { return m_nomiLeggi; }
    TTabInput* tabellaSegmenti() const;

private:
    void adattaParametri(veskOBJ* cellaLegge, const VoceLegge& legge);
    // The rows read once, while no cell refers to another panel: a plot sweeps the law over
    // thousands of angles, and reading the table was nearly all of each evaluation.
    const QList<RigaSegmento>* righeLette(listaParametri* parametri);

    // The one segment object every row is evaluated with.
    std::unique_ptr<tratto> m_segmento;
    std::shared_ptr<const QStringList> m_nomiLeggi;
    // A cell that refers to another panel can change with the calculation's parameters: such
    // a table is read again for each calculation.
    enum class StatoRighe { daLeggere, lette, dipendonoDaiParametri };
    StatoRighe m_statoRighe = StatoRighe::daLeggere;
    QList<RigaSegmento> m_righeLette;
};
