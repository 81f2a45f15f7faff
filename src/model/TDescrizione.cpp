#include "model/TDescrizione.h"

#include "model/TNome.h"
#include "model/insiemeCalcolato.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

TDescrizione::TDescrizione(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

void TDescrizione::creaFigli()
{
    creaFiglio<veskOBJ>(owner(), this);
    Testo::creaTesto(owner(), QStringLiteral(" : "), this);
    Testo::creaTesto(owner(), QString(), this)->SetStile(tabellaStili::voce(Stile::DescrizioneVariabile));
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
    // A line that already shows the symbol keeps its objects: sets renumber their lines on
    // every change, and re-rendering each one would make that quadratic in objects made.
    auto* simbolo = qobject_cast<veskOBJ*>(figlio(0));
    auto* nome = qobject_cast<TNome*>(membro->nome());
    if (nome && simbolo && !(simbolo->indiceStile() == 1 && nome->nomeMostrato(simbolo)))
        nome->mostraNome(simbolo);
    if (auto* descrizione = qobject_cast<Testo*>(figlio(2)))
        descrizione->setS(membro->descrizione());
    SetStile(tabellaStili::voce(Stile::OrizzCentrGiustSin));
}

bool TDescrizione::completa() const
{
    return numeroFigli() == 3 && qobject_cast<veskOBJ*>(figlio(0)) && qobject_cast<Testo*>(figlio(2));
}
