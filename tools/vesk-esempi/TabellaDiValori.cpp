/*
 * Creates a table of values through the set's own command, then adds its columns, sets its
 * division and step, and recalculates the page.
 */
#include "TabellaDiValori.h"

#include "Generatori.h"

#include "formulas/tabellaValori.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"

#include <stdexcept>

tabellaValori* tabellaDi(TPannelloEsterno& pagina, const QList<VeskPanel*>& colonne, const QString& passo)
{
    insiemeCalcolato* insieme = primoInsieme(pagina);
    insieme->eseguiComando(tabellaValori::comandoNuova, insieme);
    // The command appends the table, so it is looked for as the set's last member; a failed cast
    // means no table was appended there.
    auto* tabella = qobject_cast<tabellaValori*>(insieme->membro(insieme->numeroMembri() - 1));
    if (!tabella)
        throw std::runtime_error("la tabella dei valori non è stata creata");
    for (VeskPanel* colonna : colonne) {
        // A non-empty reason is a refusal, thrown at the first column refused, with earlier
        // columns already added.
        if (const QString motivo = tabella->aggiungiColonna(colonna); !motivo.isEmpty())
            throw std::runtime_error(motivo.toStdString());
    }
    tabella->divisione()->setS(tabellaValori::testoPasso);
    // The division text is both set and passed to testoModificato, so the table reacts as it would
    // to typed text before passo is written.
    tabella->testoModificato(tabella->divisione(), tabellaValori::testoPasso);
    tabella->passo()->setS(passo);
    ciclo(pagina);
    return tabella;
}
