#include "CurvaDelGrafico.h"
#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"

#include "formulas/TRisultatoGrafico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

    // The curve and the axes take the canvas's pen colour; the grid has its own.
    static inline const QColor coloreCurva = Qt::blue;

    TracceDisegno disegna()
    {
        DisegnoRegistrato registro;
        {
            QPainter painter(&registro);
            Canvas canvas(&painter);
            canvas.impostaColorePenna(coloreCurva);
            diagramma->disegna(canvas);
        }
        return registro.tracce;
    }

    QList<QPolygon> curva() { return CurvaDelGrafico(disegna()).tratti; }

    formula* quadratoSu(const QString& da, const QString& a)
    {
        formula* t = variabile(QStringLiteral("t"), da, a);
        formula* f = funzioneDi(QStringLiteral("f"), Comando::Quadrato, t);
        diagramma->setRifFunzione(f);
        return f;
    }
};

TEST_F(DiagrammaDiProva, ASquareOverItsIntervalFitsThePlotAreaWithAMarginOfOneTwentySecond)
{
    quadratoSu(QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(diagramma->larghezza(), 300);
    ASSERT_EQ(diagramma->altezza(), 150);
    const TracceDisegno tracce = disegna();
    const QList<QPolygon> tratti = CurvaDelGrafico(tracce).tratti;
    ASSERT_EQ(tratti.size(), 1);
    const QPolygon& p = tratti.first();
    const QRect area = CurvaDelGrafico(tracce).area();
    ASSERT_TRUE(QRect(10, 20, 300, 150).contains(area));
    // The numbers take room on the left and below.
    EXPECT_GT(area.left(), 20);
    EXPECT_LT(area.bottom(), 160);
    // 0.05 of the range on either side of a range widened to 1.1: 1/22 of the area.
    const double w = area.right() - area.left(), h = area.bottom() - area.top();
    EXPECT_EQ(p.first(), QPoint(area.left() + qRound(w / 22), area.bottom() - qRound(h / 22)));
    EXPECT_EQ(p.last(), QPoint(area.right() - qRound(w / 22), area.top() + qRound(h / 22)));
    // Every point lies on the square, to the pixel.
    for (const QPoint& q : p) {
        const double t = (q.x() - area.left()) / w * 1.1 - 0.05;
        EXPECT_NEAR(q.y(), area.bottom() - (t * t + 0.05) / 1.1 * h, 1.0) << q.x();
    }
}

TEST_F(DiagrammaDiProva, TheNumbersOfRoundTicksStandOutsideThePlotArea)
{
    quadratoSu(QStringLiteral("-1"), QStringLiteral("2"));
    const TracceDisegno registro = disegna();
    const QRect area = CurvaDelGrafico(registro).area();
    ASSERT_FALSE(area.isEmpty());
    // y from 0 to 4 and x from -1 to 2, in steps of 1, 2 or 5 times a power of ten.
    QStringList numeri = registro.soloTesti();
    for (const char* atteso : { "-1", "0", "1", "2", "4" })
        EXPECT_TRUE(numeri.contains(QString::fromLatin1(atteso))) << atteso << " in " << numeri.join(u' ').toStdString();
    for (const auto& t : registro.testi) {
        EXPECT_TRUE(QRect(10, 20, 300, 150).contains(t.base)) << t.testo.toStdString();
        // A baseline is left of the area (the y column) or below it (the x row).
        EXPECT_TRUE(t.base.x() < area.left() || t.base.y() > area.bottom()) << t.testo.toStdString();
    }
    // The light grid: lines of another colour inside the area, at the ticks.
    const QList<QPolygon> griglia = registro.polilinee([](const QPen& p) { return p.color() != coloreCurva; });
    EXPECT_GE(griglia.size(), 4);
    for (const QPolygon& g : griglia)
        EXPECT_TRUE(area.adjusted(0, 0, 1, 1).contains(g.boundingRect())) << g.boundingRect().x();
}

TEST_F(DiagrammaDiProva, TheLeastGridAndBothEndsAreAmongTheSamples)
{
    quadratoSu(QStringLiteral("0"), QStringLiteral("1"));
    diagramma->setNMinPunti(20);
    const QList<CampioneGrafico> punti = diagramma->campioni();
    ASSERT_GE(punti.size(), 20);
    EXPECT_DOUBLE_EQ(punti.first().x, 0.0);
    EXPECT_DOUBLE_EQ(punti.last().x, 1.0);
    EXPECT_DOUBLE_EQ(punti.last().y, 1.0);
    for (int k = 0; k < 20; ++k) {
        const double x = double(k) / 19;
        const auto trovato = std::find_if(punti.begin(), punti.end(), [x](const auto& c) { return std::abs(c.x - x) < 1e-12; });
        ASSERT_NE(trovato, punti.end()) << k;
        EXPECT_DOUBLE_EQ(trovato->y, x * x) << k;
    }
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

TEST_F(DiagrammaDiProva, AFlatCurveLiesAlongTheBottom)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    formula* g = operazioneTra(QStringLiteral("g"), Comando::Differenza, t, t);
    diagramma->setRifFunzione(g);
    const TracceDisegno registro = disegna();
    const QList<QPolygon> tratti = CurvaDelGrafico(registro).tratti;
    ASSERT_EQ(tratti.size(), 1);
    const int fondo = CurvaDelGrafico(registro).area().bottom();
    for (const QPoint& p : tratti.first())
        EXPECT_EQ(p.y(), fondo);
    EXPECT_TRUE(registro.soloTesti().contains(QStringLiteral("0")));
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
    // A box narrow enough for a grid of eleven: windows 0.1 wide around 0.1, 0.2 ...
    diagramma->setWgraf(40);
    const QList<double> colonne { 0.11, 0.19, 0.31, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9 };
    FunzioneTabulata funzione(&pagina, t, colonne);
    diagramma->setRifFunzione(&funzione);
    const QList<CampioneGrafico> punti = diagramma->campioni();
    EXPECT_DOUBLE_EQ(punti.first().x, 0);
    EXPECT_DOUBLE_EQ(punti.first().y, -0.0);
    EXPECT_DOUBLE_EQ(punti.last().x, 1.0);
    EXPECT_DOUBLE_EQ(punti.last().y, -1.0);
    // Window 1 is [0.05, 0.15): the first column inside it answers, with its own abscissa and
    // value; so does every column.
    int dallaTabella = 0;
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        const auto trovato = std::find_if(punti.begin(), punti.end(), [&](const auto& c) { return c.x == colonne.at(i); });
        ASSERT_NE(trovato, punti.end()) << colonne.at(i);
        EXPECT_DOUBLE_EQ(trovato->y, 100.0 + i);
        ++dallaTabella;
    }
    // Every other sample was computed, one calculation each.
    EXPECT_EQ(funzione.calcoli, punti.size() - dallaTabella);
}

