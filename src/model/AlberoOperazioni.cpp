/*
 * Edits the component tree through parent links. It reorders or replaces children, tests ancestry,
 * asks for repaints, and tears down subtrees or whole panels, after which the computed sets
 * rebuild their descriptions.
 */
#include "model/AlberoOperazioni.h"

#include "model/IndiceSimboli.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"

Componente* padreDi(Componente* x)
{
    return x ? x->padre() : nullptr;
}

int indiceInPadre(Componente* x)
{
    Componente* p = padreDi(x);
    // Gives -1 when x is null, has no parent, or is not among its parent's children.
    return p ? int(p->figli().indexOf(x)) : -1;
}

bool spostaInPosizione(int pos, Componente* x)
{
    Componente* p = padreDi(x);
    if (pos < 0 || !p)
        return false;
    QList<Componente*>& lista = p->figliModificabili();
    const qsizetype attuale = lista.indexOf(x);
    // Any of these cases answers false and marks nothing. Example: in [a, b, c], moving c to 0
    // gives [c, a, b].
    if (attuale < 0 || attuale == pos || pos >= lista.size())
        return false;
    lista.move(attuale, pos);
    segnaModifica(p, daRidisegnare | daMisurare);
    return true;
}

bool sostituisci(Componente* vecchio, Componente* nuovo)
{
    if (!vecchio || !nuovo || vecchio == nuovo)
        return false;
    const int indice = indiceInPadre(vecchio);
    Componente* p = vecchio->padre();
    delete vecchio;
    nuovo->SetPadre(p);
    spostaInPosizione(indice, nuovo);
    return true;
}

bool eAntenato(const Componente* a, const Componente* b)
{
    // The walk starts at b itself, so a node counts as its own ancestor; a null b gives false.
    for (const Componente* c = b; c; c = c->padre()) {
        if (c == a)
            return true;
    }
    return false;
}

void invalidaArea(Componente* x, bool cancella)
{
    if (auto* oggetto = qobject_cast<veskOBJ*>(x)) {
        if (Controllo* pannello = oggetto->contenitore())
            pannello->ridisegnaArea(oggetto->rettangolo().comeQRect(), cancella);
    } else if (auto* controllo = qobject_cast<Controllo*>(x)) {
        controllo->ridisegna();
    }
}

void distruggiAlbero(Componente* x)
{
    // Iterates a copy, last child first, so each subtree is destroyed before its parent.
    const QList<Componente*> figli = x->figli();
    for (auto it = figli.crbegin(); it != figli.crend(); ++it)
        distruggiAlbero(*it);
    delete x;
}

bool pannelloEliminabile(const VeskPanel* pannello)
{
    TPannelloEsterno* pagina = pannello ? pannello->owner() : nullptr;
    if (!pagina)
        return false;
    for (const Controllo* c : pagina->controlli()) {
        if (qobject_cast<const insiemeCalcolato*>(c))
            return c != pannello;
    }
    return true;
}

bool eliminaPannello(VeskPanel* pannello)
{
    if (!pannelloEliminabile(pannello))
        return false;
    // Its own set and any set it left for another one list it.
    QList<QPointer<insiemeCalcolato>> insiemi;
    for (insiemeCalcolato* insieme : IndiceSimboli::insiemiDi(pannello))
        insiemi.append(insieme);
    if (pannello->gruppo() && !insiemi.contains(pannello->gruppo()))
        insiemi.append(pannello->gruppo());
    distruggiAlbero(pannello);
    // A set destroyed along with the panel leaves a null QPointer and is skipped.
    for (const QPointer<insiemeCalcolato>& insieme : std::as_const(insiemi)) {
        if (insieme)
            insieme->ricostruisciDescrizioni();
    }
    return true;
}
