#pragma once

#include "model/RisultatoAggiornabile.h"
#include "model/Testo.h"

// The text at the end of a formula line that shows the formula's value: " = 2.5", " = err" or
// "=(1,2)". The computed set rewrites it after every recalculation; the user never types it.
class TRisultato : public Testo, public RisultatoAggiornabile {
    Q_OBJECT
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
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

private:
    int m_tipo = nascondiNumeroSemplice;
    QString m_motivoErrore;
};
