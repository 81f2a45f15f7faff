#include "formulas/TRisultato.h"

#include "model/MotivoErrore.h"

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
    // The reason is collected over this calculation only: whatever an earlier one left is dropped.
    MotivoErrore::prendi();
    Valore v;
    pannello->valore(nullptr, v);
    const QString motivo = MotivoErrore::prendi();
    if (v.isNull())
        mostraErrore(motivo.isEmpty() ? QStringLiteral("il calcolo non ha dato un valore") : motivo);
    else
        mostraValore(v);
}

void TRisultato::mostraValore(const Valore& valore)
{
    m_motivoErrore.clear();
    setS(m_tipo == 0 ? QString() : testoRisultato(valore));
}

void TRisultato::mostraErrore(const QString& motivo)
{
    mostraValore(Valore::null());
    if (m_tipo != 0)
        m_motivoErrore = motivo;
}
