/*
 * Tests writing an operand as text. F2 on a selected operand opens an edit box holding that
 * operand's text. Escape, or Return on unchanged text, leaves the document bytes and the history
 * as they were. Return on new text puts what it builds in place of the operand as one undoable
 * step, and a text that cannot be read keeps the box open and names the fault and its position on
 * the status line. FoglioConY sets up a = 2 and y = 3 · (a + 1) by typing, and finds y, its
 * product and its sum afresh on each call. The action is reached through the menu, the bar or F2,
 * and only on an operand.
 */
#include "FoglioConStoria.h"
#include "FormaSenzaNomi.h"

#include "app/TPopUpMenu_1.h"
#include "model/CodiciComando.h"
#include "operators/operazioneBase.h"

#include <QMenu>
#include <QPointer>
#include <QStatusBar>

namespace {

// a = 2 and y = 3 · (a + 1), typed into their numbers; the operand under test is picked
// and worked with the mouse, F2 and the keyboard, as the user would.
struct FoglioConY : FoglioConStoria {
    // Typing "3 * (a + 1)" into y's number makes y's object a product whose right operand is the
    // sum a + 1.
    FoglioConY()
    {
        formula* a = nuovaFormula(QStringLiteral("a"));
        scriviNumero(numeroDi(a->oggettoMat()), QStringLiteral("2"));
        formula* y = nuovaFormula(QStringLiteral("y"));
        scriviNumero(numeroDi(y->oggettoMat()), QStringLiteral("3 * (a + 1)"));
    }
    // Undo puts back the panel as stored: y is the one on the page now.
    formula* y() const { return qobject_cast<formula*>(insieme()->membro(insieme()->numeroMembri() - 1)); }
    // Null when y's object is not an operation; somma checks for that before reading the right
    // operand.
    operazioneBase* prodotto() const { return qobject_cast<operazioneBase*>(y()->oggettoMat()); }
    veskOBJ* somma() const { return prodotto() ? prodotto()->operandoDestro() : nullptr; }

    // Paints first so the object's rectangle is current before its centre is clicked.
    void seleziona(veskOBJ* oggetto)
    {
        dipingi();
        clicca(centroDi(oggetto));
        ASSERT_EQ(pagina->oggettoAttivo(), oggetto);
    }
    void premiF2()
    {
        QTest::keyClick(vista, Qt::Key_F2);
        dipingi();
    }
    // Replaces the box's whole text and presses Return.
    void confermaNellaCasella(const QString& testo)
    {
        // selectAll makes the typed text replace the box's contents instead of adding to them.
        QLineEdit* casella = casellaAperta();
        ASSERT_NE(casella, nullptr);
        casella->selectAll();
        QTest::keyClicks(casella, testo);
        QTest::keyClick(casella, Qt::Key_Return);
        dipingi();
    }
    // Paints before writing, so the bytes come from a page laid out the same way each time they
    // are compared.
    QByteArray byteDelDocumento()
    {
        dipingi();
        return scriviDocumento(pagina);
    }
};

TEST(ScritturaComeTesto, F2OnASelectedOperandOpensTheBoxHoldingItAndEscapeOrAnUnchangedTextChangesNothing)
{
    // What is clicked; F3 then climbs to the operation around it.
    const struct {
        const char* caso;
        std::function<veskOBJ*(FoglioConY&)> cliccato;
        bool conF3;
        const char* testo;
    } casi[] = {
        { "a number", [](FoglioConY& f) { return f.prodotto()->operandoSinistro(); }, false, "3" },
        { "a reference", [](FoglioConY& f) { return qobject_cast<operazioneBase*>(f.somma())->operandoSinistro(); }, false, "a" },
        { "an operation inside", [](FoglioConY& f) { return f.somma(); }, false, "a + 1" },
        { "the whole right side", [](FoglioConY& f) { return f.prodotto()->operandoSinistro(); }, true, "3 * (a + 1)" },
    };
    // The bytes and the step count are taken once, and every case must come back to both.
    FoglioConY foglio;
    ASSERT_NE(foglio.somma(), nullptr);
    const QByteArray prima = foglio.byteDelDocumento();
    const int passi = foglio.storia()->numeroPassi();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        foglio.seleziona(caso.cliccato(foglio));
        if (caso.conF3) {
            QTest::keyClick(foglio.vista, Qt::Key_F3);
            // F3 has moved the selection from the clicked 3 up to y's whole product, whose text
            // includes the parentheses.
            ASSERT_EQ(foglio.pagina->oggettoAttivo(), foglio.y()->oggettoMat());
        }
        foglio.premiF2();
        // QPointer becomes null if the box is deleted when it closes, so the later checks accept
        // either a deleted box or a hidden one.
        QPointer<QLineEdit> casella = foglio.casellaAperta();
        ASSERT_NE(casella, nullptr);
        EXPECT_EQ(casella->text(), QString::fromUtf8(caso.testo));
        EXPECT_TRUE(casella->hasFocus());

        // The appended " + 7" must be thrown away by Escape.
        QTest::keyClicks(casella, QStringLiteral(" + 7"));
        QTest::keyClick(casella, Qt::Key_Escape);
        foglio.dipingi();
        EXPECT_TRUE(casella.isNull() || !casella->isVisible());
        EXPECT_EQ(foglio.byteDelDocumento(), prima);
        EXPECT_EQ(foglio.storia()->numeroPassi(), passi);

        // Return on the text as it stood rebuilds nothing.
        foglio.premiF2();
        casella = foglio.casellaAperta();
        ASSERT_NE(casella, nullptr);
        QTest::keyClick(casella, Qt::Key_Return);
        foglio.dipingi();
        EXPECT_TRUE(casella.isNull() || !casella->isVisible());
        EXPECT_EQ(foglio.byteDelDocumento(), prima);
        EXPECT_EQ(foglio.storia()->numeroPassi(), passi);
    }
}

