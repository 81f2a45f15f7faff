#include "FoglioConStoria.h"
#include "TestiDelleFoglie.h"

#include "app/TPopUpMenu_1.h"
#include "model/TDescrizione.h"

#include <QAction>

namespace {

// What the list of symbols shows, one symbol per line: "x", "x_3".
QStringList simboliElencati(const insiemeCalcolato* insieme)
{
    QStringList righe;
    for (int k = 1; k < insieme->numeroFigli(); ++k) {
        if (auto* riga = qobject_cast<TDescrizione*>(insieme->figlio(k)))
            righe << testiDelleFoglie(riga->figlio(0)).join(u'_');
    }
    return righe;
}

// A set whose list held a panel that moved on to a second set and was then deleted there:
// the place it had in the first list must not outlive it.
struct ElencoConUnVuoto : ::testing::Test, FoglioConStoria {
    QString nomeInsieme, nomeB, nomeC;
    std::string primaDiEliminareB;

    insiemeCalcolato* primo() const { return qobject_cast<insiemeCalcolato*>(pagina->cercaComponente(nomeInsieme)); }

    ElencoConUnVuoto()
    {
        nomeInsieme = insieme()->Name();
        nuovaFormula(QStringLiteral("a"));
        formula* b = nuovaFormula(QStringLiteral("b"));
        nomeB = b->Name();
        nomeC = nuovaFormula(QStringLiteral("c"))->Name();
        nuovaFormula(QStringLiteral("d"));

        clicca(angoloDi(insieme()), Qt::RightButton);
        finestra->menuContestuale()->esegui(TPopUpMenu_1::NuovoInsieme);
        dipingi();
        auto* secondo = qobject_cast<insiemeCalcolato*>(pagina->controlli().constLast());
        trascina(angoloDi(b), angoloDi(secondo));
        primaDiEliminareB = documento();
        clicca(angoloDi(b));
        finestra->azioneElimina()->trigger();
        dipingi();
    }
};

TEST_F(ElencoConUnVuoto, UndoingADeletionPutsTheSymbolBackInItsPlace)
{
    const QStringList elenco = simboliElencati(primo());
    ASSERT_EQ(elenco, QStringList({ "a", "c", "d" }));
    const std::string prima = documento();

    clicca(angoloDi(qobject_cast<VeskPanel*>(pagina->cercaComponente(nomeC))));
    finestra->azioneElimina()->trigger();
    dipingi();
    EXPECT_EQ(simboliElencati(primo()), QStringList({ "a", "d" }));
    const std::string dopo = documento();

    finestra->annulla();
    dipingi();
    EXPECT_EQ(simboliElencati(primo()), elenco);
    EXPECT_EQ(documento(), prima);
    finestra->ripeti();
    EXPECT_EQ(documento(), dopo);
    finestra->annulla();
    dipingi();
    EXPECT_EQ(simboliElencati(primo()), elenco);
    EXPECT_EQ(documento(), prima);
}

TEST_F(ElencoConUnVuoto, UndoingTheDeletionListsThePanelAgainInTheSetItLeft)
{
    finestra->annulla();
    dipingi();
    EXPECT_EQ(simboliElencati(primo()), QStringList({ "a", "b", "c", "d" }));
    EXPECT_EQ(primo()->indiceMembro(qobject_cast<VeskPanel*>(pagina->cercaComponente(nomeB))), 1);
    EXPECT_EQ(primo()->numeroMembri(), 4);
    EXPECT_EQ(documento(), primaDiEliminareB);
}

// The panel moved on to a second set and stays listed in the first: an undo that puts it
// back keeps it in both lists, at its place.
TEST_F(ElencoConUnVuoto, UndoingAnEditOfAPanelListedInTwoSetsKeepsBothLists)
{
    formula* e = nuovaFormula(QStringLiteral("e"));
    const QString nomeE = e->Name();
    nuovaFormula(QStringLiteral("g"));
    auto* secondo = qobject_cast<insiemeCalcolato*>(pagina->controlli().value(pagina->controlli().size() - 3));
    ASSERT_NE(secondo, nullptr);
    trascina(angoloDi(e), angoloDi(secondo));
    const QStringList elenco = simboliElencati(primo());
    ASSERT_EQ(elenco, QStringList({ "a", "c", "d", "e", "g" }));
    const std::string prima = documento();

    clicca(centroDi(e->oggettoMat()));
    premi(109);
    finestra->annulla();
    dipingi();
    EXPECT_EQ(simboliElencati(primo()), elenco);
    EXPECT_EQ(simboliElencati(secondo), QStringList({ "e" }));
    EXPECT_EQ(documento(), prima);
    auto* tornata = qobject_cast<VeskPanel*>(pagina->cercaComponente(nomeE));
    EXPECT_EQ(primo()->indiceMembro(tornata), 3);
    EXPECT_EQ(secondo->indiceMembro(tornata), 0);
    EXPECT_EQ(tornata->gruppo(), secondo);
}

} // namespace
