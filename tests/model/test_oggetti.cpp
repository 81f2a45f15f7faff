/*
 * Tests the object tree of a page. It covers where new objects go and how they are named, how
 * brackets follow precedence, and how hit testing picks an object by point. It also covers the
 * free functions that index, move, compare and replace children, refused cycles when reparenting,
 * change flags, destruction and moving. Operando is a selectable object with a settable precedence
 * and a colloca helper that places it by its edges. The Albero fixture gives every test a page
 * with one top-level panel under which objects are created.
 */
#include "model/AlberoOperazioni.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

namespace {

// An object with a chosen precedence that may be picked by the mouse.
class Operando : public veskOBJ {
public:
    using veskOBJ::veskOBJ;
    // Precedence answered by priorita; the default 0 never gets brackets.
    int p = 0;
    int priorita() const override { return p; }
    bool selezionabile() const override { return true; }
    // Shifts by the target edge minus the current one, so the result does not depend on where the
    // object was, then sets the sizes from the edges. For example, colloca(5, 5, 20, 20) gives
    // width and height 15.
    void colloca(int l, int t, int r, int b)
    {
        sposta(l - rettangolo().Left, t - rettangolo().Top);
        impostaLarghezza(r - l);
        impostaAltezza(b - t);
    }
};

struct Albero : ::testing::Test {
    TPannelloEsterno pagina;
    VeskPanel* pannello = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
};

TEST_F(Albero, NewObjectStandsLastWithAFreshNameAndNoSize)
{
    auto* primo = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    auto* secondo = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    EXPECT_EQ(pannello->figli().last(), secondo);
    EXPECT_EQ(primo->padre(), pannello);
    EXPECT_NE(primo->Name(), secondo->Name());
    // Automatic names start with x and differ between objects.
    EXPECT_TRUE(primo->Name().startsWith(u'x'));
    EXPECT_EQ(secondo->larghezza(), 0);
    EXPECT_EQ(secondo->altezza(), 0);
    EXPECT_EQ(primo->contenitore(), pannello);
}

TEST_F(Albero, BracketsFollowPrecedenceAndAreAddedOnce)
{
    auto* esterno = veskOBJ::creaFiglio<Operando>(&pagina, pannello);
    esterno->p = 3;
    auto* interno = veskOBJ::creaFiglio<Operando>(&pagina, esterno);
    auto* operando = veskOBJ::creaFiglio<veskOBJ>(&pagina, interno);
    interno->p = 2;

    // The inner object has precedence 2 under an outer object of 3, so it needs brackets. Calling
    // twice shows they are added only once, around the operand.
    interno->aggiornaParentesi();
    interno->aggiornaParentesi();
    ASSERT_EQ(interno->numeroFigli(), 3);
    EXPECT_EQ(qobject_cast<Testo*>(interno->figlio(0))->s(), QStringLiteral("("));
    EXPECT_EQ(interno->figlio(1), operando);
    EXPECT_EQ(qobject_cast<Testo*>(interno->figlio(2))->s(), QStringLiteral(")"));
    EXPECT_TRUE(interno->haModifica(conParentesi));

    esterno->p = 2;
    // With equal precedences of 2 and 2, the brackets are removed and the conParentesi flag is
    // cleared.
    interno->aggiornaParentesi();
    ASSERT_EQ(interno->numeroFigli(), 1);
    EXPECT_EQ(interno->figlio(0), operando);
    EXPECT_FALSE(interno->haModifica(conParentesi));
}

TEST_F(Albero, ZeroPrecedenceOrAPanelAsPadreNeverGetsBrackets)
{
    auto* esterno = veskOBJ::creaFiglio<Operando>(&pagina, pannello);
    esterno->p = 5;
    auto* foglia = veskOBJ::creaFiglio<Operando>(&pagina, esterno);
    // A leaf with precedence 0 gets no brackets even under precedence 5.
    foglia->aggiornaParentesi();
    EXPECT_EQ(foglia->numeroFigli(), 0);
    esterno->aggiornaParentesi();  // padre is the panel
    EXPECT_EQ(esterno->numeroFigli(), 1);
}

TEST_F(Albero, HitTestPrefersEarlierSiblingsAndIncludesEdges)
{
    auto* primo = veskOBJ::creaFiglio<Operando>(&pagina, pannello);
    auto* secondo = veskOBJ::creaFiglio<Operando>(&pagina, pannello);
    primo->colloca(0, 0, 10, 10);
    // The two rectangles overlap from 5 to 10 on both axes.
    secondo->colloca(5, 5, 20, 20);

    struct Caso {
        QPoint punto;
        veskOBJ* atteso;
    } casi[] = {
        { { 7, 7 }, primo },     // both cover it: the first in the list wins
        { { 10, 10 }, primo },   // right and bottom edges still hit
        { { 15, 15 }, secondo },
        { { 20, 20 }, secondo },
        { { 21, 5 }, nullptr },
    };
    // Edges are inclusive, so (20, 20) still hits the second object, while (21, 5) is outside
    // both.
    for (const Caso& c : casi)
        EXPECT_EQ(pannello->oggettoInPunto(c.punto), c.atteso) << c.punto.x() << "," << c.punto.y();
}

TEST_F(Albero, DeeperObjectsAnswerBeforeTheirContainer)
{
    auto* contenitore = veskOBJ::creaFiglio<Operando>(&pagina, pannello);
    auto* dentro = veskOBJ::creaFiglio<Operando>(&pagina, contenitore);
    contenitore->colloca(0, 0, 30, 30);
    dentro->colloca(10, 10, 20, 20);
    // The search descends into children first, so the inner object answers at 15,15, and the
    // container answers only where the inner object is not.
    EXPECT_EQ(pannello->oggettoInPunto({ 15, 15 }), dentro);
    EXPECT_EQ(pannello->oggettoInPunto({ 25, 25 }), contenitore);
}

TEST_F(Albero, TreeOperations)
{
    auto* a = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    auto* b = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    auto* c = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    auto* sotto = veskOBJ::creaFiglio<veskOBJ>(&pagina, b);

    EXPECT_EQ(indiceInPadre(c), 2);
    EXPECT_EQ(indiceInPadre(pannello), -1);  // the page keeps controls, not children
    // Moving c to 0 shifts a and b one place down.
    EXPECT_TRUE(spostaInPosizione(0, c));
    EXPECT_EQ(pannello->figli(), (QList<Componente*> { c, a, b }));
    // spostaInPosizione answers false when the object is already at that place or the place is
    // outside 0 to 2.
    EXPECT_FALSE(spostaInPosizione(0, c));
    EXPECT_FALSE(spostaInPosizione(3, c));
    EXPECT_FALSE(spostaInPosizione(-1, c));

    EXPECT_TRUE(eAntenato(pannello, sotto));
    // eAntenato counts an object as its own ancestor.
    EXPECT_TRUE(eAntenato(sotto, sotto));
    EXPECT_FALSE(eAntenato(a, sotto));

    auto* nuovo = new veskOBJ(&pagina);
    // The new object, made with no padre, takes a's place between c and b.
    EXPECT_TRUE(sostituisci(a, nuovo));
    EXPECT_EQ(pannello->figli(), (QList<Componente*> { c, nuovo, b }));
    // Replacing an object by itself is refused.
    EXPECT_FALSE(sostituisci(nuovo, nuovo));
}

TEST_F(Albero, ReparentingIntoOwnSubtreeIsRefused)
{
    auto* a = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    auto* b = veskOBJ::creaFiglio<veskOBJ>(&pagina, a);
    // b is a's child, so making b a's padre would create a cycle; the call leaves both links as
    // they were.
    a->SetPadre(b);
    EXPECT_EQ(a->padre(), pannello);
    EXPECT_EQ(b->padre(), a);
}

TEST_F(Albero, SettingTheSameStyleOrSizeMarksNothing)
{
    auto* o = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    // All flags are cleared first, so any flag seen afterwards comes from the following calls
    // alone.
    o->togliModifiche(tutteLeModifiche);
    o->SetStile(tabellaStili::voce(Stile::Oggetto));
    o->setDimensioni(0, 0);
    // Setting the style and size already held raises no flag.
    EXPECT_EQ(o->modifiche(), 0u);
    o->SetStile(tabellaStili::voce(Stile::NomeVariabile));
    // A different style marks the object to be measured again.
    EXPECT_TRUE(o->haModifica(daMisurare));
    EXPECT_EQ(o->indiceStile(), 9);
}

TEST_F(Albero, DestroyingAnObjectTakesItsSubtreeAndEveryReference)
{
    auto* a = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);
    auto* b = veskOBJ::creaFiglio<veskOBJ>(&pagina, a);
    auto* c = veskOBJ::creaFiglio<veskOBJ>(&pagina, b);
    QPointer<veskOBJ> guardiaB(b), guardiaC(c);
    pagina.impostaOggettoAttivo(b);
    pagina.impostaOggettoPuntato(c);
    pannello->setOggettoMat(a);
    const int prima = pagina.numeroComponenti();

