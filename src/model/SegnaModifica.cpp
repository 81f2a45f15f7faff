#include "model/SegnaModifica.h"

#include "model/Controllo.h"
#include "model/MemoriaCalcolo.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"

namespace {

void segnaPannello(VeskPanel* pannello, Modifiche marchi)
{
    pannello->aggiungiModifiche(marchi.toInt());
    pannello->ridisegna();
    pannello->notificaModifica(marchi);
    if (Componente* p = pannello->padre())
        segnaModifica(p, marchi);
    if (!(marchi & (valoreDaRicalcolare | relazioniDaAggiornare)))
        return;

    // From the first dependant that lacked a mark on, every later one is visited too.
    bool cambiato = false;
    const auto dipendenti = pannello->dipendenti();
    for (const QPointer<VeskPanel>& dipendente : dipendenti) {
        if (!dipendente)
            continue;
        if ((dipendente->modifiche() & marchi.toInt()) != marchi.toInt())
            cambiato = true;
        if (cambiato)
            segnaModifica(dipendente, marchi);
    }
    if (VeskPanel* gruppo = pannello->gruppoPannello())
        segnaModifica(gruppo, marchi);
    pannello->svuotaCache();
}

} // namespace

void segnaModifica(Componente* x, Modifiche marchi)
{
    // Only the four change marks travel; the state bits are the component's own business.
    marchi &= tutteLeModifiche;
    if (!x || x->inDistruzione())
        return;
    if (marchi & (valoreDaRicalcolare | relazioniDaAggiornare))
        EpocaCalcolo::avanza();
    if (qobject_cast<veskOBJ*>(x)) {
        x->aggiungiModifiche(marchi.toInt());
        if (Componente* p = x->padre())
            segnaModifica(p, marchi);
        return;
    }
    if (auto* pannello = qobject_cast<VeskPanel*>(x)) {
        segnaPannello(pannello, marchi);
        return;
    }
    if (auto* controllo = qobject_cast<Controllo*>(x))
        controllo->ridisegna();
}
