/*
 * Checks that a graph of f = D², with D given over a range in millimetres, numbers and labels its
 * axes in mm and mm². It also checks that a unit chosen on the plot is used only when it has the
 * dimension of f, and that the readouts and the exported CSV points use the axes' units. The
 * fixture builds D and f, then SetUp creates the graph and drops f on its name. Each test paints
 * the graph with dipingi and reads the drawn strings through testi.
 */
#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"

#include "graphics/EsportaGrafico.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// D ∈ [20 mm, 60 mm], f = D², drawn: the plot's axes count in mm and mm².
struct GraficoInMm : ::testing::Test, GraficoDiProva {
    // D and f are built as the fixture is constructed, before SetUp, so they already exist when
    // SetUp runs the first cycle.
    formula* D = scritta(QStringLiteral("D"), QStringLiteral("R[20 mm, 60 mm]"));
    formula* f = scritta(QStringLiteral("f"), QStringLiteral("D^2"));
    grafico* g = nullptr;

    void SetUp() override
    {
        // Order in SetUp: a cycle, then the new graph, then f dropped on the graph's name. Every
        // test assumes f is already plotted against D.
        ciclo();
        g = nuovoGrafico();
        trascinaSulNome(g, f);
    }

    // Keeps only the strings of the drawn texts, so contains() compares whole labels such as "D
    // [mm]".
    static QStringList testi(const TracceDisegno& tracce)
    {
        QStringList t;
        for (const auto& testo : tracce.testi)
            t << testo.testo;
        return t;
    }
};

TEST_F(GraficoInMm, TheAxesAreNumberedInTheUnitsAndSayThem)
{
    const QStringList scritti = testi(dipingi(g));
    EXPECT_TRUE(scritti.contains(QStringLiteral("D [mm]"))) << scritti.join(u'|').toStdString();
    EXPECT_TRUE(scritti.contains(QStringLiteral("f [mm²]"))) << scritti.join(u'|').toStdString();
    // Every other text is a tick's number: x from 20 to 60 mm, y from 400 to 3600 mm² (with
    // the plot's margin), none of them a fraction of a metre.
    int numeri = 0;
    // Starting at 0 is enough, because every number is also checked to be at least 0.
    double massimo = 0;
    for (const QString& t : scritti) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok)
            continue;
        ++numeri;
        massimo = std::max(massimo, v);
        EXPECT_GE(v, 0) << t.toStdString();
        // With ticks between 20 and 60, and between 400 and 3600 plus the margin, any nonzero tick
        // is at least 10; a value such as 0.02 would mean the axis counts in metres.
        EXPECT_TRUE(v == 0 || v >= 10) << "a tick in SI: " << t.toStdString();
    }
    EXPECT_GE(numeri, 4);
    // Reaching 3000 shows the y axis goes up to about 3600, so it counts in mm².
    EXPECT_GE(massimo, 3000);
}

TEST_F(GraficoInMm, AUnitChosenOnThePlotNumbersItsYAxisWhenItFits)
{
    // cm² is an area like mm², so it can number the y axis.
    g->diagramma()->impostaUnitaScelta(QStringLiteral("cm²"));
    ciclo();
    QStringList scritti = testi(dipingi(g));
    EXPECT_TRUE(scritti.contains(QStringLiteral("f [cm²]"))) << scritti.join(u'|').toStdString();
    const QList<QByteArray> righe = puntiGraficoCsv(*g).split('\n');
    EXPECT_EQ(righe.first(), QStringLiteral("D [mm],f [cm²]").toUtf8());
    // The last element after split is taken to be empty, after the final newline, so the last
    // point is at size-2: 60 mm gives 3600 mm², which is 36 cm².
    EXPECT_EQ(righe.at(righe.size() - 2), "60,36");

    // A unit of another dimension is left aside: the values' own unit numbers the axis.
    g->diagramma()->impostaUnitaScelta(QStringLiteral("kN"));
    ciclo();
    scritti = testi(dipingi(g));
    EXPECT_TRUE(scritti.contains(QStringLiteral("f [mm²]"))) << scritti.join(u'|').toStdString();
}

TEST_F(GraficoInMm, TheReadoutAndTheExportedPointsAreInTheAxesUnits)
{
    dipingi(g);
    static const QRegularExpression forma(QStringLiteral("^D = (\\S+) mm    f = (\\S+) mm²$"));
    const QList<QRegularExpressionMatch> letture = lettureLungoIlGrafico(g->diagramma(), forma, 9);
    for (const QRegularExpressionMatch& m : letture) {
        const double d = m.captured(1).toDouble();
        // The bounds reach 2 mm past 20 and 60 mm, to allow readouts in the plot's margin.
        EXPECT_GE(d, 18);
        EXPECT_LE(d, 62);
        // A relative tolerance of 1e-5 allows for the rounding of the displayed readout.
        EXPECT_NEAR(m.captured(2).toDouble(), d * d, 1e-5 * d * d) << m.captured(0).toStdString();
    }
    EXPECT_GT(letture.size(), 10);

    const QList<QByteArray> righe = puntiGraficoCsv(*g).split('\n');
    ASSERT_GT(righe.size(), 3);
    EXPECT_EQ(righe.first(), QStringLiteral("D [mm],f [mm²]").toUtf8());
    // The first point is the start of the range: 20 mm gives 400 mm².
    EXPECT_EQ(righe.at(1), "20,400");
    EXPECT_EQ(righe.at(righe.size() - 2), "60,3600");
    // Skips the header at index 0 and the final element after the last newline.
    for (qsizetype i = 1; i + 1 < righe.size(); ++i) {
        const QList<QByteArray> campi = righe.at(i).split(',');
        ASSERT_EQ(campi.size(), 2);
        const double d = campi.at(0).toDouble();
        // This tolerance is far tighter than the readout's, so exported points must not be rounded
        // to display precision.
        EXPECT_NEAR(campi.at(1).toDouble(), d * d, 1e-12 * d * d) << righe.at(i).constData();
    }
}

} // namespace
