#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"
#include "TestiDelleFoglie.h"

#include "formulas/LegendaGrafico.h"
#include "graphics/EsportaGrafico.h"
#include "stream/ScrittoreDocumento.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace {

// Several functions of one variable on one graph: sin t and t·t over [0, 6.28], and sin u of
// another variable.
struct CurveDelGrafico : ::testing::Test, GraficoDiProva {
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("6.28"));
    formula* u = variabile(QStringLiteral("u"), QStringLiteral("0"), QStringLiteral("1"));
    formula* f = funzioneDi(QStringLiteral("f"), Comando::FunzioneTrigonometrica, t);
    formula* q = operazioneTra(QStringLiteral("q"), Comando::Prodotto, t, t);
    formula* h = funzioneDi(QStringLiteral("h"), Comando::FunzioneTrigonometrica, u);

    grafico* graficoDiFeQ()
    {
        grafico* g = nuovoGrafico();
        trascinaSulNome(g, f);
        trascinaSulDiagramma(g, q);
        return g;
    }

    // The lines drawn in the pen of the curve at that place.
    static QList<QPolygon> lineeDellaCurva(const TracceDisegno& tracce, int indice)
    {
        const PennaCurva penna = pennaCurva(indice);
        return tracce.polilinee([&](const QPen& p) { return p.color() == penna.colore && p.style() == penna.tratteggio; });
    }

    static QStringList nomiDi(const QList<VeskPanel*>& funzioni)
    {
        QStringList nomi;
        for (const VeskPanel* funzione : funzioni)
            nomi << nomeCurva(funzione);
        return nomi;
    }
};

TEST_F(CurveDelGrafico, TwoCurvesOnOneGraphAreWrittenReadAndDrawnAgainTheSame)
{
    grafico* g = graficoDiFeQ();
    EXPECT_EQ(nomiDi(g->diagramma()->funzioni()), QStringList({ "f", "q" }));
    EXPECT_EQ(testiDelleFoglie(g->figlio(0)), QStringList({ "f", ",", "q", "(", "t", ")" }));
    EXPECT_TRUE(q->dipendenti().contains(g)) << "an edit of q repaints the graph";

    const TracceDisegno prima = dipingi(g);
    // q = t² rises far above sin t: the second curve in its own pen reaches the top.
    EXPECT_FALSE(lineeDellaCurva(prima, 1).isEmpty());
    EXPECT_TRUE(prima.soloTesti().contains(QStringLiteral("q"))) << "the legend names it";
    const QString nome = g->Name();
    const QByteArray scritto = scriviDocumento(&pagina);

    TPannelloEsterno letta;
    FoglioDiLavoro::rileggi(scritto, letta);
    auto* riletto = qobject_cast<grafico*>(letta.cercaComponente(nome));
    ASSERT_TRUE(riletto);
    EXPECT_EQ(nomiDi(riletto->diagramma()->funzioni()), QStringList({ "f", "q" }));
    const TracceDisegno dopo = dipingi(riletto);
    EXPECT_EQ(dopo.polilinee(), prima.polilinee());
    EXPECT_EQ(dopo.penneLinee, prima.penneLinee);
    EXPECT_EQ(dopo.soloTesti(), prima.soloTesti());
    EXPECT_EQ(scriviDocumento(&letta), scritto) << "read and written again, not a byte moves";
}

TEST_F(CurveDelGrafico, ACurveThatCannotJoinIsRefusedWithAWordAndNothingChanges)
{
    grafico* g = graficoDiFeQ();
    struct Caso {
        const char* nome;
        formula* funzione;
        const char* parola;
    };
    const Caso casi[] = {
        { "a function of another variable", h, "h non è una funzione della sola variabile t del grafico" },
        { "the first one again", f, "f è già nel grafico" },
        { "a further one again", q, "q è già nel grafico" },
    };
    for (const Caso& c : casi) {
        const QByteArray prima = scriviDocumento(&pagina);
        EXPECT_EQ(g->aggiungiCurva(c.funzione), QString::fromUtf8(c.parola)) << c.nome;
        EXPECT_EQ(scriviDocumento(&pagina), prima) << c.nome;
    }

    // Dropped on the plot, the refusal reaches the status line.
    QStringList messaggi;
    QObject::connect(&pagina, &TPannelloEsterno::erroreCalcolo, [&](const QString& m) { messaggi << m; });
    trascinaSulDiagramma(g, h);
    EXPECT_EQ(messaggi, QStringList({ "h non è una funzione della sola variabile t del grafico" }));
    EXPECT_EQ(nomiDi(g->diagramma()->funzioni()), QStringList({ "f", "q" }));

    // A graph that plots nothing yet takes a function on its name only.
    grafico* vuoto = nuovoGrafico();
    trascinaSulDiagramma(vuoto, f);
    EXPECT_TRUE(vuoto->diagramma()->funzioni().isEmpty());
}

