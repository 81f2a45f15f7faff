/*
 * Sets up an operator that creates a numero as its operand child and offers only the Contenitore
 * command.
 */
#include "operators/ottimizza.h"

#include "model/CodiciComando.h"
#include "model/numero.h"

ottimizza::ottimizza(TPannelloEsterno* owner)
    : operazione(owner)
{
}

void ottimizza::creaFigli()
{
    numero::creaNumero(owner(), this);
}

void ottimizza::inserisciComandi()
{
    offriComandi({ Comando::Contenitore });
}
