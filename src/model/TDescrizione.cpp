#include "model/TDescrizione.h"

#include "model/TNome.h"
#include "model/insiemeCalcolato.h"
#include "text/StileTesto.h"
#include "text/Testo.h"

TDescrizione::TDescrizione(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

void TDescrizione::creaFigli()
{
    creaFiglio<veskOBJ>(owner(), this);
    Testo::creaTesto(owner(), QStringLiteral(" : "), this);
    Testo::creaTesto(owner(), QString(), this)->SetStile(tabellaStili::voce(26));
}

void TDescrizione::setIndiceOggetto(int i)
{
    m_indiceOggetto = i;
    if (inCaricamento())
        return;
    auto* insieme = qobject_cast<insiemeCalcolato*>(padre());
    VeskPanel* membro = insieme ? insieme->membro(i) : nullptr;
    if (!membro)
        return;
    if (auto* nome = qobject_cast<TNome*>(membro->nome()))
        nome->mostraNome(qobject_cast<veskOBJ*>(figlio(0)));
    if (auto* descrizione = qobject_cast<Testo*>(figlio(2)))
        descrizione->setS(membro->descrizione());
    SetStile(tabellaStili::voce(19));
}
