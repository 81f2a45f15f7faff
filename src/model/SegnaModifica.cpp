#include "model/SegnaModifica.h"

#include "model/Controllo.h"
#include "model/MemoriaCalcolo.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"

namespace {

quint32 maschera(bool ridisegna, bool dimensioni, bool valore, bool relazioni)
{
    return (ridisegna ? daRidisegnare : 0u) | (dimensioni ? daMisurare : 0u)
        | (valore ? valoreDaRicalcolare : 0u) | (relazioni ? relazioniDaAggiornare : 0u);
}

void segnaPannello(VeskPanel* pannello, bool r, bool d, bool v, bool rel)
{
    const quint32 marchi = maschera(r, d, v, rel);
    pannello->aggiungiModifiche(marchi);
    pannello->ridisegna();
    pannello->notificaModifica(r, d, v, rel);
    if (Componente* p = pannello->padre())
        segnaModifica(p, r, d, v, rel);
    if (!v && !rel)
        return;

    // From the first dependant that lacked a mark on, every later one is visited too.
    bool cambiato = false;
    const auto dipendenti = pannello->dipendenti();
    for (const QPointer<VeskPanel>& dipendente : dipendenti) {
        if (!dipendente)
            continue;
        if ((dipendente->modifiche() & marchi) != marchi)
            cambiato = true;
        if (cambiato)
            segnaModifica(dipendente, r, d, v, rel);
    }
    if (VeskPanel* gruppo = pannello->gruppoPannello())
        segnaModifica(gruppo, r, d, v, rel);
    pannello->svuotaCache();
}

} // namespace

void segnaModifica(Componente* x, bool ridisegna, bool dimensioni, bool valore, bool relazioni)
{
    if (!x || x->inDistruzione())
        return;
    if (valore || relazioni)
        EpocaCalcolo::avanza();
    if (qobject_cast<veskOBJ*>(x)) {
        x->aggiungiModifiche(maschera(ridisegna, dimensioni, valore, relazioni));
        if (Componente* p = x->padre())
            segnaModifica(p, ridisegna, dimensioni, valore, relazioni);
        return;
    }
    if (auto* pannello = qobject_cast<VeskPanel*>(x)) {
        segnaPannello(pannello, ridisegna, dimensioni, valore, relazioni);
        return;
    }
    if (auto* controllo = qobject_cast<Controllo*>(x))
        controllo->ridisegna();
}
