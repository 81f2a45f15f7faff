#pragma once

#include "model/Testo.h"

// A typed decimal number; its value is the number its text stands for.
class numero : public Testo {
    Q_OBJECT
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

private:
    // The text last converted and what it stood for: a sweep reads the same numbers at every
    // value of its variable, and converting the text was most of that work. The empty start
    // is already right: an empty text is no number.
    QString m_testoConvertito;
    double m_convertito = 0;
    bool m_convertitoValido = false;
};
