/*
 * Builds a call argument as three children, a name holder, a separator text and the value
 * expression, and keeps the variable it sets. mostraNomeVariabile fills those first two children
 * from the variable's symbol, or empties them.
 */
#include "operators/argomentoChiamata.h"

#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/Testo.h"
#include "model/VeskPanel.h"
#include "model/numero.h"
#include "platform/StileTesto.h"

namespace {

// Child order made by creaFigli; espressione and mostraNomeVariabile depend on it.
constexpr int posizioneNome = 0;
constexpr int posizioneUguale = 1;
constexpr int posizioneEspressione = 2;

const QString testoUguale = QStringLiteral(" = ");

} // namespace

argomentoChiamata::argomentoChiamata(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
    SetStile(Stile::OrizzCentr);
}

void argomentoChiamata::creaFigli()
{
    // The name holder and the separator start empty until mostraNomeVariabile fills them.
    veskOBJ::creaFiglio<veskOBJ>(owner(), this);
    Testo::creaTesto(owner(), QString(), this);
    numero::creaNumero(owner(), this);
}

void argomentoChiamata::setVariabile(VeskPanel* variabile)
{
    m_variabile = variabile;
    // Once an argument has been given a variable, it stays marked perVariabile even if a null is
    // set later, so a deleted variable is told apart from an argument that never named one.
    m_perVariabile = m_perVariabile || variabile;
    segnaModifica(this, tutteLeModifiche);
}

veskOBJ* argomentoChiamata::espressione() const
{
    return comeOggetto(figlio(posizioneEspressione));
}

void argomentoChiamata::mostraNomeVariabile(bool mostra)
{
    auto* nome = comeOggetto(figlio(posizioneNome));
    auto* uguale = qobject_cast<Testo*>(figlio(posizioneUguale));
    const auto* simbolo = mostra && m_variabile ? qobject_cast<TNome*>(m_variabile->nome()) : nullptr;
    if (!nome || !uguale)
        return;
    // No symbol to show (mostra false, no variable, or a name that is not a TNome): the name and "
    // = " are both emptied.
    if (!simbolo) {
        if (nome->numeroFigli() > 0)
            nome->cancellaFigli();
        uguale->setS(QString());
        return;
    }
    // Rebuilt only when it shows something else: every rebuild measures the panel again.
    if (!simbolo->nomeMostrato(nome))
        simbolo->mostraNome(nome);
    uguale->setS(testoUguale);
}
