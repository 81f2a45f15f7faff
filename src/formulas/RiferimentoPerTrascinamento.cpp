/*
 * Handles dragging one formula onto an object of another panel. accettaRiferimento decides whether
 * the drop is allowed, dragging outlines the target, and dropping either replaces an operand with
 * a reference or links any other object to the dragged formula.
 */
#include "formulas/RiferimentoPerTrascinamento.h"

#include "formulas/formula.h"
#include "model/TPannelloEsterno.h"

namespace {

bool eBersaglioDiRiferimento(const veskOBJ* o)
{
    return o && o->eOperando();
}

} // namespace

bool accettaRiferimento(const VeskPanel* bersaglio, const Componente* sorgente)
{
    auto* altra = qobject_cast<const formula*>(sorgente);
    // The target must belong to a computed set, and the source must be a different formula of the
    // same set.
    return altra && altra != bersaglio && bersaglio->gruppo() && altra->gruppo() == bersaglio->gruppo();
}

bool trascinaRiferimento(VeskPanel* bersaglio, Componente* sorgente, QPoint punto)
{
    if (!accettaRiferimento(bersaglio, sorgente))
        return false;
    if (TPannelloEsterno* pagina = bersaglio->owner()) {
        veskOBJ* sotto = bersaglio->oggettoInPunto(punto);
        pagina->impostaOggettoPuntato(eBersaglioDiRiferimento(sotto) ? sotto : nullptr);
    }
    return true;
}

void rilasciaRiferimento(VeskPanel* bersaglio, Componente* sorgente, QPoint punto)
{
    if (!accettaRiferimento(bersaglio, sorgente))
        return;
    veskOBJ* sotto = bersaglio->oggettoInPunto(punto);
    if (!sotto)
        return;
    auto* sorgentePannello = qobject_cast<VeskPanel*>(sorgente);
    if (!eBersaglioDiRiferimento(sotto)) {
        sotto->collega(bersaglio, sorgentePannello);
        return;
    }
    sostituisciConRiferimento(bersaglio, sotto, sorgentePannello);
}

void sostituisciConRiferimento(VeskPanel* bersaglio, veskOBJ* oggetto, VeskPanel* sorgente)
{
    if (TPannelloEsterno* pagina = bersaglio->owner())
        pagina->segnalaModificaUtente();
    // The object is swapped for a "nomeVar" object, which is then linked to the source; nothing is
    // linked when no swap happens.
    if (veskOBJ* nome = bersaglio->sostituisciConNomeClasse(oggetto, QStringLiteral("nomeVar")))
        nome->collega(bersaglio, sorgente);
}
