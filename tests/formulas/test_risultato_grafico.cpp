#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"

#include "formulas/TRisultatoGrafico.h"

#include <gtest/gtest.h>

namespace {

// The plot of a function made by hand, drawn alone through a canvas on a recording device.
struct DiagrammaDiProva : ::testing::Test, GraficoDiProva {
    TRisultatoGrafico* diagramma = nullptr;

    void SetUp() override
    {
        diagramma = veskOBJ::creaFiglio<TRisultatoGrafico>(&pagina, nullptr);
        // Where a graph panel would put it: a box 300 x 150 at (10, 20).
        diagramma->sposta(10, 20);
    }

    TracceDisegno disegna()
    {
        DisegnoRegistrato registro;
        {
            QPainter painter(&registro);
            Canvas canvas(&painter);
            diagramma->disegna(canvas);
        }
        return registro.tracce;
    }

    // The curve without the frame, which is drawn last as one closed run of four lines.
    QList<QPolygon> curva()
    {
        QList<QPolygon> tratti = disegna().polilinee();
        if (!tratti.isEmpty())
            tratti.removeLast();
        return tratti;
    }

    formula* quadratoSu(const QString& da, const QString& a)
    {
        formula* t = variabile(QStringLiteral("t"), da, a);
        formula* f = funzioneDi(QStringLiteral("f"), Comando::Quadrato, t);
        diagramma->setRifFunzione(f);
        return f;
    }
};

TEST_F(DiagrammaDiProva, ASquareOverItsIntervalFitsTheBoxWithAMarginOfOneTwentySecond)
{
    quadratoSu(QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(diagramma->larghezza(), 300);
    ASSERT_EQ(diagramma->altezza(), 150);
    const QList<QPolygon> tratti = curva();
    ASSERT_EQ(tratti.size(), 1);
    const QPolygon& p = tratti.first();
    ASSERT_EQ(p.size(), 11);
    // 0.05 of the range on either side of a range widened to 1.1: 1/22 of the box.
    EXPECT_EQ(p.first(), QPoint(10 + qRound(300.0 / 22), 170 - qRound(150.0 / 22)));
    EXPECT_EQ(p.last(), QPoint(310 - qRound(300.0 / 22), 20 + qRound(150.0 / 22)));
    // t = 0.5 lies halfway across; its square a quarter of the way up.
    EXPECT_EQ(p.at(5).x(), 160);
    EXPECT_EQ(p.at(5).y(), qRound(170 - 150.0 / 22 - 0.25 * 150 / 1.1));
}

TEST_F(DiagrammaDiProva, TheFrameLiesOnePixelInsideTheBoxAndTheLabelsGiveTheRanges)
{
    quadratoSu(QStringLiteral("-1"), QStringLiteral("2"));
    const TracceDisegno registro = disegna();
    const QPolygon cornice = registro.polilinee().last();
    EXPECT_EQ(cornice, QPolygon({ QPoint(11, 21), QPoint(309, 21), QPoint(309, 169), QPoint(11, 169), QPoint(11, 21) }));
    // x from -1 to 2 along the bottom, y up the left side from the smallest sample, at
    // t = -0.1, to the largest.
    EXPECT_EQ(registro.soloTesti(), QStringList({ "-1", "2", "0.01", "4" }));
    for (const auto& t : registro.testi)
        EXPECT_TRUE(QRect(10, 20, 300, 150).contains(t.base)) << t.testo.toStdString();
}

TEST_F(DiagrammaDiProva, SamplesIncludeBothEndsOfTheInterval)
{
    quadratoSu(QStringLiteral("0"), QStringLiteral("1"));
    diagramma->setNMinPunti(20);
    const QList<CampioneGrafico> punti = diagramma->campioni();
    ASSERT_EQ(punti.size(), 20);
    EXPECT_DOUBLE_EQ(punti.first().x, 0.0);
    EXPECT_DOUBLE_EQ(punti.last().x, 1.0);
    EXPECT_DOUBLE_EQ(punti.last().y, 1.0);
    EXPECT_DOUBLE_EQ(punti.at(10).x, 10.0 / 19);
    EXPECT_DOUBLE_EQ(punti.at(10).y, 100.0 / 361);
    EXPECT_EQ(curva().first().size(), 20);
}

TEST_F(DiagrammaDiProva, TheNumberOfSamplesNeverFallsBelowEleven)
{
    struct Caso {
        int richiesti;
        int attesi;
    };
    const Caso casi[] = { { 10, 11 }, { 5, 11 }, { -3, 11 }, { 11, 11 }, { 12, 12 },
                          { TRisultatoGrafico::puntiMassimi + 1, 11 } };
    for (const Caso& c : casi) {
        TRisultatoGrafico nuovo(&pagina);
        nuovo.setNMinPunti(c.richiesti);
        EXPECT_EQ(nuovo.nMinPunti(), c.attesi) << c.richiesti;
    }
}

TEST_F(DiagrammaDiProva, AFlatCurveLiesAlongTheBottomAndShowsItsOneValue)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    formula* g = operazioneTra(QStringLiteral("g"), Comando::Differenza, t, t);
    diagramma->setRifFunzione(g);
    const TracceDisegno registro = disegna();
    const QPolygon piatta = registro.polilinee().first();
    ASSERT_EQ(piatta.size(), 11);
    for (const QPoint& p : piatta)
        EXPECT_EQ(p.y(), 170);
    EXPECT_EQ(registro.soloTesti(), QStringList({ "0", "1", "0" }));
}

TEST_F(DiagrammaDiProva, WithoutAFunctionOfOneVariableNothingIsDrawn)
{
    EXPECT_TRUE(disegna().linee.isEmpty()) << "no function";

    formula* c = costante(QStringLiteral("c"), QStringLiteral("3"));
    ciclo();
    diagramma->setRifFunzione(c);
    EXPECT_TRUE(disegna().linee.isEmpty()) << "no parameter";

    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    formula* u = variabile(QStringLiteral("u"), QStringLiteral("0"), QStringLiteral("1"));
    formula* s = operazioneTra(QStringLiteral("s"), Comando::Somma, t, u);
    ASSERT_EQ(s->parametri().numero(), 2);
    diagramma->setRifFunzione(s);
    const TracceDisegno registro = disegna();
    EXPECT_TRUE(registro.linee.isEmpty()) << "two parameters";
    EXPECT_TRUE(registro.testi.isEmpty());
}

TEST_F(DiagrammaDiProva, TheBoxFollowsTheZoom)
{
    pagina.impostaScala(200, 200);
    TRisultatoGrafico nuovo(&pagina);
    EXPECT_EQ(QSize(nuovo.larghezza(), nuovo.altezza()), QSize(600, 300));
    pagina.impostaScala(50, 50);
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    EXPECT_EQ(nuovo.misura(canvas), QSize(150, 75));
}

// A hand-made function's one parameter: the variable over [minimo, massimo].
void unParametro(VeskPanel* funzione, VeskPanel* variabile, double minimo, double massimo)
{
    parametroAttuale p;
    p.formula = variabile;
    p.minimo = Valore(minimo);
    p.massimo = Valore(massimo);
    funzione->parametri().aggiungi(p);
}

// A function that knows its whole table: row 0 the values, row 1 the abscissae.
class FunzioneTabulata : public VeskPanel {
public:
    int calcoli = 0;

