/*
 * Checks how the text leaves of a page take typed input, open and close their editor, and draw,
 * using the Foglio fixture's page, panel, host and editor() accessor. A typed number is either
 * stored in a normalised form or refused, with the reason sent on the page's erroreCalcolo signal.
 * Typing on the selected text or double-clicking it opens the document's single editor; Enter,
 * Escape, focus loss or opening another editor end it. Widths are checked after impagina(), the
 * layout pass.
 */
#include "Foglio.h"

#include "platform/StileTesto.h"
#include "values/Valore.h"

#include <QPainter>

namespace {

// Each case gives what was typed, what the number then stores and the value read back. A comma is
// read as the decimal separator and stored as a dot, so "-,25" is stored as "-0.25" and reads
// -0.25. "1e-400" is too small to represent, yet it is accepted and reads 0, unlike the overflows
// refused in the next test.
TEST_F(Foglio, TypedNumbersAreNormalisedAndReadWithADecimalComma)
{
    struct Caso {
        const char* digitato;
        const char* memorizzato;
        double valore;
    } casi[] = {
        { "+.5", "0.5", 0.5 },      { "-.5", "-0.5", -0.5 },   { "1e3", "1e3", 1000 },
        { "  7", "7", 7 },          { "2.", "2.", 2 },         { "-3E-2", "-3E-2", -0.03 },
        { "1e-400", "1e-400", 0 },  { "1,5", "1.5", 1.5 },     { "-,25", "-0.25", -0.25 },
        { "+1,5e2", "1.5e2", 150 }, { "3,", "3.", 3 },
    };
    QStringList messaggi;
    // Every error message the page emits is collected, so the last check can show that no case was
    // refused.
    QObject::connect(&pagina, &TPannelloEsterno::erroreCalcolo, [&messaggi](const QString& m) { messaggi << m; });
    numero* n = numeroSelezionato();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        scriviEInvia(n, QString::fromLatin1(c.digitato));
        // No editor left open means the entry was accepted and the edit ended at once.
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(n->s(), QString::fromLatin1(c.memorizzato));
        Valore v;
        n->valore(nullptr, v);
        ASSERT_TRUE(v.isNumero());
        EXPECT_DOUBLE_EQ(v.comeReale(), c.valore);
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(u'\n').toStdString();
}

// A refused entry costs nothing: the box keeps what was typed, the status line says why, the
// number keeps its value until a number is confirmed or Escape gives the edit up.
TEST_F(Foglio, ARefusedNumberKeepsTheBoxOpenAndTheOldValue)
{
    // The message quotes the typed text, gives the 1-based character where reading failed and the
    // value kept. In "1.5e" the exponent has no digits, so the failure is at character 5, one past
    // the end. An overflow such as "1e309" gets its own wording with no position.
    struct Caso {
        const char* digitato;
        const char* messaggio;
    } casi[] = {
        { "abc", "\"abc\" non è un numero (errore al carattere 1): resta 2" },
        { "", "\"\" non è un numero (errore al carattere 1): resta 2" },
        { "1.5e", "\"1.5e\" non è un numero (errore al carattere 5): resta 2" },
        { "1e309", "\"1e309\" è troppo grande per un numero: resta 2" },
        { "1,5e309", "\"1,5e309\" è troppo grande per un numero: resta 2" },
        { "1,2,3", "\"1,2,3\" non è un numero (errore al carattere 2): resta 2" },
        { "1.2,5", "\"1.2,5\" non è un numero (errore al carattere 4): resta 2" },
        { "1 000", "\"1 000\" non è un numero (errore al carattere 2): resta 2" },
    };
    QStringList messaggi;
    QObject::connect(&pagina, &TPannelloEsterno::erroreCalcolo, [&messaggi](const QString& m) { messaggi << m; });
    numero* n = numeroSelezionato();
    // A known value is stored first, so each refused case can check that exactly this value
    // survives.
    scriviEInvia(n, QStringLiteral("2"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        messaggi.clear();
        // notifiche lists the texts the panel was told were stored. Emptying it lets the check
        // below show that a refused entry stored nothing.
        pannello->notifiche.clear();
        const QString digitato = QString::fromLatin1(c.digitato);
        scriviEInvia(n, digitato);
        ASSERT_NE(editor(), nullptr) << "the box stays open";
        EXPECT_EQ(editor()->testo(), digitato);
        EXPECT_EQ(n->s(), QStringLiteral("2"));
        EXPECT_TRUE(pannello->notifiche.isEmpty()) << "nothing was stored";
        EXPECT_EQ(messaggi, QStringList { QString::fromUtf8(c.messaggio) });
        Valore v;
        n->valore(nullptr, v);
        EXPECT_DOUBLE_EQ(v.comeReale(), 2);

        // Moving the focus away refuses it again, and keeps the box.
        editor()->perdiFuoco();
        // The second refusal sends the same message again, so two identical messages are expected.
        impagina();
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->testo(), digitato);
        EXPECT_EQ(messaggi, QStringList(2, QString::fromUtf8(c.messaggio)));

        // No other text opens an editor over it.
        numero* altro = numero::creaNumero(&pagina, pannello);
        // Selecting another number and typing on it would open its own editor if no edit were
        // pending. Here the open box and the edit state must still belong to n.
        pagina.impostaOggettoAttivo(altro);
        altro->tasto(QStringLiteral("5"));
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->testo(), digitato);
        EXPECT_EQ(StatoModifica::trova(&pagina)->oggetto, n);
        // The extra number is removed and n is selected again, so the next case starts from the
        // same state.
        delete altro;
        pagina.impostaOggettoAttivo(n);

        // Escape gives up the edit. After layout the number still holds the value stored before
        // the loop.
        editor()->premiEsc();
        EXPECT_EQ(editor(), nullptr);
        impagina();
        EXPECT_EQ(n->s(), QStringLiteral("2"));
    }

