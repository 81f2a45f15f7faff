/*
 * Walks the tree under radice depth-first, letting each nomeVar's panel add its parameters to
 * lista; a null radice adds nothing.
 */
#include "operators/ParametriLetti.h"

#include "model/VeskPanel.h"
#include "operators/nomeVar.h"

void parametriLettiDa(const Componente* radice, listaParametri& lista)
{
    if (!radice)
        return;
    if (const auto* nome = qobject_cast<const nomeVar*>(radice); nome && nome->PTFormula())
        nome->PTFormula()->aggiungiParametriA(lista);
    for (const Componente* figlio : radice->figli())
        parametriLettiDa(figlio, lista);
}
