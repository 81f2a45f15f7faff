#pragma once

#include "model/CodiciComando.h"
#include "operators/operazione.h"

// Square, cube or square root of one operand, in a row: sign text (the radical, in the
// "Symbol" style), operand, exponent text ("²" or "³").
class funzioneUnaria : public operazione {
    Q_OBJECT
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
public:
    enum : int { quadrato = Comando::Quadrato, cubo = Comando::Cubo, radiceQuadrata = Comando::RadiceQuadrata };

    Q_INVOKABLE explicit funzioneUnaria(TPannelloEsterno* owner);

    void Loaded() override;
    void creaFigli() override;
    void inserisciComandi() override;
    void disegna(Canvas& canvas) override;
    void valore(listaParametri* parametri, Valore& risultato) override;
    int priorita() const override;

    int tipo() const { return m_tipo; }
    void setTipo(int tipo);

    veskOBJ* testoSegno() const { return figlioSenzaParentesi(0); }
    veskOBJ* operando() const { return figlioSenzaParentesi(1); }
    veskOBJ* testoEsponente() const { return figlioSenzaParentesi(2); }

private:
    int m_tipo = 0;
};
