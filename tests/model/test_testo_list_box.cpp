/*
 * Checks the list-box text, whose choices are set as a shared list that cannot be changed. An
 * empty text takes the first choice when one exists. The drop-down editor opens on any key, on a
 * click on the selected text or on a double click, and Enter, focus loss, a click on an item or
 * Escape close it.
 */
#include "Foglio.h"

#include "model/numero.h"
#include "model/testoListBox.h"

#include <functional>

namespace {

// Wraps the items in the shared pointer to a const list that impostaElenco takes.
std::shared_ptr<const QStringList> scelte(const QStringList& voci)
{
    return std::make_shared<const QStringList>(voci);
}

TEST_F(Foglio, AnEmptyChoiceTakesTheFirstItemOrNoRoomAtAll)
{
    auto* conScelte = veskOBJ::creaFiglio<testoListBox>(&pagina, pannello);
    // An empty text takes the first item, here "acciaio". A later list without that item leaves
    // the chosen text as it is.
    conScelte->setS(QString());
    conScelte->impostaElenco(scelte({ QStringLiteral("acciaio"), QStringLiteral("ghisa") }));
    EXPECT_EQ(conScelte->s(), QStringLiteral("acciaio"));
    conScelte->impostaElenco(scelte({ QStringLiteral("ghisa") }));
    EXPECT_EQ(conScelte->s(), QStringLiteral("acciaio")) << "a chosen text stays";

    auto* senzaScelte = veskOBJ::creaFiglio<testoListBox>(&pagina, pannello);
    senzaScelte->setS(QString());
    // With no items the text stays empty and, once laid out, takes no room.
    senzaScelte->impostaElenco(scelte({}));
    EXPECT_EQ(senzaScelte->s(), QString());
    impagina();
    EXPECT_EQ(senzaScelte->larghezza(), 0);
    EXPECT_EQ(senzaScelte->altezza(), 0);
    EXPECT_GT(conScelte->larghezza(), 0);
}

TEST_F(Foglio, TheDropDownOffersTheChoicesAndStoresTheOneChosen)
{
    auto* t = veskOBJ::creaFiglio<testoListBox>(&pagina, pannello);
    t->setS(QString());
    t->impostaElenco(scelte({ QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre") }));
    t->setS(QStringLiteral("due"));
    impagina();
    pagina.impostaOggettoAttivo(t);
    EXPECT_TRUE(t->selezionabile());

    // Any key opens the drop-down, even one not among the items. The index shown is that of the
    // current text, "due" at 1, and the area is the text's rectangle widened by 25 pixels.
    t->tasto(QStringLiteral("X"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->tipo(), RichiestaEditor::Tipo::tendina);
    EXPECT_EQ(editor()->voci(), (QStringList { QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre") }));
    EXPECT_EQ(editor()->indiceScelto(), 1);
    EXPECT_TRUE(editor()->haFuoco());
    const Rettangolo& r = t->rettangolo();
    EXPECT_EQ(editor()->area(), QRect(r.Left, r.Top, r.larghezza() + 25, r.altezza()));
    EXPECT_TRUE(pannello->haModifica(inModifica));

    // Enter takes the item the drop-down shows.
    editor()->scegli(2);
    // After scegli(2), Enter stores "tre", and the panel is told only of that text.
    editor()->premiTasto(true);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(t->s(), QStringLiteral("tre"));
    EXPECT_FALSE(pannello->haModifica(inModifica));
    EXPECT_EQ(pannello->notifiche, QStringList { QStringLiteral("tre") });

    // So does moving the focus away.
    t->tasto(QStringLiteral("X"));
    ASSERT_NE(editor(), nullptr);
    editor()->scegli(0);
    editor()->perdiFuoco();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(t->s(), QStringLiteral("uno"));
}

TEST_F(Foglio, AClickThatSelectsTheTextShowsTheListAndAClickOnAnItemTakesIt)
{
    auto* t = veskOBJ::creaFiglio<testoListBox>(&pagina, pannello);
    t->setS(QString());
    t->impostaElenco(scelte({ QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre") }));
    impagina();

    t->click();
    EXPECT_EQ(editor(), nullptr) << "a text that is not selected stays as it is";

    pagina.impostaOggettoAttivo(t);
    // Only a click on the selected text opens the list. Since the text is empty the first item is
    // shown, and a click on an item stores it and closes the editor at once.
    t->click();
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->elencoMostrato());
    EXPECT_EQ(editor()->indiceScelto(), 0);
    EXPECT_TRUE(editor()->haFuoco());

    editor()->scegliDallElenco(1);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(t->s(), QStringLiteral("due"));
    EXPECT_EQ(pannello->notifiche, QStringList { QStringLiteral("due") });
}

TEST_F(Foglio, ADropDownClosedWithoutAChoiceLeavesTheText)
{
    auto* t = veskOBJ::creaFiglio<testoListBox>(&pagina, pannello);
    t->impostaElenco(scelte({ QStringLiteral("uno") }));
    t->setS(QStringLiteral("fuori elenco"));
    impagina();

    t->doppioClick();
    ASSERT_NE(editor(), nullptr);
    // A text not among the items shows index -1. Closing without a choice keeps the text.
    EXPECT_EQ(editor()->indiceScelto(), -1);
    editor()->perdiFuoco();
    ASSERT_NE(editor(), nullptr) << "the double click's focus loss is ignored here too";
    editor()->perdiFuoco();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(t->s(), QStringLiteral("fuori elenco"));
}

TEST_F(Foglio, EscapeClosesEitherEditorAndKeepsTheText)
{
    auto* scelta = veskOBJ::creaFiglio<testoListBox>(&pagina, pannello);
    scelta->setS(QString());
    scelta->impostaElenco(scelte({ QStringLiteral("uno"), QStringLiteral("due") }));
    auto* n = numero::creaNumero(&pagina, pannello);
    n->setS(QStringLiteral("2.5"));
    impagina();
    // The same steps run for a number and for a list box. Each case changes the open editor in its
    // own way, then Escape must close it and leave the stored text unchanged after layout.
    const struct {
        Testo* testo;
        std::function<void()> modifica;
    } casi[] = {
        { n, [this] { editor()->scrivi(QStringLiteral("C")); } },
        { scelta, [this] { editor()->scegli(1); } },
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo->metaObject()->className());
        const QString prima = c.testo->s();
        pagina.impostaOggettoAttivo(c.testo);
        c.testo->tasto(QStringLiteral("C"));
        ASSERT_NE(editor(), nullptr);
        c.modifica();
        editor()->premiEsc();
        EXPECT_EQ(editor(), nullptr);
        EXPECT_FALSE(pannello->haModifica(inModifica));
        impagina();
        EXPECT_EQ(c.testo->s(), prima);
    }
}

} // namespace
