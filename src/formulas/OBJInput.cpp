/*
 * A line whose children are a label text and an expression, made in that order; its value is the
 * expression's value.
 */
#include "formulas/OBJInput.h"

#include "platform/StileTesto.h"
#include "model/Testo.h"
#include "model/numero.h"

OBJInput::OBJInput(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
    SetStile(tabellaStili::voce(Stile::OrizzCentr));
}

OBJInput* OBJInput::crea(TPannelloEsterno* owner, Componente* padre, const QString& etichetta)
{
    auto* riga = creaFiglio<OBJInput>(owner, padre);
    riga->impostaEtichetta(etichetta);
    return riga;
}

void OBJInput::creaFigli()
{
    Testo::creaTesto(owner(), QString(), this);
    numero::creaNumero(owner(), this);
}

void OBJInput::valore(listaParametri* parametri, Valore& risultato)
{
    if (veskOBJ* e = espressione())
        e->valore(parametri, risultato);
}

// The label is child 0 and the expression child 1, as creaFigli makes them; the result is null
// when the child is missing or of another type.
Testo* OBJInput::etichetta() const
{
    return qobject_cast<Testo*>(figlio(0));
}

veskOBJ* OBJInput::espressione() const
{
    return qobject_cast<veskOBJ*>(figlio(1));
}

void OBJInput::impostaEtichetta(const QString& testo)
{
    if (Testo* t = etichetta())
        t->setS(testo);
}