// y = 3 · √a, once by typing √a over the sum of y = 3 · (a + 1), once with the object bar.
TEST(ScritturaComeTesto, ReturnPutsWhatTheTextBuildsInPlaceOfThatOperandAsOneStep)
{
    // The reference build is done in its own scope, so its sheet is gone before the second sheet
    // is made.
    QString costruitaConLaBarra;
    {
        FoglioConStoria foglio;
        formula* a = foglio.nuovaFormula(QStringLiteral("a"));
        foglio.scriviNumero(FoglioConStoria::numeroDi(a->oggettoMat()), QStringLiteral("2"));
        formula* y = foglio.nuovaFormula(QStringLiteral("y"));
        foglio.scriviNumero(FoglioConStoria::numeroDi(y->oggettoMat()), QStringLiteral("3"));
        // Prodotto makes y's 3 the left factor of a new product, and RadiceQuadrata puts a root in
        // the new operand and selects its radicand. Dragging a onto the radicand gives 3 · √2 ≈
        // 4.242640687.
        foglio.premi(Comando::Prodotto);
        foglio.premi(Comando::RadiceQuadrata);
        auto* radicando = qobject_cast<veskOBJ*>(foglio.pagina->oggettoAttivo());
        ASSERT_NE(radicando, nullptr);
        foglio.trascina(FoglioConStoria::angoloDi(a), foglio.centroDi(radicando));
        ASSERT_EQ(FoglioConStoria::risultatoDi(y), QStringLiteral(" = 4.242640687"));
        foglio.dipingi();
        // The page's form is kept as text so it can be compared with the one the typed sqrt(a)
        // builds.
        costruitaConLaBarra = formaSenzaNomi(*foglio.pagina);
    }

    FoglioConY foglio;
    const QString prima = QString::fromStdString(foglio.documento());
    const int passi = foglio.storia()->numeroPassi();
    foglio.seleziona(foglio.somma());
    foglio.premiF2();
    foglio.confermaNellaCasella(QStringLiteral("sqrt(a)"));
    // An accepted text closes the box.
    EXPECT_EQ(foglio.casellaAperta(), nullptr);
    EXPECT_EQ(FoglioConStoria::risultatoDi(foglio.y()), QStringLiteral(" = 4.242640687"));
    EXPECT_EQ(formaSenzaNomi(*foglio.pagina).toStdString(), costruitaConLaBarra.toStdString());
    // The whole replacement counts as a single step.
    EXPECT_EQ(foglio.storia()->numeroPassi(), passi + 1);
    const QString dopo = QString::fromStdString(foglio.documento());
    // What was built is selected: F2 opens it again.
    EXPECT_EQ(foglio.pagina->oggettoAttivo(), foglio.somma());
    foglio.premiF2();
    ASSERT_NE(foglio.casellaAperta(), nullptr);
    EXPECT_EQ(foglio.casellaAperta()->text(), QStringLiteral("sqrt(a)"));
    QTest::keyClick(foglio.casellaAperta(), Qt::Key_Escape);

    // Undo and redo are checked on the full document text.
    foglio.finestra->annulla();
    EXPECT_EQ(QString::fromStdString(foglio.documento()).toStdString(), prima.toStdString());
    foglio.finestra->ripeti();
    EXPECT_EQ(QString::fromStdString(foglio.documento()).toStdString(), dopo.toStdString());
}

