#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"
#include "platform/HostFinestra.h"

#include <gtest/gtest.h>

namespace {

// A page with a computed set and three panels: b reads a, c reads b (a -> b -> c).
struct Catena : ::testing::Test {
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    VeskPanel* a = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    VeskPanel* b = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    VeskPanel* c = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    veskOBJ* radice = veskOBJ::creaFiglio<veskOBJ>(&pagina, a);
    veskOBJ* foglia = veskOBJ::creaFiglio<veskOBJ>(&pagina, radice);

    Catena()
    {
        a->aggiungiDipendente(b);
        b->aggiungiDipendente(c);
        for (Componente* x : pagina.componenti())
            x->togliModifiche(tutteLeModifiche);
    }
};

TEST_F(Catena, ValueMarkReachesObjectsPanelDependantsAndSet)
{
    segnaModifica(foglia, valoreDaRicalcolare);
    for (Componente* x : { static_cast<Componente*>(foglia), static_cast<Componente*>(radice),
                           static_cast<Componente*>(a), static_cast<Componente*>(b),
                           static_cast<Componente*>(c), static_cast<Componente*>(insieme) })
        EXPECT_TRUE(x->haModifica(valoreDaRicalcolare)) << qPrintable(x->Name());
    EXPECT_FALSE(a->haModifica(daMisurare));
}

TEST_F(Catena, RedrawMarkStopsAtThePanel)
{
    segnaModifica(foglia, daRidisegnare);
    EXPECT_TRUE(a->haModifica(daRidisegnare));
    EXPECT_FALSE(b->haModifica(daRidisegnare));
    EXPECT_FALSE(insieme->haModifica(daRidisegnare));
}

TEST_F(Catena, DependantAlreadyMarkedStillPassesTheMarkOnFromTheFirstThatLackedIt)
{
    // b already carries the mark, so the walk from a does not revisit b; c is reached only
    // through b's own walk, which does not happen: this is the documented shortcut.
    b->aggiungiModifiche(valoreDaRicalcolare);
    segnaModifica(a, valoreDaRicalcolare);
    EXPECT_FALSE(c->haModifica(valoreDaRicalcolare));

    // A second dependant after one that lacked the mark is visited even if marked.
    c->togliModifiche(tutteLeModifiche);
    b->togliModifiche(tutteLeModifiche);
    a->aggiungiDipendente(c);
    c->aggiungiModifiche(valoreDaRicalcolare);
    segnaModifica(a, valoreDaRicalcolare);
    EXPECT_TRUE(b->haModifica(valoreDaRicalcolare));
}

TEST_F(Catena, CyclicDependantsTerminate)
{
    c->aggiungiDipendente(a);
    segnaModifica(a, valoreDaRicalcolare | relazioniDaAggiornare);
    EXPECT_TRUE(c->haModifica(relazioniDaAggiornare));
}

TEST_F(Catena, SetsInACircleTerminate)
{
    // A hand-edited or damaged file can make a set its own group, or two sets each other's.
    auto* altro = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, insieme);
    insieme->impostaGruppoGrezzo(altro);
    segnaModifica(c, valoreDaRicalcolare);
    EXPECT_TRUE(altro->haModifica(valoreDaRicalcolare));

    insieme->impostaGruppoGrezzo(insieme);
    insieme->togliModifiche(tutteLeModifiche);
    segnaModifica(a, relazioniDaAggiornare);
    EXPECT_TRUE(insieme->haModifica(relazioniDaAggiornare));
}

TEST(SegnaModificaProfonda, ChainOfTwentyThousandDependantsIsMarkedToTheEnd)
{
    // Each link is one level deeper than the last; the walk must not spend the call stack on it.
    TPannelloEsterno pagina;
    auto* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    VeskPanel* primo = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    VeskPanel* ultimo = primo;
    for (int i = 0; i < 20000; ++i) {
        VeskPanel* prossimo = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
        ultimo->aggiungiDipendente(prossimo);
        ultimo = prossimo;
    }
    for (Componente* x : pagina.componenti())
        x->togliModifiche(tutteLeModifiche);
    segnaModifica(primo, valoreDaRicalcolare);
    EXPECT_TRUE(ultimo->haModifica(valoreDaRicalcolare));
}

// What a load or a zoom does: every component of a page marked in one walk. An expression
// as deep as a tree may go, with a leaf beside every link, must cost a few steps per
// component, not one per level above each.
TEST(SegnaModificaProfonda, MarkingEveryComponentIsLinearInThePageNotInDepthTimesSize)
{
    TPannelloEsterno pagina;
    auto* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    VeskPanel* pannello = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    Componente* anello = pannello;
    veskOBJ* foglia = nullptr;
    for (int i = 0; i < 900; ++i) {
        foglia = veskOBJ::creaFiglio<veskOBJ>(&pagina, anello);
        anello = veskOBJ::creaFiglio<veskOBJ>(&pagina, anello);
    }
    for (Componente* x : pagina.componenti())
        x->togliModifiche(tutteLeModifiche);

    const quint64 prima = passiDiMarcatura();
    pagina.segnaTuttiModificati(tutteLeModifiche);
    const quint64 passi = passiDiMarcatura() - prima;

    EXPECT_LE(passi, 2 * quint64(pagina.numeroComponenti())) << "of " << pagina.numeroComponenti() << " components";
    EXPECT_TRUE(foglia->haModifica(daMisurare));
    EXPECT_TRUE(anello->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(pannello->haModifica(daMisurare));
    EXPECT_TRUE(insieme->haModifica(valoreDaRicalcolare));
}

TEST_F(Catena, DestroyedObjectIsNotMarked)
{
    struct Sonda : veskOBJ {
        using veskOBJ::veskOBJ;
        ~Sonda() override
        {
            segnaInizioDistruzione();
            segnaModifica(this, tutteLeModifiche);
        }
    };
    auto* sonda = veskOBJ::creaFiglio<Sonda>(&pagina, radice);
    a->togliModifiche(tutteLeModifiche);
    delete sonda;
    EXPECT_FALSE(a->haModifica(valoreDaRicalcolare));
}

TEST_F(Catena, PanelMarkRequestsARepaint)
{
    HostSenzaFinestra host;
    pagina.impostaHost(&host);
    segnaModifica(foglia, daRidisegnare);
    EXPECT_GE(host.richiesteRidisegno, 1);
    pagina.impostaHost(nullptr);
}

} // namespace
