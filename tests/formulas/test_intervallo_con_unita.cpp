/*
 * Tests a real variable D whose interval is in millimetres, and the function f = D² over it, both
 * written as text through the TabellaValoriDiProva fixture. Graphs, value tables, CSV export,
 * calls such as f(60) and a saved-and-reloaded worksheet must all carry the interval's unit.
 * Arguments are read in the interval's unit, results come out in mm², and a quantity of another
 * dimension is refused with a reason that quotes both. Graph samples hold SI values, such as 0.020
 * for 20 mm, and are turned into the axes' units only for display.
 */
#include "TabellaValoriDiProva.h"

#include "formulas/FormulaDaTesto.h"
#include "formulas/TRisultatoTabella.h"
#include "formulas/TabellaValoriCsv.h"
#include "formulas/tabellaValori.h"
#include "model/MotivoErrore.h"
#include "stream/ScrittoreDocumento.h"
#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

#include <gtest/gtest.h>

namespace {

// D ∈ [20 mm, 60 mm] and f = D²: the function of a variable whose interval carries a unit.
struct IntervalloInMm : ::testing::Test, TabellaValoriDiProva {
    // D is written before f, whose text names it.
    formula* D = scritta(QStringLiteral("D"), QStringLiteral("R[20 mm, 60 mm]"));
    formula* f = scritta(QStringLiteral("f"), QStringLiteral("D^2"));

    // Returns an empty string when no CSV can be made, with the reason in errore when errore is
    // given.
    static QString csv(tabellaValori* t, QString* errore = nullptr)
    {
        const std::optional<QByteArray> dati = tabellaValoriCsv(*t, errore);
        return dati ? QString::fromUtf8(*dati) : QString();
    }
};

TEST_F(IntervalloInMm, AGraphSweepsTheVariableAsALengthAndTheFunctionGivesAreas)
{
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);
    const QList<CampioneGrafico> punti = g->diagramma()->campioni();
    ASSERT_GE(punti.size(), TRisultatoGrafico::puntiMinimi);
    // Samples run in metres: 20 mm is 0.020 and 60 mm is 0.060.
    EXPECT_DOUBLE_EQ(punti.first().x, 0.020);
    EXPECT_DOUBLE_EQ(punti.last().x, 0.060);
    for (const CampioneGrafico& c : punti) {
        ASSERT_TRUE(c.disegnato);
        ASSERT_NE(c.unita, nullptr);
        EXPECT_EQ(c.unita->testo(), QStringLiteral("mm²"));
        // In SI the areas are between 4e-4 and 3.6e-3 m², so the absolute tolerance is far below
        // any sample.
        EXPECT_NEAR(c.y, c.x * c.x, 1e-18);
    }
    // The axes count in mm and mm²: D = 20 mm is an area of 400 mm², D = 60 mm one of 3600.
    const UnitaAssiGrafico unita = g->diagramma()->unitaAssi(punti);
    ASSERT_TRUE(unita.x && unita.y);
    EXPECT_EQ(unita.x->testo(), QStringLiteral("mm"));
    // inUnitaAssi rescales each sample: 0.020 m becomes 20 mm, and 0.0004 m² becomes 400 mm². The
    // check after the loop uses a tolerance relative to y, since y grows ninefold across the
    // range.
    const QList<CampioneGrafico> mostrati = inUnitaAssi(punti, unita);
    EXPECT_NEAR(mostrati.first().x, 20, 1e-12);
    EXPECT_NEAR(mostrati.first().y, 400, 1e-9);
    EXPECT_NEAR(mostrati.last().x, 60, 1e-12);
    EXPECT_NEAR(mostrati.last().y, 3600, 1e-9);
    for (const CampioneGrafico& c : mostrati)
        EXPECT_NEAR(c.y, c.x * c.x, 1e-9 * c.y) << "D = " << c.x << " mm";
}

