#include "operators/costante.h"

#include "model/Testo.h"

#include <numbers>

costante::costante(TPannelloEsterno* owner)
    : operazione(owner)
{
}

void costante::creaFigli()
{
    Testo::creaTesto(owner(), QStringLiteral("p"), this)->SetStile(21);
}

void costante::inserisciComandi()
{
    offriComandi({ 205 });
}

void costante::valore(listaParametri*, Valore& risultato)
{
    if (m_tipoCostante == pigreco)
        risultato = Valore(std::numbers::pi);
}
