#pragma once

class QString;
class Valore;

// What a computed set asks of a member's result display after recalculating: rebuild the
// text from the member's value, or show a value it was handed (Null when the calculation
// failed).
class RisultatoAggiornabile {
public:
    virtual ~RisultatoAggiornabile() = default;
    virtual void aggiornaRisultato() = 0;
    virtual void mostraValore(const Valore& valore) = 0;
    // Shows "err" for a calculation that failed with the reason given.
    virtual void mostraErrore(const QString& motivo) = 0;
    // Why the display shows "err"; empty while it shows a value.
    virtual QString motivoErrore() const = 0;
};
