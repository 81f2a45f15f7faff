#pragma once

#include "model/CodiciComando.h"
#include "operators/operazione.h"

// Sum, difference, product or quotient of two operands. Sum, difference and product stand in a
// row: left operand, operator text, right operand. The quotient is a column: numerator, an
// empty operator text, denominator, with the fraction bar drawn between them.
class operazioneBase : public operazione {
    Q_OBJECT
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
public:
    enum : int {
        somma = Comando::Somma,
        differenza = Comando::Differenza,
        prodotto = Comando::Prodotto,
        quoziente = Comando::Quoziente,
    };

    Q_INVOKABLE explicit operazioneBase(TPannelloEsterno* owner);

    void Loaded() override;
    void creaFigli() override;
    void inserisciComandi() override;
    void disegna(Canvas& canvas) override;
    void aggiornaParentesi() override;
    void valore(listaParametri* parametri, Valore& risultato) override;
    int priorita() const override;

    int tipo() const { return m_tipo; }
    // Only the four codes above are taken; the operator text and the style follow the kind.
    void setTipo(int tipo);

    veskOBJ* operandoSinistro() const { return figlioSenzaParentesi(0); }
    veskOBJ* testoOperatore() const { return figlioSenzaParentesi(1); }
    veskOBJ* operandoDestro() const { return figlioSenzaParentesi(2); }

private:
    void disegnaLineaDiFrazione(Canvas& canvas);

    int m_tipo = 0;
};