TEST_F(IntervalloInMm, ATableListsTheVariableAndTheValuesInTheirUnits)
{
    ciclo();
    tabellaValori* tabella = nuovaTabella();
    // An empty string from aggiungiColonna means the column was accepted.
    ASSERT_EQ(tabella->aggiungiColonna(f), QString());
    // The step runs along the interval: a plain 10 is 10 mm, and 1 cm is the same step.
    for (const QString& passo : { QStringLiteral("10"), QStringLiteral("1 cm") }) {
        SCOPED_TRACE(passo.toStdString());
        // A step of 10 mm from 20 to 60 gives five rows: 20, 30, 40, 50 and 60. The CSV puts units
        // only in the header, as "D [mm]" and "f [mm²]".
        dividi(tabella, tabellaValori::testoPasso, passo);
        const QList<QStringList>& celle = tabella->griglia()->celle();
        ASSERT_EQ(celle.size(), 5);
        EXPECT_EQ(celle.at(0), QStringList({ "20 mm", "400 mm²" }));
        EXPECT_EQ(celle.at(1), QStringList({ "30 mm", "900 mm²" }));
        EXPECT_EQ(celle.at(4), QStringList({ "60 mm", "3600 mm²" }));
        EXPECT_EQ(csv(tabella), QStringLiteral("D [mm],f [mm²]\n20,400\n30,900\n40,1600\n50,2500\n60,3600\n"));
    }
    // A step that is not a length is no step along the interval.
    dividi(tabella, tabellaValori::testoPasso, QStringLiteral("2 s"));
    QString errore;
    EXPECT_EQ(csv(tabella, &errore), QString());
    // The reason quotes both the step as typed and the interval's unit.
    EXPECT_EQ(errore, QStringLiteral("unità incompatibili: 2 s per passo in mm"));
}

TEST_F(IntervalloInMm, ACallReadsItsArgumentInTheIntervalsUnit)
{
    struct Caso {
        const char* nome;
        const char* chiamata;
        const char* risultato;
        const char* motivo;
    };
    // Each case gets its own name, so each call is a separate formula. A plain 60 means 60 mm, and
    // 0.05 m is 50 mm, which gives 2500 mm². A time gives err together with the reason stored on
    // the result.
    const Caso casi[] = {
        { "a", "f(60)", " = 3600 mm²", "" },
        { "b", "f(6 cm)", " = 3600 mm²", "" },
        { "c", "f(0.05 m)", " = 2500 mm²", "" },
        { "e", "f(2 s)", " = err", "unità incompatibili: 2 s per D in mm" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chiamata);
        formula* y = scritta(QString::fromUtf8(c.nome), QString::fromUtf8(c.chiamata));
        ciclo();
        EXPECT_EQ(risultato(y), QString::fromUtf8(c.risultato));
        EXPECT_EQ(y->risultato()->motivoErrore(), QString::fromUtf8(c.motivo));
    }
}

TEST_F(IntervalloInMm, CallsOfTheSameMagnitudeInDifferentUnitsAreNotTheSameCall)
{
    // A variable without units takes an argument as it comes: f(2 s) is 4 s², f(2) is 4.
    formula* t = scritta(QStringLiteral("t"), QStringLiteral("R[0, 1]"));
    formula* q = scritta(QStringLiteral("q"), QStringLiteral("t^2"));
    formula* z = scritta(QStringLiteral("z"), QStringLiteral("q(2 s) / q(2)"));
    ciclo();
    ASSERT_TRUE(t && q);
    EXPECT_EQ(risultato(z), QStringLiteral(" = 1 s²"));
}