TEST_F(CurveDelGrafico, TheCsvOfTwoCurvesHasEveryAbscissaOnceAndBothValuesComputedThere)
{
    grafico* g = graficoDiFeQ();
    const QList<QByteArray> righe = puntiGraficoCsv(*g).split('\n');
    ASSERT_GT(righe.size(), 3);
    EXPECT_EQ(righe.first(), "t,f,q");
    EXPECT_TRUE(righe.last().isEmpty()) << "the last line ends too";
    double precedente = -1;
    for (qsizetype i = 1; i + 1 < righe.size(); ++i) {
        const QList<QByteArray> campi = righe.at(i).split(',');
        ASSERT_EQ(campi.size(), 3) << righe.at(i).constData();
        const double x = campi.at(0).toDouble();
        EXPECT_GT(x, precedente) << "increasing, no abscissa twice";
        precedente = x;
        // %.17g gives the double back exactly.
        EXPECT_EQ(QString::asprintf("%.17g", x).toLatin1(), campi.at(0));
        EXPECT_NEAR(campi.at(1).toDouble(), std::sin(x), 1e-12) << x;
        EXPECT_NEAR(campi.at(2).toDouble(), x * x, 1e-12 * (1 + x * x)) << x;
    }
    EXPECT_EQ(righe.at(1).split(',').first(), "0");
    EXPECT_EQ(righe.at(righe.size() - 2).split(',').first(), "6.2800000000000002");
    // The samples of both curves, so the CSV is at least as fine as the finer one.
    EXPECT_GE(righe.size() - 2, g->diagramma()->campioni().size());

    grafico* vuoto = nuovoGrafico();
    EXPECT_TRUE(puntiGraficoCsv(*vuoto).isEmpty());
}

TEST_F(CurveDelGrafico, TheReadoutShowsEachFunctionComputedAtThePointersAbscissa)
{
    grafico* g = graficoDiFeQ();
    TRisultatoGrafico* plot = g->diagramma();
    dipingi(g);
    const Rettangolo& box = plot->rettangolo();
    const int y = (box.Top + box.Bottom) / 2;
    static const QRegularExpression forma(QStringLiteral("^t = (\\S+)    f = (\\S+)    q = (\\S+)$"));
    const QList<QRegularExpressionMatch> letture = lettureLungoIlGrafico(plot, forma, 7);
    for (const QRegularExpressionMatch& m : letture) {
        const double ascissa = m.captured(1).toDouble();
        EXPECT_GE(ascissa, -0.32);
        EXPECT_LE(ascissa, 6.6);
        // Six digits of the value computed there, not of a chord between samples.
        EXPECT_NEAR(m.captured(2).toDouble(), std::sin(ascissa), 1e-5 * (1 + std::abs(ascissa))) << m.captured(0).toStdString();
        EXPECT_NEAR(m.captured(3).toDouble(), ascissa * ascissa, 1e-5 * (1 + ascissa * ascissa)) << m.captured(0).toStdString();
    }
    EXPECT_GT(letture.size(), 20);
    EXPECT_TRUE(plot->lettura(box.Left, box.Bottom - 1).isEmpty()) << "over the numbers, not the plot area";

    // The pointer moving over the panel reaches the status line through the page, and
    // leaving the plot for the spacer below it or for the name above clears it.
    QStringList mostrate;
    QObject::connect(&pagina, &TPannelloEsterno::letturaSottoIlPuntatore, [&](const QString& l) { mostrate << l; });
    const Rettangolo& fondo = g->Fondo()->rettangolo();
    const Rettangolo& nome = g->nomeFunzione()->rettangolo();
    g->mouseMosso(QPoint((box.Left + box.Right) / 2, y));
    g->mouseMosso(QPoint((fondo.Left + fondo.Right) / 2, (fondo.Top + fondo.Bottom) / 2));
    g->mouseMosso(QPoint((box.Left + box.Right) / 2, y));
    g->mouseMosso(QPoint((nome.Left + nome.Right) / 2, (nome.Top + nome.Bottom) / 2));
    ASSERT_EQ(mostrate.size(), 4);
    EXPECT_TRUE(forma.match(mostrate.at(0)).hasMatch()) << mostrate.at(0).toStdString();
    EXPECT_TRUE(mostrate.at(1).isEmpty());
    EXPECT_EQ(mostrate.at(2), mostrate.at(0));
    EXPECT_TRUE(mostrate.at(3).isEmpty());
}

TEST_F(CurveDelGrafico, TheImageOfTheGraphIsDrawnAsInTheWindow)
{
    grafico* g = graficoDiFeQ();
    // The pointer on the graph, as when its context menu was opened.
    pagina.impostaOggettoPuntato(g);
    const QByteArray svg = immagineGrafico(*g, FormatoImmagine::svg);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).constData();
    EXPECT_TRUE(svg.contains("<polyline")) << "the curves as lines, not pixels";

    const QImage png = QImage::fromData(immagineGrafico(*g, FormatoImmagine::png), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(g->Width(), g->Height()));
    EXPECT_EQ(png.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(png.pixelColor(0, png.height() / 2), QColor(Qt::white)) << "no outline of the pointed panel";
    EXPECT_FALSE(pagina.stampaInCorso());
    // The second curve's colour is on the picture.
    const QColor blu = pennaCurva(1).colore;
    int blui = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x)
            blui += png.pixelColor(x, y) == blu;
    }
    EXPECT_GT(blui, 20);
}

} // namespace