    FunzioneTabulata(TPannelloEsterno* pagina, VeskPanel* variabile, const QList<double>& ascisse)
        : VeskPanel(pagina)
    {
        unParametro(this, variabile, 0, 1);
        Valore tabella = Valore::matrice(0, 1, 0, int(ascisse.size()) - 1);
        for (int i = 0; i < ascisse.size(); ++i) {
            tabella.impostaElemento(0, i, Valore(100.0 + i));
            tabella.impostaElemento(1, i, Valore(ascisse.at(i)));
        }
        impostaCache(tabella);
    }

    void funzioneDiCalcolo(listaParametri* lista, Valore& risultato) override
    {
        ++calcoli;
        risultato = Valore(-lista->valoreParametro(0).comeReale());
    }
};

TEST_F(DiagrammaDiProva, ATabulatedFunctionAnswersItsSamplesFromItsTable)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    // Columns for the windows of samples 1 to 9; none near t = 1, so the last is computed.
    FunzioneTabulata funzione(&pagina, t, { 0.11, 0.19, 0.31, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9 });
    diagramma->setRifFunzione(&funzione);
    const QList<CampioneGrafico> punti = diagramma->campioni();
    ASSERT_EQ(punti.size(), 11);
    EXPECT_DOUBLE_EQ(punti.at(0).y, -0.0);
    // Window 1 is [0.05, 0.15): the first column inside it answers, with its own abscissa.
    EXPECT_DOUBLE_EQ(punti.at(1).x, 0.11);
    EXPECT_DOUBLE_EQ(punti.at(1).y, 100.0);
    EXPECT_DOUBLE_EQ(punti.at(2).x, 0.19);
    EXPECT_DOUBLE_EQ(punti.at(2).y, 101.0);
    EXPECT_DOUBLE_EQ(punti.at(9).y, 108.0);
    EXPECT_DOUBLE_EQ(punti.at(10).x, 1.0);
    EXPECT_DOUBLE_EQ(punti.at(10).y, -1.0);
    // Only the interval's start and the window without a column were computed.
    EXPECT_EQ(funzione.calcoli, 2);
}

