/*
 * Tests for the object bar (TvskTaskBar): how its square buttons are laid out and sized, how it
 * mirrors the page's command bar once linked with collega, and where a click goes. Sizes follow a
 * left margin of 22, buttons of DimIco with a gap of 1 after each, and a height of DimIco plus 4.
 * A linked bar takes one button per command in the page's BarraComandi and never drops buttons,
 * leaving spare ones free (tag iconaVuota, no target). A click runs the command on the panel that
 * owns the button's target and marks the page as changed by the user. The last test checks that
 * every command any worksheet object can put on the bar has a readable name.
 */
#include "GraficoDiProva.h"
#include "StampaQt.h"

#include "app/NomiComandi.h"

#include "app/TIcona.h"
#include "app/TvskTaskBar.h"
#include "model/BarraComandi.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A panel that records the commands it receives.
class PannelloRegistratore : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
    // Each command that reaches the panel, in arrival order, with the object it came with.
    QList<std::pair<int, Componente*>> ricevuti;
    bool eseguiComando(int comando, Componente* oggetto) override
    {
        ricevuti.append({ comando, oggetto });
        // Returning true reports the command as handled, so nothing else needs to act on it.
        return true;
    }
};

// The tags of all buttons, left to right, so a whole bar can be compared in one expectation.
QList<int> tagDi(const TvskTaskBar& barra)
{
    QList<int> tag;
    for (int i = 0; i < barra.numeroPulsanti(); ++i)
        tag << barra.pulsante(i)->Tag();
    return tag;
}

TEST(BarraOggetti, ButtonsStandInARowOfSquaresAfterALeftMargin)
{
    TvskTaskBar barra;
    EXPECT_EQ(barra.DimIco(), 22);
    EXPECT_EQ(barra.iconaVuota(), 29);
    EXPECT_EQ(barra.size(), QSize(23, 26)) << "an empty bar is the margin and the bevels";

    barra.impostaNumeroPulsanti(12);
    // Worked numbers: button 3 starts at 22 + 3 × (22 + 1) = 91, one pixel below the top bevel.
    // Twelve buttons give a width of 23 + 12 × 23 = 299 and a height of 22 + 4 = 26.
    EXPECT_EQ(barra.pulsante(3)->geometry(), QRect(91, 2, 22, 22));
    EXPECT_EQ(barra.size(), QSize(299, 26));
    EXPECT_EQ(tagDi(barra), QList<int>(12, 29)) << "new buttons are free";

    barra.impostaNumeroPulsanti(0);
    EXPECT_EQ(barra.numeroPulsanti(), 0);
}

TEST(BarraOggetti, ButtonSizeTakesOnlyValuesFromTwoTo199)
{
    const struct {
        int valore;
        int atteso;
    } casi[] = { { 1, 22 }, { 250, 22 }, { 200, 22 }, { 199, 199 }, { 2, 2 }, { 30, 30 } };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        TvskTaskBar barra;
        barra.impostaNumeroPulsanti(2);
        barra.setDimIco(c.valore);
        EXPECT_EQ(barra.DimIco(), c.atteso);
        // The second button sits after the margin and one button plus its gap: with size 30 that
        // is x = 22 + 31 = 53.
        EXPECT_EQ(barra.pulsante(1)->geometry(), QRect(22 + c.atteso + 1, 2, c.atteso, c.atteso));
        EXPECT_EQ(barra.height(), 4 + c.atteso);
    }
}

struct BarraSuPagina : ::testing::Test {
    TPannelloEsterno pagina;
    TvskTaskBar barra;
    // The panel sits on the page with no group, and the object below is a child of that panel, so
    // a command aimed at the object reaches this recorder.
    PannelloRegistratore* pannello = VeskPanel::creaFiglio<PannelloRegistratore>(&pagina, &pagina, nullptr);
    veskOBJ* oggetto = veskOBJ::creaFiglio<veskOBJ>(&pagina, pannello);

    // Linking before any command is added lets the bar follow every later change to the page's
    // command bar.
    BarraSuPagina() { barra.collega(&pagina); }
};

TEST_F(BarraSuPagina, FollowsThePagesCommandsAndOnlyEverGrows)
{
    pagina.barraOggetti().aggiungiComando(109, oggetto);
    pagina.barraOggetti().aggiungiComando(113, oggetto);
    pagina.barraOggetti().aggiungiComando(131, pannello);
    EXPECT_EQ(tagDi(barra), QList<int>({ 109, 113, 131 }));
    EXPECT_EQ(barra.pulsante(2)->bersaglio(), pannello);

    pagina.barraOggetti().svuotaBarra();
    pagina.barraOggetti().aggiungiComando(30, pannello);
    // After the page's bar is emptied and given one command, the object bar keeps its three
    // buttons: the first takes the new command and the other two turn free.
    EXPECT_EQ(tagDi(barra), QList<int>({ 30, 29, 29 }));
    EXPECT_EQ(barra.pulsante(1)->bersaglio(), nullptr);
}

