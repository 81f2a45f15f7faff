#include "FoglioConStoria.h"

#include "formulas/TRisultatoTabella.h"
#include "formulas/tabellaValori.h"
#include "operators/dominio.h"

namespace {

// t over [0, 2] and f = t², typed in the window, and a new table of values made by the
// set's button, with an empty history. Undo puts panels back as new components under their
// old names, so the table is looked up by name every time.
struct TabellaInFinestra : ::testing::Test, FoglioConStoria {
    QString nomeF;
    QString nomeTabella;

    TabellaInFinestra()
    {
        formula* t = nuovaFormula(QStringLiteral("t"));
        scriviNumero(numeroDi(t->oggettoMat()), QStringLiteral("R[0, 2]"));
        formula* f = nuovaFormula(QStringLiteral("f"));
        nomeF = f->Name();
        scriviNumero(numeroDi(f->oggettoMat()), QStringLiteral("t^2"));
        clicca(angoloDi(insieme()));
        premi(tabellaValori::comandoNuova);
        nomeTabella = insieme()->membro(insieme()->numeroMembri() - 1)->Name();
        storia()->svuota();
    }

    tabellaValori* tabella() const { return qobject_cast<tabellaValori*>(pagina->cercaComponente(nomeTabella)); }
    formula* f() const { return qobject_cast<formula*>(pagina->cercaComponente(nomeF)); }
    const veskOBJ* postoLibero() const
    {
        return qobject_cast<veskOBJ*>(tabella()->colonne()->figli().last()->figlio(0));
    }
    QList<QStringList> celle() const { return tabella()->griglia()->celle(); }
};

TEST_F(TabellaInFinestra, ADroppedColumnAndItsDeletionAreStepsOfTheHistory)
{
    ASSERT_TRUE(tabella());
    const std::string vuota = documento();
    EXPECT_TRUE(celle().isEmpty());

    trascina(angoloDi(f()), centroDi(postoLibero()));
    const std::string conColonna = documento();
    ASSERT_EQ(celle().size(), 11);
    EXPECT_EQ(celle().last(), QStringList({ "2", "4" }));
    EXPECT_EQ(storia()->numeroPassi(), 1);

    finestra->annulla();
    EXPECT_EQ(documento(), vuota);
    EXPECT_TRUE(celle().isEmpty());
    finestra->ripeti();
    EXPECT_EQ(documento(), conColonna);
    EXPECT_EQ(celle().last(), QStringList({ "2", "4" }));

    // The column's name selected and deleted with the key.
    const auto* nome = qobject_cast<veskOBJ*>(tabella()->colonne()->figlio(0)->figlio(0));
    ASSERT_TRUE(nome);
    clicca(centroDi(nome));
    QTest::keyClick(vista, Qt::Key_Delete);
    dipingi();
    EXPECT_TRUE(tabella()->funzioni().isEmpty());
    EXPECT_EQ(celle().first().size(), 1) << "the variable's column stays";
    finestra->annulla();
    EXPECT_EQ(documento(), conColonna);
    EXPECT_EQ(celle().last(), QStringList({ "2", "4" }));
}

TEST_F(TabellaInFinestra, AnEditOfTheStepOrOfTheIntervalReachesTheTable)
{
    trascina(angoloDi(f()), centroDi(postoLibero()));
    ASSERT_EQ(celle().size(), 11);
    // A step of 0.75 does not divide 2: the last row is 2 itself.
    tabella()->divisione()->setS(tabellaValori::testoPasso);
    tabella()->testoModificato(tabella()->divisione(), tabellaValori::testoPasso);
    scriviNumero(tabella()->passo(), QStringLiteral("0.75"));
    EXPECT_EQ(celle(), QList<QStringList>({ { "0", "0" }, { "0.75", "0.5625" }, { "1.5", "2.25" }, { "2", "4" } }));

    auto* t = qobject_cast<formula*>(tabella()->formulaVariabile());
    ASSERT_TRUE(t);
    scriviNumero(numeroDi(qobject_cast<dominio*>(t->oggettoMat())->estremoSuperiore()), QStringLiteral("3"));
    EXPECT_EQ(celle().size(), 5);
    EXPECT_EQ(celle().last(), QStringList({ "3", "9" }));
}

} // namespace
