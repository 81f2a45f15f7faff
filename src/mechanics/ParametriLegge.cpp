/*
 * Makes a row's parameter cell hold the inputs a chosen law needs, leaving the cell as it is when
 * it already matches.
 */
#include "mechanics/ParametriLegge.h"

#include "formulas/OBJInput.h"
#include "formulas/listaOBJInput.h"
#include "model/Testo.h"
#include "model/numero.h"

namespace {

bool haGliIngressi(const listaOBJInput& cella, const VoceLegge& legge)
{
    // A match needs the same count and the same label text at each position. Inputs are numbered
    // from 1.
    if (cella.numeroInput() != legge.parametri.size())
        return false;
    for (int i = 0; i < legge.parametri.size(); ++i) {
        const Testo* etichetta = cella.input(i + 1)->etichetta();
        if (!etichetta || etichetta->s() != legge.parametri.at(i).etichetta)
            return false;
    }
    return true;
}

} // namespace

void adattaCellaParametri(listaOBJInput& cella, const VoceLegge& legge)
{
    if (legge.lasciaParametri)
        return;
    // A law with no parameters never counts as a match, so its cell is emptied.
    if (!legge.parametri.isEmpty() && haGliIngressi(cella, legge))
        return;
    // All inputs are dropped before the new ones go in, so values typed in the old inputs are
    // lost.
    cella.cancellaFigli();
    for (const ParametroLegge& parametro : legge.parametri) {
        OBJInput* input = cella.aggiungiInput(parametro.etichetta);
        // Only an input whose expression is a numero gets the default text.
        if (auto* valore = qobject_cast<numero*>(input->espressione()))
            valore->setS(parametro.predefinito);
    }
}