TEST_F(BarraSuPagina, AClickSendsTheCommandToTheTargetsPanel)
{
    QSignalSpy modificata(&pagina, &TPannelloEsterno::modificataDallUtente);
    pagina.barraOggetti().aggiungiComando(109, oggetto);
    pagina.barraOggetti().aggiungiComando(131, pannello);

    barra.pulsante(0)->click();
    barra.pulsante(1)->click();
    ASSERT_EQ(pannello->ricevuti.size(), 2);
    // A command aimed at the object reaches its panel together with that object.
    EXPECT_EQ(pannello->ricevuti.at(0), std::make_pair(109, static_cast<Componente*>(oggetto)));
    // A command aimed at the panel itself arrives with a null object.
    EXPECT_EQ(pannello->ricevuti.at(1), std::make_pair(131, static_cast<Componente*>(nullptr)));
    // Each click counts as one change made by the user.
    EXPECT_EQ(modificata.count(), 2);
}

TEST_F(BarraSuPagina, AButtonWhoseTargetWasDestroyedReachesNothing)
{
    pagina.barraOggetti().aggiungiComando(109, oggetto);
    delete oggetto;
    // Once the target is deleted the button forgets it, so the click must not reach the panel.
    EXPECT_EQ(barra.pulsante(0)->bersaglio(), nullptr);
    barra.pulsante(0)->click();
    EXPECT_TRUE(pannello->ricevuti.isEmpty());

    pagina.barraOggetti().aggiungiComando(131, pannello);
    delete pannello;
    EXPECT_EQ(barra.pulsante(1)->bersaglio(), nullptr);
    // The panel itself is gone here; the click only has to return without touching it.
    barra.pulsante(1)->click();
}

} // namespace

namespace {

// Every command that any object of a worksheet puts on the bar has words for its tooltip and
// hint: a sheet with one panel of each kind the set makes and an expression of each operator.
TEST(NomiDeiComandi, EveryCommandTheBarCanShowHasAName)
{
    // A sheet with a variable t over 0..1, which the formulas built below can use.
    GraficoDiProva foglio;
    foglio.variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    // An expression of each operator the bar builds.
    for (int comando : comandiDiCalcolo()) {
        // The formula's text is the command's number; it is then turned by that command into an
        // expression of that operator.
        formula* f = foglio.nuovaFormula(QStringLiteral("f"), QString::number(comando));
        f->eseguiComando(comando, f->oggettoMat());
        // A cycle after each command, so every expression is recalculated before the next one is
        // built.
        foglio.ciclo();
    }
    for (int comando : { Comando::NuovaLeggeMoto, Comando::NuovoGrafico, Comando::NuovoBloccoFunzioni,
                         Comando::NuovaProvaComp })
        foglio.insieme->eseguiComando(comando, foglio.insieme);
    foglio.ciclo();

    BarraComandi& barra = foglio.pagina.barraOggetti();
    QSet<int> offerti;
    // The bar is emptied before each component, so only that component's commands are gathered;
    // the union covers everything the sheet can offer.
    for (Componente* c : foglio.pagina.componenti()) {
        barra.svuotaBarra();
        if (auto* o = qobject_cast<veskOBJ*>(c))
            o->inserisciComandi();
        else if (auto* p = qobject_cast<VeskPanel*>(c))
            p->inserisciComandi();
        for (const RComando& comando : barra.comandi())
            offerti.insert(comando.codice);
    }
    // Some of each family, so that a sheet that failed to build cannot pass.
    for (int atteso : { Comando::Somma, Comando::Seno, Comando::NuovaFormula, Comando::Tabella, Comando::RaddoppiaPunti,
                        Comando::VariabileReale, Comando::Contenitore })
        EXPECT_TRUE(offerti.contains(atteso)) << atteso;
    for (int codice : std::as_const(offerti)) {
        // A free button has no command behind it and needs no name.
        if (codice == Comando::PulsanteLibero)
            continue;
        const QString nome = NomiComandi::nome(codice);
        // A name starting with "comando " is the fallback for an unknown code, as seen for an
        // unregistered kind in the catalogue tests.
        EXPECT_FALSE(nome.isEmpty() || nome.startsWith(QStringLiteral("comando "))) << codice << ": " << nome.toStdString();
    }
}

} // namespace
