#pragma once

#include "model/RisultatoAggiornabile.h"
#include "model/Testo.h"
#include "values/Valore.h"

// The text at the end of a formula line that shows the formula's value: " = 2.5", " = err" or
// "=(1,2)". The computed set rewrites it after every recalculation. What the user may type on
// it is the unit a quantity is shown in ("kN", "MPa"): kept as `unita`, refused when its
// dimension is not the value's; an empty text goes back to the unit the value comes with.
class TRisultato : public Testo, public RisultatoAggiornabile {
    Q_OBJECT
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
    Q_PROPERTY(QString unita READ unitaScelta WRITE impostaUnitaScelta)
public:
    // Bits of `tipo`; 0 shows nothing at all.
    enum : int {
        nascondiNumeroSemplice = 2,  // the line already shows the number that is the expression
        uscitaEquazione = 4,         // an output line of a compound equation: always shown
        conParametri = 8,            // a function: no single value exists
    };

    Q_INVOKABLE explicit TRisultato(TPannelloEsterno* owner);

    int tipo() const { return m_tipo; }
    void setTipo(int tipo) { m_tipo = tipo; }
    void impostaConParametri(bool presenti);

    // Rebuilds the text from the value of the containing panel, when that panel's value was
    // marked for recalculation.
    void aggiornaRisultato() override;
    void mostraValore(const Valore& valore) override;
    void mostraErrore(const QString& motivo) override;
    QString motivoErrore() const override { return m_motivoErrore; }
    RisultatoAggiornabile* risultatoAggiornabile() override { return this; }

    QString unitaScelta() const { return m_unitaScelta; }
    // Takes the unit as it is: a document may hold one of another dimension, which the result
    // then leaves aside and shows the value in its own unit.
    void impostaUnitaScelta(const QString& unita);

    // A quantity's result takes a unit typed on it.
    bool selezionabile() const override;
    void doppioClick() override;
    int validaTesto(QString& testo) override;
    QString motivoRifiuto(const QString& testo, int posizione) const override;
    void fineModifica() override;

private:
    // Why testo cannot be the unit of the value shown; empty when it can.
    QString rifiutoUnita(const QString& testo) const;
    void mostraUltimoValore();

    QString m_unitaScelta;
    // The last value shown: a new unit shows it again without a recalculation.
    Valore m_ultimoValore;
    int m_tipo = nascondiNumeroSemplice;
    QString m_motivoErrore;
};
