/*
 * Tests for a graph panel that plots one function of one variable: how the sets command builds it,
 * which formulas it accepts when dragged, how a drop on its name links, names and plots the
 * function, and how sampling commands, interval edits, zoom, saving and renaming change it. Each
 * test builds its formulas and graph through the fixture, runs ciclo so layout and values are
 * current, then checks children, links, painted traces or written bytes.
 */
#include "CurvaDelGrafico.h"
#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"
#include "TestiDelleFoglie.h"

#include "model/BarraComandi.h"
#include "stream/ScrittoreDocumento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// t and f stay null until senoDiT sets them, so each test that plots calls it first; the renaming
// test never does.
struct Grafici : ::testing::Test, GraficoDiProva {
    // sin t over [0, 6.28]
    formula* t = nullptr;
    formula* f = nullptr;

    // Makes the variable t over [0, 6.28] and f = sin t, keeps both in the fixture and returns f.
    formula* senoDiT()
    {
        t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("6.28"));
        f = funzioneDi(QStringLiteral("f"), Comando::FunzioneTrigonometrica, t);
        return f;
    }

    // Integer centre of a component's rectangle, with the sums halved by truncation; used as the
    // drag and drop point.
    static QPoint centroDi(const veskOBJ* o)
    {
        const Rettangolo& r = o->rettangolo();
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

TEST_F(Grafici, TheSetsCommandMakesAnEmptyGraphWithItsStandardChildren)
{
    grafico* g = nuovoGrafico();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->gruppo(), insieme);
    EXPECT_EQ(g->indiceStile(), 16);
    ASSERT_EQ(g->numeroFigli(), 3);
    auto* intestazione = qobject_cast<veskOBJ*>(g->figlio(0));
    ASSERT_TRUE(intestazione);
    EXPECT_EQ(intestazione->indiceStile(), 1);
    // The header holds exactly two children, the function's name first and its argument list
    // second.
    EXPECT_EQ(intestazione->figli(), QList<Componente*>({ g->nomeFunzione(), g->seguito() }));
    EXPECT_EQ(g->seguito()->indiceStile(), 1);
    EXPECT_EQ(g->figlio(1), g->diagramma());
    EXPECT_EQ(g->GetOBJrisultato(), g->diagramma());
    EXPECT_EQ(g->figlio(2), g->Fondo());
    EXPECT_EQ(g->diagramma()->indiceStile(), 22);
    EXPECT_EQ(g->diagramma()->s(), QString());

    ciclo();
    // At the default scale the spacer is 320 by 10, the same size the zoom test expects when it
    // returns to scale 100.
    EXPECT_EQ(QSize(g->Fondo()->larghezza(), g->Fondo()->altezza()), QSize(320, 10));
    // Nothing to plot: not even the frame.
    EXPECT_TRUE(dipingi(g).linee.isEmpty());
}

TEST_F(Grafici, OnlyFormulasWithParametersMayBeDraggedOverTheGraph)
{
    senoDiT();
    formula* c = costante(QStringLiteral("c"), QStringLiteral("2"));
    formula* u = variabile(QStringLiteral("u"), QStringLiteral("0"), QStringLiteral("1"));
    formula* s = operazioneTra(QStringLiteral("s"), Comando::Somma, t, u);
    grafico* g = nuovoGrafico();
    ciclo();

    const QPoint sulNome = centroDi(g->nomeFunzione());
    const QPoint sulDiagramma = centroDi(g->diagramma());
    // A constant and a plain real variable have no parameters, so both are refused even over the
    // name.
    EXPECT_FALSE(g->trascinaSopra(c, sulNome));
    EXPECT_FALSE(g->trascinaSopra(t, sulNome)) << "a real variable has no parameters";
    EXPECT_TRUE(g->trascinaSopra(s, sulNome));
    // Over the plot a function is accepted but nothing becomes the pointed object; only over the
    // name does the name become pointed.
    EXPECT_TRUE(g->trascinaSopra(f, sulDiagramma));
    EXPECT_EQ(pagina.oggettoPuntato(), nullptr);
    EXPECT_TRUE(g->trascinaSopra(f, sulNome));
    EXPECT_EQ(pagina.oggettoPuntato(), g->nomeFunzione());

    // Accepted, but dropped beside the name: nothing happens.
    g->rilascia(f, sulDiagramma);
    // A drop away from the name links nothing: neither the name nor the plot refers to f.
    EXPECT_EQ(g->nomeFunzione()->PTFormula(), nullptr);
    EXPECT_EQ(g->diagramma()->rifFunzione(), nullptr);

    // Two parameters: the graph shows ( t , u ) and the plot draws nothing.
    trascinaSulNome(g, s);
    // s depends on t and u, so it is linked, but the plot draws no curve of two variables.
    EXPECT_EQ(g->diagramma()->rifFunzione(), s);
    EXPECT_EQ(testiDelleFoglie(g->seguito()), QStringList({ "(", "t", ",", "u", ")" }));
    EXPECT_TRUE(dipingi(g).linee.isEmpty());
}