// Positions are 1-based. "sqrt(a" has six characters, so the missing ')' is reported at character
// 7, and the unknown b in "a + b" stands at character 5.
TEST(ScritturaComeTesto, AWrongTextKeepsTheBoxOpenSaysWhereAndLeavesTheDocumentByteForByte)
{
    const struct {
        const char* testo;
        const char* messaggio;
    } casi[] = {
        { "sqrt(a", "atteso ')' al carattere 7" },
        { "a + b", "nome sconosciuto 'b' al carattere 5" },
        { "R[0, 1]", "un intervallo R[a, b] sta solo, come valore di una variabile reale al carattere 1" },
    };
    FoglioConY foglio;
    const QByteArray prima = foglio.byteDelDocumento();
    const int passi = foglio.storia()->numeroPassi();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        foglio.seleziona(foglio.somma());
        foglio.premiF2();
        // The refused text must stay in the box exactly as typed.
        foglio.confermaNellaCasella(QString::fromUtf8(caso.testo));
        QPointer<QLineEdit> casella = foglio.casellaAperta();
        ASSERT_NE(casella, nullptr) << "the refused text stays in its box";
        EXPECT_EQ(casella->text(), QString::fromUtf8(caso.testo));
        EXPECT_EQ(foglio.finestra->statusBar()->currentMessage(), QString::fromUtf8(caso.messaggio));
        EXPECT_EQ(foglio.byteDelDocumento(), prima);

        // Mended, it is taken; undone, the document is the one before, byte for byte.
        foglio.confermaNellaCasella(QStringLiteral("a - 1"));
        EXPECT_EQ(foglio.casellaAperta(), nullptr);
        EXPECT_EQ(FoglioConStoria::risultatoDi(foglio.y()), QStringLiteral(" = 3"));
        EXPECT_EQ(foglio.storia()->numeroPassi(), passi + 1);
        // Each round undoes its step, so the next case starts from the original document.
        foglio.finestra->annulla();
        EXPECT_EQ(foglio.byteDelDocumento(), prima);
    }
}

// Typing as text is offered where an operand is selected: the bar's button, the context
// menu's entry and F2 all open the box there, and none of them does anything on the panel.
TEST(ScritturaComeTesto, OfferedOnAnOperandByTheBarTheMenuAndF2AndNowhereElse)
{
    FoglioConY foglio;
    TPopUpMenu_1* menu = foglio.finestra->menuContestuale();
    QAction* voce = menu->voce(TPopUpMenu_1::ScriviComeTesto);
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->text(), QString::fromUtf8("Scrivi come &testo…"));
    // Right-clicks at the point, lets the menu show, reads whether the entry is enabled, and hides
    // the menu again before returning.
    const auto apriMenu = [&](QPoint dove) {
        foglio.clicca(dove, Qt::RightButton);
        QCoreApplication::processEvents();
        const bool attiva = voce->isEnabled();
        menu->menu()->hide();
        return attiva;
    };
    const QByteArray prima = foglio.byteDelDocumento();

    // Over the sum the entry is enabled, and triggering it opens the box on "a + 1".
    EXPECT_TRUE(apriMenu(foglio.centroDi(foglio.somma())));
    voce->trigger();
    foglio.dipingi();
    ASSERT_NE(foglio.casellaAperta(), nullptr);
    EXPECT_EQ(foglio.casellaAperta()->text(), QStringLiteral("a + 1"));
    QTest::keyClick(foglio.casellaAperta(), Qt::Key_Escape);
    foglio.dipingi();

    // The bar's command on the selected sum opens the same box.
    foglio.seleziona(foglio.somma());
    foglio.premi(Comando::ScriviComeTesto);
    ASSERT_NE(foglio.casellaAperta(), nullptr);
    EXPECT_EQ(foglio.casellaAperta()->text(), QStringLiteral("a + 1"));
    QTest::keyClick(foglio.casellaAperta(), Qt::Key_Escape);
    foglio.dipingi();

    // The whole panel, as a click on its name selects it.
    const QPoint nome = foglio.centroDi(foglio.y()->nome());
    // On the panel's name the menu entry is disabled, and F2 on the selected panel opens no box.
    EXPECT_FALSE(apriMenu(nome));
    foglio.clicca(nome);
    EXPECT_EQ(foglio.pagina->oggettoAttivo(), foglio.y());
    foglio.premiF2();
    EXPECT_EQ(foglio.casellaAperta(), nullptr);
    EXPECT_EQ(foglio.byteDelDocumento(), prima);
}

} // namespace