    // Deleting a also deletes b and c, and clears the page's active and pointed objects and the
    // panel's oggettoMat. The page's component count drops by 3.
    delete a;
    EXPECT_TRUE(guardiaB.isNull());
    EXPECT_TRUE(guardiaC.isNull());
    EXPECT_TRUE(pannello->figli().isEmpty());
    EXPECT_EQ(pagina.oggettoAttivo(), nullptr);
    EXPECT_EQ(pagina.oggettoPuntato(), nullptr);
    EXPECT_EQ(pannello->oggettoMat(), nullptr);
    EXPECT_EQ(pagina.numeroComponenti(), prima - 3);
}

TEST_F(Albero, MoveShiftsTheWholeSubtree)
{
    auto* a = veskOBJ::creaFiglio<Operando>(&pagina, pannello);
    auto* b = veskOBJ::creaFiglio<Operando>(&pagina, a);
    a->colloca(1, 2, 11, 12);
    b->colloca(3, 4, 5, 6);
    // sposta shifts a by (10, 20) and its child with it. a's left 1 becomes 11 and its bottom 12
    // becomes 32; b's left 3 becomes 13 and its top 4 becomes 24.
    a->sposta(10, 20);
    EXPECT_EQ(a->rettangolo().Left, 11);
    EXPECT_EQ(a->rettangolo().Bottom, 32);
    EXPECT_EQ(b->rettangolo().Left, 13);
    EXPECT_EQ(b->rettangolo().Top, 24);
}

} // namespace