TEST_F(Grafici, DroppingAFunctionOnTheNameNamesItAndPlotsIt)
{
    senoDiT();
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);
    EXPECT_EQ(g->nomeFunzione()->PTFormula(), f);
    EXPECT_EQ(g->diagramma()->rifFunzione(), f);
    EXPECT_EQ(testiDelleFoglie(g->figlio(0)), QStringList({ "f", "(", "t", ")" }));
    EXPECT_TRUE(g->precedenti().contains(f));
    EXPECT_TRUE(f->dipendenti().contains(g));
    // Linking on the drop must not add the graph to its set a second time, so it stays the last
    // member.
    EXPECT_EQ(insieme->indiceMembro(g), insieme->numeroMembri() - 1) << "a member once";

    const CurvaDelGrafico disegno(dipingi(g));
    ASSERT_EQ(disegno.tratti.size(), 1) << "one unbroken curve";
    const QPolygon& curva = disegno.tratti.first();
    ASSERT_GE(curva.size(), 11);
    // sin 0 = 0 and sin 6.28 ~ 0 lie on one height; the quarter turns at the top and bottom
    // of the frame, a twenty-second of its height inside.
    EXPECT_EQ(curva.first().y(), curva.last().y());
    // h is the frame height; with h = 150, for example, the extremes sit qRound(6.818) = 7 pixels
    // inside the frame.
    const int h = disegno.area().bottom() - disegno.area().top();
    auto yDi = [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); };
    EXPECT_EQ(std::min_element(curva.begin(), curva.end(), yDi)->y(), disegno.area().top() + qRound(h / 22.0));
    EXPECT_EQ(std::max_element(curva.begin(), curva.end(), yDi)->y(), disegno.area().bottom() - qRound(h / 22.0));
}

TEST_F(Grafici, TheGraphJoinsTheSetOfTheDroppedFunction)
{
    senoDiT();
    auto* altroInsieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    // The graph starts in another set; the drop moves it into the set of f.
    auto* g = VeskPanel::creaFiglio<grafico>(&pagina, &pagina, altroInsieme);
    ASSERT_EQ(g->gruppo(), altroInsieme);
    trascinaSulNome(g, f);
    EXPECT_EQ(g->gruppo(), insieme);
    EXPECT_GE(insieme->indiceMembro(g), 0);
    EXPECT_EQ(testiDelleFoglie(g->seguito()), QStringList({ "(", "t", ")" }));
}

TEST_F(Grafici, CommandsDoubleAndHalveTheSamples)
{
    senoDiT();
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);

    // As a click on the graph does: the bar shows only the graph's commands.
    pagina.barraOggetti().svuotaBarra();
    g->inserisciComandi();
    const QList<RComando>& pulsanti = pagina.barraOggetti().comandi();
    // After the bar is emptied, the graph adds exactly two buttons, both bound to g.
    ASSERT_EQ(pulsanti.size(), 2);
    EXPECT_EQ(pulsanti.at(0).codice, Comando::RaddoppiaPunti);
    EXPECT_EQ(pulsanti.at(1).codice, Comando::DimezzaPunti);
    EXPECT_EQ(pulsanti.at(1).oggetto, g);

    struct Passo {
        int comando;
        int punti;
    };
    constexpr int piu = Comando::RaddoppiaPunti, meno = Comando::DimezzaPunti;
    // Halving first gives 11 and each later doubling multiplies by two, ending at 44; the fourth
    // step checks that a halving is undone exactly by a doubling.
    for (const Passo& p : { Passo { meno, 11 }, Passo { piu, 22 }, Passo { meno, 11 }, Passo { piu, 22 }, Passo { piu, 44 } }) {
        EXPECT_TRUE(g->eseguiComando(p.comando, g));
        EXPECT_EQ(g->diagramma()->nMinPunti(), p.punti) << p.comando;
    }
    // The least grid of 44 samples is among those drawn.
    ciclo();
    const QList<CampioneGrafico> punti = g->diagramma()->campioni();
    for (int k = 0; k < 44; ++k) {
        // An even grid of 44 samples has step 6.28/43, so k = 0 gives 0 and k = 43 gives 6.28; the
        // 1e-12 tolerance requires these exact abscissas among the samples, which may also hold
        // others.
        const double x = 6.28 * k / 43;
        EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [x](const auto& c) { return std::abs(c.x - x) < 1e-12; })) << k;
    }
}