    // Corrected in the box, the number is taken.
    scriviEInvia(n, QStringLiteral("abc"));
    ASSERT_NE(editor(), nullptr);
    // The box's text is replaced with an accepted form and Enter is pressed. The comma is stored
    // as a dot.
    editor()->scrivi(QStringLiteral("4,5"));
    editor()->premiTasto(true);
    impagina();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(n->s(), QStringLiteral("4.5"));
}

// A text made by creaFiglio shows "__". creaTesto keeps the empty text it is given, and a new
// number shows "0.0" in the italic variable-name style.
TEST_F(Foglio, NewLeavesShowTheirDefaultText)
{
    auto* t = veskOBJ::creaFiglio<Testo>(&pagina, pannello);
    EXPECT_EQ(t->s(), QStringLiteral("__"));
    EXPECT_EQ(Testo::creaTesto(&pagina, QString(), pannello)->s(), QString());

    numero* n = numero::creaNumero(&pagina, pannello);
    EXPECT_EQ(n->s(), QStringLiteral("0.0"));
    EXPECT_EQ(n->stile(), tabellaStili::voce(Stile::NomeVariabile));
    EXPECT_TRUE(n->stile()->stileFont & fontCorsivo);
}

// Setting a text to what it already holds marks neither the text nor its panel. A new text needs
// only a redraw and a new measure. A number always asks for its value to be recomputed, even when
// given the same "0.0", and so does its panel.
TEST_F(Foglio, SettersMarkOnlyRealChangesExceptANumbersValue)
{
    auto* t = Testo::creaTesto(&pagina, QStringLiteral("a"), pannello);
    numero* n = numero::creaNumero(&pagina, pannello);
    impagina();
    t->togliModifiche(tutteLeModifiche);
    n->togliModifiche(tutteLeModifiche);
    pannello->togliModifiche(tutteLeModifiche);

    t->setS(QStringLiteral("a"));
    EXPECT_EQ(t->modifiche(), 0u);
    EXPECT_EQ(pannello->modifiche() & tutteLeModifiche, 0u);

    t->setS(QStringLiteral("b"));
    EXPECT_EQ(t->modifiche(), quint32(daRidisegnare | daMisurare));
    EXPECT_FALSE(pannello->haModifica(valoreDaRicalcolare));

    n->setS(QStringLiteral("0.0"));
    EXPECT_TRUE(n->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(pannello->haModifica(valoreDaRicalcolare));
}

TEST_F(Foglio, TypingOnTheSelectionOpensTheEditorAndEnterStoresTheText)
{
    numero* n = numeroSelezionato();
    auto* altro = numero::creaNumero(&pagina, pannello);
    // altro is not the selected object, so its key must not open an editor.
    altro->tasto(QStringLiteral("5"));
    EXPECT_EQ(editor(), nullptr) << "a text that is not selected ignores keys";

    n->tasto(QStringLiteral("3"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->testo(), QStringLiteral("3"));
    EXPECT_TRUE(editor()->haFuoco());
    // The box opens holding the typed key, with the selection starting after it at 1. The host is
    // asked for an area of the text's rectangle, 2 pixels shorter, drawn in the panel's colour.
    EXPECT_EQ(editor()->inizioSelezione(), 1);
    EXPECT_TRUE(pannello->haModifica(inModifica));
    EXPECT_EQ(host.ultimaRichiesta.pannello, pannello);
    EXPECT_EQ(host.ultimaRichiesta.colore, pannello->colore());
    const Rettangolo& r = n->rettangolo();
    EXPECT_EQ(host.ultimaRichiesta.area, QRect(r.Left, r.Top, r.larghezza(), r.altezza() - 2));

    editor()->scrivi(QStringLiteral("34"));
    editor()->premiTasto(true);
    EXPECT_EQ(editor(), nullptr) << "Enter stores the text there and then, not at the next layout";
    EXPECT_EQ(n->s(), QStringLiteral("34"));
    EXPECT_FALSE(pannello->haModifica(inModifica));
    // The panel was told of the number's starting "0.0" and then of the stored "34".
    EXPECT_EQ(pannello->notifiche, (QStringList { QStringLiteral("0.0"), QStringLiteral("34") }));
    EXPECT_TRUE(n->haModifica(daMisurare));
    impagina();
    // Once the text is stored and laid out, the width is again that of its own text.
    EXPECT_EQ(n->larghezza(), larghezzaTesto(n, QStringLiteral("34")));
}

// A double click opens the editor and sets a flag, and the next focus loss is then swallowed and
// clears that flag. Ending the edit with Enter leaves the flag set, so even an edit later opened
// by typing swallows its first focus loss.
TEST_F(Foglio, FocusLossEndsTheEditUnlessADoubleClickJustOpenedIt)
{
    numero* n = numeroSelezionato();
    n->setS(QStringLiteral("12"));

    n->doppioClick();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->testo(), QStringLiteral("12"));
    editor()->scrivi(QStringLiteral("13"));
    editor()->perdiFuoco();
    ASSERT_NE(editor(), nullptr) << "the first focus loss after a double click is ignored";
    EXPECT_FALSE(ignoraPerditaFuoco());
    editor()->perdiFuoco();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(n->s(), QStringLiteral("13"));

    // An edit opened by typing ends at its first focus loss.
    n->tasto(QStringLiteral("4"));
    editor()->perdiFuoco();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(n->s(), QStringLiteral("4"));

    // Only a swallowed focus loss clears the flag: an edit that Enter ended leaves it set.
    n->doppioClick();
    editor()->premiTasto(true);
    impagina();
    ASSERT_EQ(editor(), nullptr);
    EXPECT_TRUE(ignoraPerditaFuoco());
    n->tasto(QStringLiteral("8"));
    editor()->perdiFuoco();
    EXPECT_NE(editor(), nullptr);
}

TEST_F(Foglio, WhileEditedTheTextTakesTheWidthOfTheEditorAndIsNotDrawn)
{
    numero* n = numeroSelezionato();
    n->setS(QStringLiteral("1"));
    impagina();
    n->tasto(QStringLiteral("9"));
    editor()->scrivi(QStringLiteral("987654321"));
    // This key press leaves the edit open and nothing stored, yet after layout both the number and
    // the box take the width of the longer text being typed.
    editor()->premiTasto(false);
    impagina();
    const int attesa = larghezzaTesto(n, QStringLiteral("987654321"));
    EXPECT_EQ(n->larghezza(), attesa);
    EXPECT_EQ(editor()->area().width(), attesa);
    EXPECT_EQ(n->s(), QStringLiteral("1"));

    pagina.impostaOggettoAttivo(nullptr);
    QImage pannelloDisegnato(pannello->Width(), pannello->Height(), QImage::Format_ARGB32);
    pannelloDisegnato.fill(Qt::white);
    {
        QPainter painter(&pannelloDisegnato);
        Canvas canvas(&painter);
        pannello->Paint(canvas);
    }
    QImage bianca(pannelloDisegnato.size(), QImage::Format_ARGB32);
    bianca.fill(pannello->colore());
    // The painted panel must equal a plain fill of its colour. The number being edited leaves no
    // pixels of its own.
    EXPECT_EQ(pannelloDisegnato, bianca);
}

TEST_F(Foglio, OneEditorPerDocumentAndNoneOutlivesItsText)
{
    numero* a = numeroSelezionato();
    numero* b = numero::creaNumero(&pagina, pannello);
    impagina();
    a->tasto(QStringLiteral("1"));
    editor()->scrivi(QStringLiteral("11"));
    // Typing on b while a's edit is open stores a's box text before b's editor opens. The host
    // then counts two editors opened in all.
    pagina.impostaOggettoAttivo(b);
    b->tasto(QStringLiteral("2"));
    EXPECT_EQ(a->s(), QStringLiteral("11")) << "opening a second editor ends the first one's edit";
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->testo(), QStringLiteral("2"));
    EXPECT_EQ(host.editoriAperti, 2);

    // Deleting the text being edited closes its editor and clears the panel's editing mark.
    delete b;
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(pannello->haModifica(inModifica));
    impagina();
    EXPECT_EQ(a->s(), QStringLiteral("11"));
}

