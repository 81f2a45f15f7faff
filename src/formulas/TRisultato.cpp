#include "formulas/TRisultato.h"

#include "formulas/FormatoRisultato.h"
#include "model/VeskPanel.h"

TRisultato::TRisultato(TPannelloEsterno* owner)
    : Testo(owner)
{
}

void TRisultato::impostaConParametri(bool presenti)
{
    if (presenti)
        m_tipo |= conParametri;
    else
        m_tipo &= ~conParametri;
}

void TRisultato::aggiornaRisultato()
{
    if (m_tipo == 0) {
        setS(QString());
        return;
    }
    VeskPanel* pannello = contenitore();
    if (!pannello || !pannello->haModifica(valoreDaRicalcolare))
        return;
    veskOBJ* espressione = pannello->oggettoMat();
    if ((m_tipo & nascondiNumeroSemplice) && espressione && espressione->eNumero()) {
        setS(QString());
        return;
    }
    if (m_tipo & conParametri) {
        setS(QString());
        return;
    }
    Valore v;
    pannello->valore(nullptr, v);
    setS(testoRisultato(v));
}

void TRisultato::mostraValore(const Valore& valore)
{
    setS(m_tipo == 0 ? QString() : testoRisultato(valore));
}
