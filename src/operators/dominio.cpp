/*
 * Lays out an interval as lower bound, " , " and upper bound inside square brackets. After
 * loading, it recovers the bracket mark from the child count.
 */
#include "operators/dominio.h"

#include "model/Testo.h"
#include "model/numero.h"
#include "platform/StileTesto.h"

namespace {
constexpr int parentesiQuadre = 2;
}

dominio::dominio(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(Stile::OrizzCentr);
}

void dominio::Loaded()
{
    operazione::Loaded();
    // Three is the bare layout of bound, separator and bound; five children mean the first and
    // last are the brackets.
    riconosciParentesi(3);
}

void dominio::creaFigli()
{
    numero::creaNumero(owner(), this);
    Testo::creaTesto(owner(), QStringLiteral(" , "), this);
    numero::creaNumero(owner(), this);
    aggiungiParentesi(parentesiQuadre);
}

void dominio::aggiornaParentesi()
{
    aggiungiParentesi(parentesiQuadre);
}
