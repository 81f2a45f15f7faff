/*
 * Adds input lines as children of the stack, and counts and finds them by their class OBJInput
 * through the FigliPerClasse helpers.
 */
#include "formulas/listaOBJInput.h"

#include "formulas/FigliPerClasse.h"
#include "formulas/OBJInput.h"

listaOBJInput::listaOBJInput(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

OBJInput* listaOBJInput::aggiungiInput(const QString& etichetta)
{
    return OBJInput::crea(owner(), this, etichetta);
}

int listaOBJInput::numeroInput() const
{
    return contaFigli<OBJInput>(this);
}

OBJInput* listaOBJInput::input(int n) const
{
    return nEsimoFiglio<OBJInput>(this, n);
}
