#pragma once

#include "GraficoDiProva.h"

#include "formulas/tabellaValori.h"

// A worksheet with tables of values made as a user makes them: the set's command, the choice
// of step or rows in the drop-down, the number typed after it.
struct TabellaValoriDiProva : GraficoDiProva {
    tabellaValori* nuovaTabella()
    {
        insieme->eseguiComando(tabellaValori::comandoNuova, insieme);
        return qobject_cast<tabellaValori*>(insieme->membro(insieme->numeroMembri() - 1));
    }

    void dividi(tabellaValori* t, const QString& modo, const QString& quanto)
    {
        t->divisione()->setS(modo);
        t->testoModificato(t->divisione(), modo);
        t->passo()->setS(quanto);
        ciclo();
    }
};