// A function that has no number over part of its interval.
class FunzioneConBuchi : public VeskPanel {
public:
    FunzioneConBuchi(TPannelloEsterno* pagina, VeskPanel* variabile)
        : VeskPanel(pagina)
    {
        unParametro(this, variabile, 0, 10);
    }

    void funzioneDiCalcolo(listaParametri* lista, Valore& risultato) override
    {
        // err from 3.5 to 4 and 6 to 6.5, a vector (no number either) between them.
        const double x = lista->valoreParametro(0).comeReale();
        if (x > 4 && x < 6)
            risultato = Valore::daLista({ Valore(1.0), Valore(2.0) });
        else if (x > 3.5 && x < 6.5)
            risultato = Valore::null();
        else
            risultato = Valore(5 + x);
    }
};

TEST_F(DiagrammaDiProva, ASampleWithoutANumberBreaksTheCurveAndIsNeverDrawnAtZero)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("10"));
    FunzioneConBuchi funzione(&pagina, t);
    diagramma->setRifFunzione(&funzione);
    const QList<CampioneGrafico> punti = diagramma->campioni();
    for (const CampioneGrafico& c : punti)
        EXPECT_EQ(c.disegnato, !(c.x > 3.5 && c.x < 6.5)) << c.x;
    // Values run from 5 to 15: nothing stands at 0.
    const std::optional<RiquadroCampioni> riquadro = riquadroDi(punti);
    ASSERT_TRUE(riquadro);
    EXPECT_EQ(riquadro->ymin, 5);
    EXPECT_EQ(riquadro->ymax, 15);

    const TracceDisegno registro = disegna();
    const QList<QPolygon> tratti = CurvaDelGrafico(registro).tratti;
    ASSERT_EQ(tratti.size(), 2);
    const QRect area = CurvaDelGrafico(registro).area();
    const double h = area.bottom() - area.top();
    // Pixel rows of 5 and 15; 0 would lie below the area.
    const int riga5 = area.bottom() - qRound(h / 22), riga15 = area.top() + qRound(h / 22);
    for (const QPolygon& tratto : tratti) {
        for (const QPoint& p : tratto) {
            EXPECT_GE(p.y(), riga15);
            EXPECT_LE(p.y(), riga5);
        }
    }
    EXPECT_LT(tratti.at(0).last().x(), tratti.at(1).first().x());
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
