#include "FoglioConStoria.h"

#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"

#include <QPointer>
#include <QStatusBar>

#include <functional>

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

// The visible buttons of the object bar, by command; an empty one would show as its code.
QList<int> comandiVisibili(const TvskTaskBar* barra)
{
    QList<int> visibili;
    for (int i = 0; i < barra->numeroPulsanti(); ++i) {
        if (!barra->pulsante(i)->isHidden())
            visibili << barra->pulsante(i)->Tag();
    }
    return visibili;
}

// The commands of a number, as its bar shows them: the operators and functions, then typing
// it as text.
const QList<int> comandiDelNumero = { 109, 113, 114, 115, 121, 123, 148, 149, 150, 151, 139, 140, 172 };

TEST_F(Costruzione, AfterACommandOrDeleteTheDigitsGoIntoTheNewEmptyOperand)
{
    const struct {
        const char* nome;
        const char* nomeFormula;
        std::function<void(Costruzione&, formula*)> azione;
        const char* risultato;
    } casi[] = {
        { "radice quadrata", "p", [](Costruzione& t, formula*) { t.premi(150); }, " = 3" },
        { "funzione trigonometrica", "q", [](Costruzione& t, formula*) { t.premi(121); }, nullptr },
        { "elimina un'operazione", "r",
          [](Costruzione& t, formula* y) {
              t.scriviNumero(numeroDi(y->oggettoMat()), QStringLiteral("2"));
              t.premi(109);
              t.scrivi(QStringLiteral("5"));
              t.selezionaOperazione(y->oggettoMat());
              QTest::keyClick(t.vista, Qt::Key_Delete);
              t.dipingi();
          },
          nullptr },  // a bare number shows no result
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        formula* y = nuovaFormula(QString::fromLatin1(c.nomeFormula));
        dipingi();
        clicca(centroDi(y->oggettoMat()));
        c.azione(*this, y);
        auto* vuoto = numeroDi(qobject_cast<veskOBJ*>(pagina->oggettoAttivo()));
        ASSERT_NE(vuoto, nullptr);
        EXPECT_EQ(vuoto->s(), QStringLiteral("0.0"));
        EXPECT_EQ(comandiVisibili(finestra->barraOggetti()), comandiDelNumero);
        scrivi(QStringLiteral("9"));
        EXPECT_EQ(vuoto->s(), QStringLiteral("9"));
        if (c.risultato) {
            EXPECT_EQ(risultatoDi(y), QString::fromLatin1(c.risultato));
        }
    }
}

TEST_F(Costruzione, TheObjectBarShowsTheSelectionsCommandsAndNoEmptyButton)
{
    formula* y = nuovaFormula(QStringLiteral("y"));
    TvskTaskBar* barra = finestra->barraOggetti();
    scriviNumero(numeroDi(y->oggettoMat()), QStringLiteral("2"));
    EXPECT_EQ(comandiVisibili(barra), QList<int>({ 109, 113, 114, 115, 121, 123, 148, 149, 150, 151, 139, 140, 172 }));
    premi(109);  // a step of the history, the new operand selected
    EXPECT_EQ(comandiVisibili(barra), comandiDelNumero);
    ASSERT_GE(barra->numeroPulsanti(), comandiDelNumero.size());

    clicca(angoloDi(insieme()));
    const QList<int> delInsieme = comandiVisibili(barra);
    EXPECT_FALSE(delInsieme.isEmpty());
    EXPECT_FALSE(delInsieme.contains(barra->iconaVuota())) << "fewer commands leave no empty button in sight";

    finestra->annulla();
    dipingi();
    EXPECT_EQ(pagina->oggettoAttivo(), nullptr);
    EXPECT_TRUE(comandiVisibili(barra).isEmpty()) << "nothing is selected after undo";

    // Undo put the panel back as it was stored: the one on the page now.
    y = qobject_cast<formula*>(insieme()->membro(insieme()->numeroMembri() - 1));
    ASSERT_NE(y, nullptr);
    clicca(centroDi(y->oggettoMat()));
    QTest::keyClick(vista, Qt::Key_Delete);
    dipingi();
    EXPECT_EQ(comandiVisibili(barra), comandiDelNumero);
}

// a = 2 and b = a · 3: a typo in a's box costs nothing, a decimal comma is read as a point,
// letters keep the case they were typed in.
TEST_F(Costruzione, TypedInputIsKeptAndReadAsTyped)
{
    formula* a = nuovaFormula(QStringLiteral("a"));
    scriviNumero(numeroDi(a->oggettoMat()), QStringLiteral("2"));
    formula* b = nuovaFormula(QStringLiteral("b"));
    trascina(angoloDi(a), centroDi(b->oggettoMat()));
    selezionaOperazione(b->oggettoMat());
    premi(114);
    scrivi(QStringLiteral("3"));
    ASSERT_EQ(risultatoDi(b), QStringLiteral(" = 6"));

    numero* valore = numeroDi(a->oggettoMat());
    clicca(centroDi(valore));
    QTest::keyClicks(vista, QStringLiteral("a"));
    QPointer<QLineEdit> casella = casellaAperta();
    ASSERT_NE(casella, nullptr);
    QTest::keyClicks(casella, QStringLiteral("bC"));
    EXPECT_EQ(casella->text(), QStringLiteral("abC"));
    QTest::keyClick(casella, Qt::Key_Return);
    dipingi();
    ASSERT_FALSE(casella.isNull());
    EXPECT_TRUE(casella->isVisible()) << "the refused text stays in its box";
    EXPECT_EQ(casella->text(), QStringLiteral("abC"));
    EXPECT_EQ(valore->s(), QStringLiteral("2"));
    EXPECT_EQ(risultatoDi(b), QStringLiteral(" = 6"));
    EXPECT_EQ(finestra->statusBar()->currentMessage(),
              QStringLiteral("\"abC\" non è un numero (errore al carattere 1): resta 2"));

    // A click elsewhere on the page leaves the box and its text where they are.
    clicca(angoloDi(insieme()));
    ASSERT_FALSE(casella.isNull());
    EXPECT_TRUE(casella->isVisible());
    EXPECT_EQ(valore->s(), QStringLiteral("2"));

    casella->selectAll();
    QTest::keyClicks(casella, QStringLiteral("1,5"));
    QTest::keyClick(casella, Qt::Key_Return);
    dipingi();
    EXPECT_TRUE(casella.isNull() || !casella->isVisible());
    EXPECT_EQ(valore->s(), QStringLiteral("1.5"));
    EXPECT_EQ(risultatoDi(b), QStringLiteral(" = 4.5"));

    // Escape after a refused entry gives the old text back.
    clicca(centroDi(valore));
    QTest::keyClicks(vista, QStringLiteral("x"));
    casella = casellaAperta();
    ASSERT_NE(casella, nullptr);
    QTest::keyClick(casella, Qt::Key_Return);
    dipingi();
    ASSERT_FALSE(casella.isNull());
    EXPECT_EQ(casella->text(), QStringLiteral("x"));
    QTest::keyClick(casella, Qt::Key_Escape);
    dipingi();
    EXPECT_TRUE(casella.isNull() || !casella->isVisible());
    EXPECT_EQ(valore->s(), QStringLiteral("1.5"));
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
