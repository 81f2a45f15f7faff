#pragma once

#include "CammaDiProva.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/tabellaValori.h"

// The test cam with its law driven by θ = R [0, 360] and a table of values of Ap, Rc and F
// every passo degrees, made by the set's command as a user makes it.
struct TabellaDiCamma : CammaDiProva {
    formula* theta = variabile(QStringLiteral("θ"), QStringLiteral("0"), QStringLiteral("360"));
    tabellaValori* tabella = nullptr;

    // The cam's outputs by place: Cr, P, Ap, Rc, Pc, F.
    static constexpr int uscitaAp = 2;
    static constexpr int uscitaRc = 3;
    static constexpr int uscitaPc = 4;
    static constexpr int uscitaF = 5;

    explicit TabellaDiCamma(const QString& passo = QStringLiteral("10"),
                            std::initializer_list<int> uscite = { uscitaAp, uscitaRc, uscitaF })
    {
        auto* angolo = qobject_cast<nomeVar*>(
            legge->sostituisciConNomeClasse(legge->input(1)->espressione(), QStringLiteral("nomeVar")));
        angolo->collega(legge, theta);
        ciclo();
        insieme->eseguiComando(tabellaValori::comandoNuova, insieme);
        tabella = qobject_cast<tabellaValori*>(insieme->membro(insieme->numeroMembri() - 1));
        for (const int uscita : uscite)
            EXPECT_EQ(tabella->aggiungiColonna(camma->output(uscita)), QString());
        tabella->divisione()->setS(tabellaValori::testoPasso);
        tabella->testoModificato(tabella->divisione(), tabellaValori::testoPasso);
        tabella->passo()->setS(passo);
        ciclo();
    }
};
