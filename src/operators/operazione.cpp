/*
 * Shared base of the operators: it marks changes on moves between parents, maps layout positions
 * past an opening bracket, evaluates operands and offers object-bar commands.
 */
#include "operators/operazione.h"

#include "model/BarraComandi.h"
#include "model/CodiciComando.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"

operazione::operazione(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

void operazione::SetPadre(Componente* p)
{
    segnaModifica(this, daRidisegnare | daMisurare | valoreDaRicalcolare);
    veskOBJ::SetPadre(p);
    segnaModifica(this, daRidisegnare | daMisurare | valoreDaRicalcolare);
}

int operazione::posizioneTraIFigli(int posizione) const
{
    // With brackets, position 0 maps to index 1, just past the "(".
    return haModifica(conParentesi) ? posizione + 1 : posizione;
}

veskOBJ* operazione::figlioSenzaParentesi(int posizione) const
{
    // Every operand of every evaluation comes through here.
    return comeOggetto(figlio(posizioneTraIFigli(posizione)));
}

Valore operazione::valoreDi(veskOBJ* operando, listaParametri* parametri)
{
    Valore v;
    if (operando)
        operando->valore(parametri, v);
    return v;
}

void operazione::riconosciParentesi(int figliSenzaParentesi)
{
    // For example, a sum loaded with 5 children instead of 3 is marked as bracketed.
    if (numeroFigli() == figliSenzaParentesi)
        togliModifiche(conParentesi);
    else
        aggiungiModifiche(conParentesi);
}

void operazione::offriComandi(const QList<int>& comandi)
{
    // Without a page there is no object bar, so nothing is offered.
    if (!owner())
        return;
    for (int c : comandi)
        owner()->barraOggetti().aggiungiComando(c, this);
}

void operazione::inserisciComandi()
{
    // Subclasses call this and then add their own commands.
    offriComandi(comandiDiCalcolo());
}