// The box spans x from 30 to 230, so centred ink has its middle near 130, while style 20's ink
// starts near 30. The 2-pixel tolerance allows for glyph bearings. The scan finds the leftmost and
// rightmost non-white pixels.
TEST_F(Foglio, CentredTextIsDrawnOnTheMiddleOfAWiderBox)
{
    struct Caso {
        int stile;
        bool centrato;
    } casi[] = { { 0, true }, { 20, false } };
    for (const Caso& c : casi) {
        auto* t = Testo::creaTesto(&pagina, QStringLiteral("MM"), pannello);
        t->SetStile(tabellaStili::voce(c.stile));
        t->sposta(30, 5);
        t->setDimensioni(200, 30);
        QImage disegno(300, 50, QImage::Format_ARGB32);
        disegno.fill(Qt::white);
        {
            QPainter painter(&disegno);
            Canvas canvas(&painter);
            t->disegna(canvas);
        }
        int sinistra = disegno.width();
        int destra = -1;
        for (int y = 0; y < disegno.height(); ++y) {
            for (int x = 0; x < disegno.width(); ++x) {
                if (disegno.pixel(x, y) != qRgb(255, 255, 255)) {
                    sinistra = std::min(sinistra, x);
                    destra = std::max(destra, x);
                }
            }
        }
        ASSERT_GE(destra, 0) << c.stile;
        if (c.centrato) {
            EXPECT_NEAR((sinistra + destra + 1) / 2.0, 30 + 100, 2.0) << c.stile;
        } else {
            EXPECT_NEAR(sinistra, 30, 2) << c.stile;
        }
        delete t;
    }
}

} // namespace
