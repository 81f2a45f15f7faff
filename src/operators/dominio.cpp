#include "operators/dominio.h"

#include "model/Testo.h"
#include "model/numero.h"

namespace {
constexpr int parentesiQuadre = 2;
}

dominio::dominio(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(1);
}

void dominio::Loaded()
{
    operazione::Loaded();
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
