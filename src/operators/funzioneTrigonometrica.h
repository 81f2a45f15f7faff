#pragma once

#include "model/CodiciComando.h"
#include "operators/operazione.h"

// sin, cos, tan, asin, acos or atan of one operand, in radians: the function's name in
// italics, then the operand.
class funzioneTrigonometrica : public operazione {
    Q_OBJECT
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
public:
    enum : int {
        seno = Comando::Seno,
        coseno = Comando::Coseno,
        tangente = Comando::Tangente,
        arcoseno = Comando::Arcoseno,
        arcocoseno = Comando::Arcocoseno,
        arcotangente = Comando::Arcotangente,
    };

    Q_INVOKABLE explicit funzioneTrigonometrica(TPannelloEsterno* owner);

    void creaFigli() override;
    void inserisciComandi() override;
    // The six function commands switch this object to that function.
    bool eseguiComando(int comando) override;
    void valore(listaParametri* parametri, Valore& risultato) override;
    int priorita() const override;

    int tipo() const { return m_tipo; }
    void setTipo(int tipo);

    veskOBJ* testoNome() const { return qobject_cast<veskOBJ*>(figlio(0)); }
    veskOBJ* operando() const { return qobject_cast<veskOBJ*>(figlio(1)); }

private:
    int m_tipo = 0;
};
