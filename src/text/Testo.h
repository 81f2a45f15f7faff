#pragma once

#include "model/veskOBJ.h"

// A piece of text drawn in its style: operator signs, brackets, names, typed numbers.
class Testo : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(QString s READ s WRITE setS)
public:
    Q_INVOKABLE explicit Testo(TPannelloEsterno* owner);

    // Made in code as a child of padre, with the given text.
    static Testo* creaTesto(TPannelloEsterno* owner, const QString& testo, Componente* padre);

    QString s() const { return m_s; }
    virtual void setS(const QString& testo);

    QSize misura(Canvas& canvas) override;
    void disegna(Canvas& canvas) override;
    void valore(listaParametri* parametri, Valore& risultato) override;

protected:
    void impostaTestoGrezzo(const QString& testo) { m_s = testo; }

private:
    QString m_s = QStringLiteral("__");
};
