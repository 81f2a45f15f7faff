#include "operators/ottimizza.h"

#include "text/numero.h"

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
    operazione::inserisciComandi();
    offriComandi({ 205 });
}
