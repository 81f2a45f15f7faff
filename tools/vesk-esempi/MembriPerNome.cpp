/*
 * Finds members of the page's first set by symbol, and renames a law's angle formula, then relinks
 * the law's first input to it.
 */
#include "MembriPerNome.h"

#include "Generatori.h"

#include "formulas/OBJInput.h"
#include "formulas/formula.h"
#include "mechanics/TleggeMoto.h"
#include "model/TNome.h"
#include "model/insiemeCalcolato.h"
#include "operators/nomeVar.h"

#include <stdexcept>

VeskPanel* membroDi(TPannelloEsterno& pagina, const QString& nome, const QString& indice)
{
    insiemeCalcolato* insieme = primoInsieme(pagina);
    for (int i = 0; i < insieme->numeroMembri(); ++i) {
        VeskPanel* membro = insieme->membro(i);
        auto* simbolo = qobject_cast<TNome*>(membro->nome());
        // Name and index must both match exactly; members whose name is not a TNome are skipped,
        // and the first match in order wins.
        if (simbolo && simbolo->nome() == nome && simbolo->indice() == indice)
            return membro;
    }
    // Name and index are joined by an underscore, so a missing n with no index reads "nessun
    // simbolo n_".
    throw std::runtime_error(QStringLiteral("nessun simbolo %1_%2").arg(nome, indice).toStdString());
}

void rinominaAngolo(TleggeMoto* legge, formula* angolo, const QString& nome, const QString& descrizione)
{
    // The new symbol carries no index.
    qobject_cast<TNome*>(angolo->nome())->impostaNome(nome, QString());
    angolo->setDescrizione(descrizione);
    // The law is relinked only when its first input is a name reference; otherwise that input is
    // left as it was.
    if (auto* riferimento = qobject_cast<nomeVar*>(legge->input(1)->espressione()))
        riferimento->collega(legge, angolo);
}
