/*
 * Shows the result of its containing panel as text, in a unit the user may choose.
 * aggiornaRisultato computes the value when the panel is marked for recalculation, then shows
 * either the value or an error with the reason gathered during that calculation. The last value is
 * kept, so a change of unit redisplays it without computing again. A double click opens a box for
 * the unit, and fineModifica checks it against the value's dimension and applies it as one edit
 * step.
 */
#include "formulas/TRisultato.h"

#include "model/MotivoErrore.h"

#include "formulas/FormatoRisultato.h"
#include "model/PassoModifica.h"
#include "model/SegnaModifica.h"
#include "model/StatoModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/EditorInPosto.h"
#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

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
    // With m_tipo zero nothing is shown and nothing is computed.
    if (m_tipo == 0) {
        setS(QString());
        return;
    }
    VeskPanel* pannello = contenitore();
    // Only a panel marked valoreDaRicalcolare is computed; otherwise the shown text stays as it
    // is.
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
    // The reason is taken right after the value is computed, before anything else can add to it.
    const QString motivo = MotivoErrore::prendi();
    if (v.isNull())
        mostraErrore(motivo.isEmpty() ? QStringLiteral("il calcolo non ha dato un valore") : motivo);
    else
        mostraValore(v);
}

void TRisultato::mostraValore(const Valore& valore)
{
    m_motivoErrore.clear();
    m_ultimoValore = valore;
    mostraUltimoValore();
}

void TRisultato::mostraUltimoValore()
{
    // When no unit is chosen, or the chosen one cannot be read, the value's own unit is used.
    const UnitaMostrata* scelta = m_unitaScelta.isEmpty() ? nullptr : leggiUnita(m_unitaScelta).unita;
    setS(m_tipo == 0 ? QString() : testoRisultato(m_ultimoValore, scelta));
}

void TRisultato::impostaUnitaScelta(const QString& unita)
{
    if (unita == m_unitaScelta)
        return;
    m_unitaScelta = unita;
    // Without a value there is nothing to show again.
    if (!m_ultimoValore.isVuoto())
        mostraUltimoValore();
}

bool TRisultato::selezionabile() const
{
    return m_ultimoValore.isGrandezza() || !m_unitaScelta.isEmpty();
}

void TRisultato::doppioClick()
{
    if (!owner() || !selezionabile())
        return;
    StatoModifica::di(owner()).ignoraPerditaFuoco = true;
    // The box opens on the chosen unit, or on the value's own unit when none is chosen.
    iniziaModifica(m_unitaScelta.isEmpty() && m_ultimoValore.unita() ? m_ultimoValore.unita()->testo() : m_unitaScelta);
}

QString TRisultato::rifiutoUnita(const QString& testo) const
{
    // An empty text is accepted and clears the choice. Otherwise the value must be a quantity, the
    // text must read as a unit, and that unit's dimension must be compatible.
    if (testo.trimmed().isEmpty())
        return QString();
    if (!m_ultimoValore.isGrandezza())
        return QStringLiteral("il risultato non ha unità: \"%1\" non si applica").arg(testo.trimmed());
    const UnitaLetta letta = leggiUnita(testo);
    if (!letta.unita)
        return letta.errore;
    if (!letta.unita->dimensione().compatibile(m_ultimoValore.dimensione()))
        return QStringLiteral("unità incompatibile con il risultato: %1 non è della dimensione di %2")
            .arg(letta.unita->testo(), m_ultimoValore.unita()->testo());
    return QString();
}

int TRisultato::validaTesto(QString& testo)
{
    // 1 refuses the text; 0 accepts it, with the text trimmed.
    if (!rifiutoUnita(testo).isEmpty())
        return 1;
    testo = testo.trimmed();
    return 0;
}

QString TRisultato::motivoRifiuto(const QString& testo, int) const
{
    return rifiutoUnita(testo);
}

void TRisultato::fineModifica()
{
    StatoModifica* stato = statoModifica();
    if (!stato || stato->oggetto != this || !stato->casella)
        return;
    QString testo = stato->casella->testo();
    if (validaTesto(testo) != 0) {
        // The box stays open with what was typed, as for any text refused.
        if (TPannelloEsterno* pagina = owner())
            pagina->segnalaErroreCalcolo(motivoRifiuto(testo, 1));
        return;
    }
    // The box is closed and released before the edit step starts.
    stato->casella.reset();
    stato->oggetto = nullptr;
    PassoModifica passo(owner(), QStringLiteral("unità del risultato"));
    passo.tocca(this, portataModifica());
    chiudiStatoPannello(contenitore());
    impostaUnitaScelta(testo);
    segnaModifica(this, daRidisegnare | daMisurare);
}

void TRisultato::mostraErrore(const QString& motivo)
{
    // The null value shows as " = err", and its reason is set after mostraValore because
    // mostraValore clears it.
    mostraValore(Valore::null());
    if (m_tipo != 0)
        m_motivoErrore = motivo;
}