TEST_F(IntervalloInMm, BoundsOfDifferentDimensionsAreAnErrorAndAPlainBoundTakesTheOthersUnit)
{
    formula* misto = scritta(QStringLiteral("x"), QStringLiteral("R[0, 60 mm]"));
    formula* sbagliato = scritta(QStringLiteral("t"), QStringLiteral("R[20 mm, 3 s]"));
    ciclo();
    Valore minimo;
    Valore massimo;
    // The plain 0 takes the other bound's mm. The values are held in SI, so the maximum 60 mm
    // reads 0.06.
    ASSERT_TRUE(misto->intervallo(minimo, massimo));
    ASSERT_NE(minimo.unita(), nullptr);
    EXPECT_EQ(minimo.unita()->testo(), QStringLiteral("mm"));
    EXPECT_DOUBLE_EQ(minimo.reale(), 0);
    EXPECT_DOUBLE_EQ(massimo.reale(), 0.06);

    // intervallo() throws on mixed dimensions. estremiDominio() instead returns false and stores
    // the reason. The discarded prendi() call before it makes the following prendi() read only
    // that reason.
    EXPECT_THROW(sbagliato->intervallo(minimo, massimo), ErroreUnita);
    MotivoErrore::prendi();
    EXPECT_FALSE(sbagliato->estremiDominio(minimo, massimo));
    EXPECT_EQ(MotivoErrore::prendi(), QStringLiteral("unità incompatibili: [20 mm, 3 s]"));
    // A table over it says why it has no rows.
    formula* g = scritta(QStringLiteral("g"), QStringLiteral("t * 2"));
    ciclo();
    tabellaValori* tabella = nuovaTabella();
    ASSERT_EQ(tabella->aggiungiColonna(g), QString());
    // Three rows are asked for, but the interval's error leaves the CSV empty, and the same reason
    // reaches the table.
    dividi(tabella, tabellaValori::testoRighe, QStringLiteral("3"));
    QString errore;
    EXPECT_EQ(csv(tabella, &errore), QString());
    EXPECT_EQ(errore, QStringLiteral("unità incompatibili: [20 mm, 3 s]"));
}

TEST_F(IntervalloInMm, AnIntervalTheWrongWayRoundIsToldInItsUnit)
{
    formula* rovescio = scritta(QStringLiteral("r"), QStringLiteral("R[6 cm, 20 mm]"));
    formula* g = scritta(QStringLiteral("g"), QStringLiteral("r * 2"));
    ciclo();
    Q_UNUSED(rovescio);
    tabellaValori* tabella = nuovaTabella();
    ASSERT_EQ(tabella->aggiungiColonna(g), QString());
    QString errore;
    EXPECT_EQ(csv(tabella, &errore), QString());
    // The message quotes the bounds in their own units as written, 6 cm and 20 mm, rather than
    // converting them.
    EXPECT_EQ(errore, QStringLiteral("l'intervallo va da 6 cm a 20 mm: il massimo è minore del minimo"));
}

TEST_F(IntervalloInMm, AWorksheetReadBackComputesTheSame)
{
    formula* y = scritta(QStringLiteral("y"), QStringLiteral("f(60)"));
    grafico* g = nuovoGrafico();
    trascinaSulNome(g, f);
    ciclo();
    const QList<CampioneGrafico> prima = g->diagramma()->campioni();
    ASSERT_EQ(risultato(y), QStringLiteral(" = 3600 mm²"));

    FoglioDiLavoro letto;
    // The loaded set is found as the first control. Members are taken by position: D, f, then y at
    // 2 and g at 3.
    FoglioDiLavoro::rileggi(scriviDocumento(&pagina), letto.pagina);
    auto* insiemeLetto = qobject_cast<insiemeCalcolato*>(letto.pagina.controlli().first());
    ASSERT_EQ(insiemeLetto->numeroMembri(), insieme->numeroMembri());
    auto* yLetto = qobject_cast<formula*>(insiemeLetto->membro(2));
    auto* gLetto = qobject_cast<grafico*>(insiemeLetto->membro(3));
    ASSERT_TRUE(yLetto && gLetto);
    EXPECT_EQ(risultato(yLetto), QStringLiteral(" = 3600 mm²"));
    const QList<CampioneGrafico> dopo = gLetto->diagramma()->campioni();
    ASSERT_EQ(dopo.size(), prima.size());
    for (qsizetype i = 0; i < dopo.size(); ++i) {
        EXPECT_EQ(dopo.at(i).x, prima.at(i).x);
        EXPECT_EQ(dopo.at(i).y, prima.at(i).y);
        // Samples must match exactly, and the unit pointer must be the same object as before
        // saving.
        EXPECT_EQ(dopo.at(i).unita, prima.at(i).unita);
    }
}

} // namespace