// A function whose value at some abscissae is no number.
class FunzioneConBuchi : public VeskPanel {
public:
    FunzioneConBuchi(TPannelloEsterno* pagina, VeskPanel* variabile)
        : VeskPanel(pagina)
    {
        unParametro(this, variabile, 0, 10);
    }

    void funzioneDiCalcolo(listaParametri* lista, Valore& risultato) override
    {
        const int x = qRound(lista->valoreParametro(0).comeReale());
        if (x == 4)
            risultato = Valore::daLista({ Valore(1.0), Valore(2.0) });
        else if (x == 7)
            risultato = Valore::null();
        else
            risultato = Valore(double(x));
    }
};

TEST_F(DiagrammaDiProva, ASampleThatIsNoNumberBreaksTheCurveAndNullIsDrawnAtZero)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("10"));
    FunzioneConBuchi funzione(&pagina, t);
    diagramma->setRifFunzione(&funzione);
    const QList<QPolygon> tratti = curva();
    ASSERT_EQ(tratti.size(), 2);
    EXPECT_EQ(tratti.at(0).size(), 4);  // 0 1 2 3
    EXPECT_EQ(tratti.at(1).size(), 6);  // 5 6 7 8 9 10
    // 7 has no value: it is drawn at y = 0, the bottom of the range 0..10.
    EXPECT_EQ(tratti.at(1).at(2).y(), tratti.at(0).at(0).y());
}

TEST(GeometriaGrafico, TheBoxMapsOntoTheRectangleWithMargins)
{
    const Rettangolo area { 0, 0, 220, 110 };
    struct Caso {
        const char* nome;
        RiquadroCampioni riquadro;
        double x, y;
        QPoint atteso;
    };
    const Caso casi[] = {
        { "lower corner", { 0, 1, 0, 1 }, 0, 0, { 10, 105 } },
        { "upper corner", { 0, 1, 0, 1 }, 1, 1, { 210, 5 } },
        { "negative range", { -2, -1, -4, -2 }, -1.5, -3, { 110, 55 } },
        { "far from zero", { 1e12, 1e12 + 1, 0, 1 }, 1e12 + 1, 1, { 210, 5 } },
        { "flat y lies on the bottom", { 0, 1, 3, 3 }, 1, 3, { 210, 110 } },
        { "a single x lies on the left", { 5, 5, 0, 1 }, 5, 0, { 0, 105 } },
    };
    for (const Caso& c : casi) {
        const MappaGrafico mappa(c.riquadro, area);
        ASSERT_TRUE(mappa.valida()) << c.nome;
        EXPECT_EQ(mappa.inPixel(c.x, c.y), c.atteso) << c.nome;
    }
    EXPECT_FALSE(MappaGrafico({ -1.7e308, 1.7e308, 0, 1 }, area).valida());
}

} // namespace
