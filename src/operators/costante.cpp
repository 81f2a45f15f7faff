/*
 * Makes a constant as one "p" text in the Symbol style and evaluates it to π; having no operands,
 * it ignores the parameter list.
 */
#include "operators/costante.h"

#include "model/CodiciComando.h"
#include "model/Testo.h"
#include "platform/StileTesto.h"

#include <numbers>

costante::costante(TPannelloEsterno* owner)
    : operazione(owner)
{
}

void costante::creaFigli()
{
    Testo::creaTesto(owner(), QStringLiteral("p"), this)->SetStile(Stile::Simboli);
}

void costante::inserisciComandi()
{
    offriComandi({ Comando::Contenitore });
}

void costante::valore(listaParametri*, Valore& risultato)
{
    // Any other kind leaves risultato as the caller passed it.
    if (m_tipoCostante == pigreco)
        risultato = Valore(std::numbers::pi);
}