TEST_F(Grafici, AnEditOfTheIntervalReachesThePlot)
{
    senoDiT();
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);
    auto* intervallo = qobject_cast<dominio*>(t->oggettoMat());
    // Moving the upper bound to 3.14 must mark the plot for redrawing on the next ciclo and
    // resample it up to the new bound.
    qobject_cast<numero*>(intervallo->estremoSuperiore())->setS(QStringLiteral("3.14"));
    ciclo();
    EXPECT_TRUE(g->diagramma()->haModifica(daRidisegnare));
    const QList<CampioneGrafico> punti = g->diagramma()->campioni();
    EXPECT_DOUBLE_EQ(punti.last().x, 3.14);
}

TEST_F(Grafici, PlotAndSpacerFollowTheZoom)
{
    senoDiT();
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);
    struct Caso {
        int scala;
        QSize diagramma, fondo;
    };
    // Scale 200 doubles the default sizes and 50 halves them; the last case goes back to 100, and
    // the graph's width always equals the spacer's.
    for (const Caso& c : { Caso { 200, { 600, 300 }, { 640, 20 } }, Caso { 50, { 150, 75 }, { 160, 5 } },
                           Caso { 100, { 300, 150 }, { 320, 10 } } }) {
        pagina.impostaScala(c.scala, c.scala);
        // Marking every panel for redrawing and measuring makes ciclo lay out again at the new
        // scale.
        pagina.segnaTuttiModificati(daRidisegnare | daMisurare);
        ciclo();
        EXPECT_EQ(QSize(g->diagramma()->larghezza(), g->diagramma()->altezza()), c.diagramma) << c.scala;
        EXPECT_EQ(QSize(g->Fondo()->larghezza(), g->Fondo()->altezza()), c.fondo) << c.scala;
        EXPECT_EQ(g->Width(), c.fondo.width()) << c.scala;
    }
}

TEST_F(Grafici, ASavedGraphReadsBackAndDrawsTheSameCurve)
{
    senoDiT();
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);
    g->eseguiComando(Comando::RaddoppiaPunti, g);
    ciclo();
    const TracceDisegno prima = dipingi(g);
    const QString nome = g->Name();

    TPannelloEsterno letta;
    letta.setAllineaVerticale(true);
    caricaDocumento(scriviDocumento(&pagina), &letta);
    // The read page is laid out once on a 1 by 1 image canvas, so sizes and positions exist before
    // they are compared.
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    letta.cicloPagina(canvas);

    auto* riletto = qobject_cast<grafico*>(letta.cercaComponente(nome));
    ASSERT_TRUE(riletto);
    ASSERT_TRUE(riletto->diagramma());
    // The count left by the single doubling in this test is written and read back.
    EXPECT_EQ(riletto->diagramma()->nMinPunti(), 22);
    EXPECT_EQ(riletto->diagramma()->rifFunzione()->Name(), f->Name());
    EXPECT_EQ(riletto->nomeFunzione()->PTFormula(), riletto->diagramma()->rifFunzione());
    EXPECT_EQ(riletto->Fondo(), riletto->figlio(2));
    const TracceDisegno dopo = dipingi(riletto);
    EXPECT_EQ(dopo.polilinee(), prima.polilinee());
    EXPECT_EQ(dopo.soloTesti(), prima.soloTesti());
    // The read graph has the same geometry as the one written.
    EXPECT_EQ(riletto->geometria(), g->geometria());
}

TEST_F(Grafici, ANewNameTakesThePlaceOfTheOldOne)
{
    grafico* g = nuovoGrafico();
    veskOBJ* intestazione = qobject_cast<veskOBJ*>(g->figlio(0));
    // A QPointer, so the test can see whether the old name was deleted.
    QPointer<nomeVar> vecchio = g->nomeFunzione();
    auto* nuovo = new nomeVar(&pagina);
    // The new name takes index 0 of the header, and the old one is destroyed.
    g->setNomeFunzione(nuovo);
    EXPECT_TRUE(vecchio.isNull());
    EXPECT_EQ(g->nomeFunzione(), nuovo);
    EXPECT_EQ(intestazione->figlio(0), nuovo);
    // A null name is ignored and the current name stays.
    g->setNomeFunzione(nullptr);
    EXPECT_EQ(g->nomeFunzione(), nuovo);
}

} // namespace
