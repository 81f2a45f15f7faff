#include "FoglioConStoria.h"

#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"

namespace {

struct Costruzione : ::testing::Test, FoglioConStoria {
    // Selects an operation by a click on its middle, where its sign stands.
    void selezionaOperazione(veskOBJ* operazione)
    {
        dipingi();
        clicca(centroDi(operazione));
        ASSERT_EQ(pagina->oggettoAttivo(), operazione);
    }
};

TEST_F(Costruzione, TwoPlusThreeTimesFourLeftToRight)
{
    formula* y = nuovaFormula(QStringLiteral("y"));
    scriviNumero(numeroDi(y->oggettoMat()), QStringLiteral("2"));
    premi(109);  // 2 + 0.0, with the new 0.0 selected
    scrivi(QStringLiteral("3"));
    auto* somma = qobject_cast<operazioneBase*>(y->oggettoMat());
    ASSERT_NE(somma, nullptr);
    EXPECT_EQ(numeroDi(somma->operandoSinistro())->s(), QStringLiteral("2"));
    EXPECT_EQ(numeroDi(somma->operandoDestro())->s(), QStringLiteral("3"));

    selezionaOperazione(somma);
    premi(114);
    scrivi(QStringLiteral("4"));
    auto* prodotto = qobject_cast<operazioneBase*>(y->oggettoMat());
    ASSERT_NE(prodotto, nullptr);
    EXPECT_EQ(prodotto->operandoSinistro(), somma);
    EXPECT_TRUE(somma->haModifica(conParentesi));
    EXPECT_EQ(risultatoDi(y), QStringLiteral(" = 20"));
}

TEST_F(Costruzione, SquareRootOfXPlusOne)
{
    formula* x = nuovaFormula(QStringLiteral("x"));
    scriviNumero(numeroDi(x->oggettoMat()), QStringLiteral("3"));
    formula* r = nuovaFormula(QStringLiteral("r"));
    trascina(angoloDi(x), centroDi(r->oggettoMat()));
    auto* riferimento = qobject_cast<nomeVar*>(r->oggettoMat());
    ASSERT_NE(riferimento, nullptr);

    selezionaOperazione(riferimento);
    premi(109);
    scrivi(QStringLiteral("1"));
    auto* somma = qobject_cast<operazioneBase*>(r->oggettoMat());
    ASSERT_NE(somma, nullptr);
    selezionaOperazione(somma);
    premi(150);
    dipingi();
    EXPECT_EQ(somma->padre(), r->oggettoMat());
    EXPECT_TRUE(somma->haModifica(conParentesi));
    EXPECT_EQ(risultatoDi(r), QStringLiteral(" = 2"));
    // After the function there is no operand left to fill: the root stays selected.
    EXPECT_EQ(pagina->oggettoAttivo(), r->oggettoMat());
}

TEST_F(Costruzione, ButtonsNameTheirCommands)
{
    formula* y = nuovaFormula(QStringLiteral("y"));
    dipingi();
    clicca(centroDi(y->oggettoMat()));
    TvskTaskBar* barra = finestra->barraOggetti();
    QStringList suggerimenti;
    for (int i = 0; i < barra->numeroPulsanti(); ++i) {
        if (barra->pulsante(i)->Tag() != barra->iconaVuota())
            suggerimenti << barra->pulsante(i)->toolTip();
    }
    EXPECT_EQ(suggerimenti.mid(0, 4), QStringList({ "somma", "differenza", "prodotto", "frazione" }));
    EXPECT_TRUE(suggerimenti.contains(QStringLiteral("radice quadrata")));
    EXPECT_FALSE(suggerimenti.contains(QString()));
    // The main window's status line shows a widget's status tip while the pointer is over it.
    EXPECT_EQ(barra->pulsante(0)->statusTip(), QStringLiteral("somma"));

    clicca(angoloDi(insieme()));
    EXPECT_EQ(barra->pulsante(0)->toolTip(), QStringLiteral("nuova equazione"));
}

} // namespace
