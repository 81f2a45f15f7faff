/*
 * Implements an output line whose value, corners and ignored parameters all come from its parent
 * compound, found through padre(). Its index is its place among its EquazioneOutput siblings.
 * Outside a compound the value is null and there are no corners.
 */
#include "formulas/EquazioneOutput.h"

#include "formulas/EquazioneComposta.h"
#include "formulas/FigliPerClasse.h"

EquazioneOutput::EquazioneOutput(TPannelloEsterno* owner)
    : formula(owner)
{
}

EquazioneComposta* EquazioneOutput::composta() const
{
    return qobject_cast<EquazioneComposta*>(padre());
}

int EquazioneOutput::numeroOutput() const
{
    const EquazioneComposta* c = composta();
    return c ? posizioneTra<EquazioneOutput>(c, this) : -1;
}

void EquazioneOutput::inserisciFigliStd()
{
    formula::inserisciFigliStd();
    // This is set after the base has built the line, so it overrides the formula's own kind. The
    // result is also marked as an equation output.
    setTipo(tf_EquazioneControllata);
    if (TRisultato* r = risultato())
        r->setTipo(TRisultato::uscitaEquazione);
}

void EquazioneOutput::aggiornaRelazioni()
{
    formula::aggiornaRelazioni();
    // The compound is a precedent, so an input change reaches every output.
    if (EquazioneComposta* c = composta())
        registraLettura(c);
}

void EquazioneOutput::valore(listaParametri* parametri, Valore& risultato)
{
    risultato = Valore::null();
    if (EquazioneComposta* c = composta())
        c->valoreUscita(numeroOutput(), parametri, risultato);
}

QList<double> EquazioneOutput::ascisseNotevoli(int k, listaParametri* parametri)
{
    EquazioneComposta* c = composta();
    // Every output gets the compound's corners for column k.
    return c ? c->ascisseNotevoli(k, parametri) : QList<double>();
}

void EquazioneOutput::togliParametriIgnorati(listaParametri& lista)
{
    if (EquazioneComposta* c = composta())
        c->togliParametriIgnoratiDa(numeroOutput(), lista);
}

bool EquazioneOutput::trascinaSopra(Componente*, QPoint)
{
    // Every drop is refused, and rilascia does nothing.
    return false;
}

void EquazioneOutput::rilascia(Componente*, QPoint)
{
}
