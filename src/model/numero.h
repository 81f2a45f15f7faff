#pragma once

#include "model/Testo.h"
#include "unita/LetturaUnita.h"

class UnitaMostrata;

// A typed decimal number; its value is the number its text stands for. A unit may follow the
// number ("80 mm", "30°"): the value is then a quantity in SI. The document stores the unit
// apart, as `unita`, so that a number without one is stored as it always was.
class numero : public Testo {
    Q_OBJECT
    Q_PROPERTY(QString unita READ unitaMemorizzata WRITE impostaUnitaMemorizzata)
public:
    Q_INVOKABLE explicit numero(TPannelloEsterno* owner);

    // A fresh "0.0" operand under padre.
    static numero* creaNumero(TPannelloEsterno* owner, Componente* padre);

    bool selezionabile() const override { return true; }
    bool eOperando() const override { return true; }
    bool eNumero() const override { return true; }
    void inserisciComandi() override;
    void sostituisciTesto(const QString& vecchio, const QString& nuovo) override;
    void valore(listaParametri* parametri, Valore& risultato) override;
    // Normalises a valid number ("+.5" becomes "0.5", "1,5" with its one decimal comma
    // "1.5"); answers the 1-based position of the first character that does not fit, 0
    // when the text is a number.
    int validaTesto(QString& testo) override;
    QString motivoRifiuto(const QString& testo, int posizione) const override;
    void setS(const QString& testo) override;
    QString testoMemorizzato() const override;
    // The unit after the number; setting it keeps the number and replaces the unit.
    QString unitaMemorizzata() const;
    void impostaUnitaMemorizzata(const QString& unita);

private:
    NumeroConUnita partiMemorizzate() const;

    // The text last converted and what it stood for: a sweep reads the same numbers at every
    // value of its variable, and converting the text was most of that work. The empty start
    // is already right: an empty text is no number.
    QString m_testoConvertito;
    double m_convertito = 0;
    bool m_convertitoValido = false;
    const UnitaMostrata* m_unitaConvertita = nullptr;
};
