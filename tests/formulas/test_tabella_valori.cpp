/*
 * Tests of ascisseTabella, which turns an interval and either a step or a row count into the
 * abscissas of a value table or else a reason, and of the tabellaValori panel, which sweeps one
 * variable and lists functions of it in a grid. Panel tests use the TabellaValoriDiProva fixture:
 * they build formulas, add columns, choose a division with dividi and read either the value, the
 * grid's cell texts, the CSV export or a reread document. A cam table test counts how often the
 * cam computes after an edit, and a zoom test checks that the grid follows the page's scale.
 */
#include "TabellaDiCamma.h"
#include "TabellaValoriDiProva.h"

#include "formulas/AscisseTabella.h"
#include "formulas/TRisultatoTabella.h"
#include "formulas/TabellaValoriCsv.h"
#include "formulas/tabellaValori.h"
#include "model/ScalaPagina.h"
#include "stream/ScrittoreDocumento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// 17 significant digits write any double so that it reads back to the same value, so π and π/4
// pass through text unchanged.
QString diciassetteCifre(double x)
{
    return QString::number(x, 'g', 17);
}

// ---- the rows of a table ----

struct CasoRighe {
    const char* nome;
    double minimo;
    double massimo;
    DivisioneTabella divisione;
    double valore;
    QList<double> attese;
};

class RigheDellaTabella : public ::testing::TestWithParam<CasoRighe> {};

TEST_P(RigheDellaTabella, RunFromTheMinimumToTheMaximum)
{
    const CasoRighe& caso = GetParam();
    // The error text stays empty on success; the abscissas stay empty on failure.
    const AscisseTabella righe = ascisseTabella(caso.minimo, caso.massimo, caso.divisione, caso.valore);
    EXPECT_TRUE(righe.errore.isEmpty()) << qPrintable(righe.errore);
    // The counts must match before elements are compared, so at() stays in range.
    ASSERT_EQ(righe.ascisse.size(), caso.attese.size());
    for (qsizetype i = 0; i < caso.attese.size(); ++i)
        EXPECT_DOUBLE_EQ(righe.ascisse.at(i), caso.attese.at(i)) << "row " << i;
    // The last row is the maximum itself, not a neighbour of it.
    EXPECT_EQ(righe.ascisse.last(), caso.massimo);
}

// E.g. a step of 0.3 over [0, 1] gives 0, 0.3, 0.6, 0.9 and then 1 as a shorter last step; ten
// steps of 0.1 must not add a twelfth row from rounding; a step longer than the interval gives
// just its two ends and an empty interval one row.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigheDellaTabella,
    ::testing::Values(
        CasoRighe { "PiByQuarters", 0, pi, DivisioneTabella::passo, pi / 4, { 0, pi / 4, pi / 2, 3 * pi / 4, pi } },
        CasoRighe { "StepThatDoesNotDivide", 0, 1, DivisioneTabella::passo, 0.3, { 0, 0.3, 0.6, 0.9, 1 } },
        CasoRighe { "TenthsWithoutAnExtraRow", 0, 1, DivisioneTabella::passo, 0.1,
                    { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1 } },
        CasoRighe { "StepLongerThanTheInterval", 2, 3, DivisioneTabella::passo, 5, { 2, 3 } },
        CasoRighe { "EmptyInterval", 4, 4, DivisioneTabella::passo, 1, { 4 } },
        CasoRighe { "ThreeRows", -1, 1, DivisioneTabella::righe, 3, { -1, 0, 1 } },
        CasoRighe { "FiveRowsOverPi", 0, pi, DivisioneTabella::righe, 5, { 0, pi / 4, pi / 2, 3 * pi / 4, pi } }),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RigheDellaTabellaRifiutate, AWrongStepOrIntervalSaysWhy)
{
    struct Caso {
        double minimo, massimo;
        DivisioneTabella divisione;
        double valore;
        const char* parola;
    };
    // E.g. a step of 1e-9 over [0, 1] would need 1e9 rows, past the 10000 in the message; 1e300
    // over 1e-300 overflows to infinity and meets the same limit.
    const Caso casi[] = {
        { 0, 1, DivisioneTabella::passo, 0, "passo" },
        { 0, 1, DivisioneTabella::passo, -0.5, "passo" },
        { 0, 1, DivisioneTabella::passo, std::nan(""), "passo" },
        { 0, 1, DivisioneTabella::passo, 1e-9, "al più 10000" },
        { 0, 1e300, DivisioneTabella::passo, 1e-300, "al più 10000" },
        { 0, 1, DivisioneTabella::righe, 1, "almeno 2" },
        { 0, 1, DivisioneTabella::righe, 2.5, "intero" },
        { 0, 1, DivisioneTabella::righe, 1e6, "al più 10000" },
        { 2, 1, DivisioneTabella::passo, 0.1, "minore del minimo" },
        { 0, HUGE_VAL, DivisioneTabella::passo, 1, "non è finito" },
    };
    // Each refused case gives no abscissas and a reason holding the expected word.
    for (const Caso& c : casi) {
        const AscisseTabella righe = ascisseTabella(c.minimo, c.massimo, c.divisione, c.valore);
        EXPECT_TRUE(righe.ascisse.isEmpty()) << c.parola;
        EXPECT_TRUE(righe.errore.contains(QString::fromUtf8(c.parola))) << qPrintable(righe.errore);
    }
}

// ---- the panel ----

struct TabelleDeiValori : ::testing::Test, TabellaValoriDiProva {
    // The panel's value as a two-dimensional array, taken with a null context.
    static Valore griglia(tabellaValori* t)
    {
        Valore v;
        t->valore(nullptr, v);
        return v;
    }

    // sin t over [0, π]
    formula* t = nullptr;
    formula* seno = nullptr;
    void senoSuMezzoGiro()
    {
        // The domain's maximum is written with 17 digits so it equals pi exactly.
        t = variabile(QStringLiteral("t"), QStringLiteral("0"), diciassetteCifre(pi));
        seno = funzioneDi(QStringLiteral("f"), Comando::FunzioneTrigonometrica, t);
    }
};

TEST_F(TabelleDeiValori, SineOverHalfATurnByQuartersHasFiveRowsOfItsValues)
{
    senoSuMezzoGiro();
    tabellaValori* tabella = nuovaTabella();
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->gruppo(), insieme);
    // The only variable of the function comes with it.
    EXPECT_EQ(tabella->aggiungiColonna(seno), QString());
    EXPECT_EQ(tabella->formulaVariabile(), t);

    // A step of π/4 and a count of 5 rows must give the same grid over [0, π].
    for (const auto& [modo, quanto] : { std::pair { tabellaValori::testoPasso, diciassetteCifre(pi / 4) },
                                        std::pair { tabellaValori::testoRighe, QStringLiteral("5") } }) {
        SCOPED_TRACE(qPrintable(modo));
        dividi(tabella, modo, quanto);
        const Valore v = griglia(tabella);
        ASSERT_TRUE(v.isArray());
        ASSERT_EQ(v.dimensioni(), 2);
        // Five rows, from 0 to π in quarters, and two columns: the variable and the function.
        ASSERT_EQ(v.limiteSuperiore(1) - v.limiteInferiore(1) + 1, 5);
        ASSERT_EQ(v.limiteSuperiore(2) - v.limiteInferiore(2) + 1, 2);
        for (int k = 0; k < 5; ++k) {
            const int r = v.limiteInferiore(1) + k;
            // The variable is read at column 0 and the function at column 1, from each row's lower
            // bound on.
            const double x = v.elemento(r, 0).comeReale();
            EXPECT_NEAR(x, k * pi / 4, 1e-15);
            EXPECT_NEAR(v.elemento(r, 1).comeReale(), std::sin(k * pi / 4), 1e-15) << "row " << k;
        }
        // The grid shows the same rows under the names of the variable and of the function.
        const QList<QStringList>& celle = tabella->griglia()->celle();
        ASSERT_EQ(celle.size(), 5);
        // Row 0 is x 0, where the function is 0; row 2 is π/2, where it is 1.
        EXPECT_EQ(celle.at(0), QStringList({ "0", "0" }));
        EXPECT_EQ(celle.at(2).at(1), QStringLiteral("1"));
    }
}

TEST_F(TabelleDeiValori, AColumnThatIsNoFunctionOfTheVariableIsRefusedWithAWord)
{
    senoSuMezzoGiro();
    formula* u = variabile(QStringLiteral("u"), QStringLiteral("0"), QStringLiteral("1"));
    formula* g = funzioneDi(QStringLiteral("g"), Comando::FunzioneTrigonometrica, u);
    formula* s = operazioneTra(QStringLiteral("s"), Comando::Somma, t, u);
    formula* c = costante(QStringLiteral("c"), QStringLiteral("2"));
    tabellaValori* tabella = nuovaTabella();

    // Two variables and none chosen yet: the table cannot tell which one to sweep.
    EXPECT_TRUE(tabella->aggiungiColonna(s).contains(QStringLiteral("trascina prima la variabile")));
    EXPECT_EQ(tabella->formulaVariabile(), nullptr);

    EXPECT_EQ(tabella->impostaVariabile(t), QString());
    // Once t is the variable, any function not built on t is refused with its name in the message.
    EXPECT_EQ(tabella->aggiungiColonna(g), QStringLiteral("g non è una funzione di t"));
    EXPECT_EQ(tabella->aggiungiColonna(c), QStringLiteral("c non è una funzione di t"));
    // A formula that is a function cannot become the swept variable.
    EXPECT_EQ(tabella->impostaVariabile(seno), QStringLiteral("f non è una variabile reale"));
    EXPECT_EQ(tabella->aggiungiColonna(seno), QString());
    // The same function twice is refused the second time.
    EXPECT_EQ(tabella->aggiungiColonna(seno), QStringLiteral("f è già una colonna della tabella"));
    // A function of the variable and of another: the other at its minimum, as a drawing takes it.
    EXPECT_EQ(tabella->aggiungiColonna(s), QString());
    EXPECT_EQ(tabella->funzioni(), QList<VeskPanel*>({ seno, s }));

    // A drop that is refused leaves the reason in the status line.
    QStringList messaggi;
    // Refusals reach the page through erroreCalcolo; each message is collected for the check
    // below.
    QObject::connect(&pagina, &TPannelloEsterno::erroreCalcolo, [&](const QString& m) { messaggi << m; });
    // The drag is accepted; the refusal comes only when rilascia tries to add the column.
    ASSERT_TRUE(tabella->trascinaSopra(g, QPoint(1, 1)));
    tabella->rilascia(g, QPoint(1, 1));
    ciclo();
    EXPECT_EQ(messaggi, QStringList({ "g non è una funzione di t" }));
    // The refused drop leaves the two columns already there.
    EXPECT_EQ(tabella->funzioni().size(), 2);
}

TEST_F(TabelleDeiValori, ACellWithoutAValueShowsErrAndItsRowStays)
{
    formula* x = variabile(QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("1"));
    formula* uno = costante(QStringLiteral("c"), QStringLiteral("2"));
    formula* inverso = operazioneTra(QStringLiteral("r"), Comando::Quoziente, uno, x);
    tabellaValori* tabella = nuovaTabella();
    ASSERT_EQ(tabella->aggiungiColonna(inverso), QString());
    // Three rows over [-1, 1] are x -1, 0 and 1; 2 / x has no value at 0.
    dividi(tabella, tabellaValori::testoRighe, QStringLiteral("3"));
    EXPECT_EQ(tabella->griglia()->celle(),
              QList<QStringList>({ { "-1", "-2" }, { "0", "err" }, { "1", "2" } }));
    // A missing cell value sets no table-wide reason, unlike a wrong step.
    EXPECT_EQ(tabella->griglia()->motivoErrore(), QString());

    QString errore;
    const std::optional<QByteArray> csv = tabellaValoriCsv(*tabella, &errore);
    ASSERT_TRUE(csv) << qPrintable(errore);
    // The CSV starts with the variable's and the column's names and writes the missing value as
    // err.
    EXPECT_EQ(*csv, QByteArray("x,r\n-1,-2\n0,err\n1,2\n"));
}

TEST_F(TabelleDeiValori, AWrongStepShowsErrWithItsReasonAndAnEditBringsTheRowsBack)
{
    senoSuMezzoGiro();
    tabellaValori* tabella = nuovaTabella();
    ASSERT_EQ(tabella->aggiungiColonna(seno), QString());
    dividi(tabella, tabellaValori::testoPasso, QStringLiteral("0"));
    // A step of 0 gives no rows and a reason containing "passo".
    EXPECT_TRUE(tabella->griglia()->celle().isEmpty());
    EXPECT_TRUE(tabella->griglia()->motivoErrore().contains(QStringLiteral("passo")));

    dividi(tabella, tabellaValori::testoPasso, QStringLiteral("1"));
    // Over [0, π] with step 1 the rows are 0, 1, 2, 3 and π, the last a shorter step.
    EXPECT_EQ(tabella->griglia()->celle().size(), 5) << "0, 1, 2, 3 and π";
    EXPECT_EQ(tabella->griglia()->motivoErrore(), QString());

    // The interval's edit reaches the table through its variable.
    qobject_cast<numero*>(qobject_cast<dominio*>(t->oggettoMat())->estremoSuperiore())->setS(QStringLiteral("2"));
    ciclo();
    // Over [0, 2] with step 1 the rows are 0, 1 and 2, the last being the new maximum.
    EXPECT_EQ(tabella->griglia()->celle().size(), 3);
    EXPECT_EQ(tabella->griglia()->celle().last().first(), QStringLiteral("2"));
}

TEST_F(TabelleDeiValori, DeletingAColumnsNameTakesTheColumnAway)
{
    senoSuMezzoGiro();
    formula* quadrato = funzioneDi(QStringLiteral("q"), Comando::Quadrato, t);
    tabellaValori* tabella = nuovaTabella();
    ASSERT_EQ(tabella->aggiungiColonna(seno), QString());
    ASSERT_EQ(tabella->aggiungiColonna(quadrato), QString());
    ciclo();
    // Three columns: the variable, sin and the square.
    ASSERT_EQ(tabella->griglia()->celle().first().size(), 3);

    auto* nomeSeno = qobject_cast<nomeVar*>(tabella->colonne()->figlio(0)->figlio(0));
    ASSERT_TRUE(nomeSeno);
    // Deleting the child of the column's name removes the whole column from the table.
    tabella->cancella(nomeSeno->figlio(0));
    ciclo();
    EXPECT_EQ(tabella->funzioni(), QList<VeskPanel*>({ quadrato }));
    ASSERT_EQ(tabella->griglia()->celle().first().size(), 2);
    // The free place for the next column is no column and stays.
    Componente* libero = tabella->colonne()->figli().last();
    ASSERT_TRUE(qobject_cast<nomeVar*>(libero->figlio(0)));
    tabella->cancella(libero->figlio(0));
    EXPECT_EQ(tabella->colonne()->figli().last(), libero);
    // Two children left: the square's column and the free place.
    EXPECT_EQ(tabella->colonne()->numeroFigli(), 2);
}

TEST_F(TabelleDeiValori, ADocumentWithTablesReadsBackAndWritesTheSameBytes)
{
    senoSuMezzoGiro();
    formula* quadrato = funzioneDi(QStringLiteral("q"), Comando::Quadrato, t);
    tabellaValori* primaTabella = nuovaTabella();
    ASSERT_EQ(primaTabella->aggiungiColonna(seno), QString());
    ASSERT_EQ(primaTabella->aggiungiColonna(quadrato), QString());
    dividi(primaTabella, tabellaValori::testoPasso, diciassetteCifre(pi / 4));
    // An empty table is saved too, to check a table with no variable reads back.
    tabellaValori* vuota = nuovaTabella();
    ASSERT_TRUE(vuota);
    ciclo();
    const QList<QStringList> celle = primaTabella->griglia()->celle();
    const QByteArray scritto = scriviDocumento(&pagina);

    TPannelloEsterno letta;
    // Reads the written bytes into a fresh page through the fixture's rileggi.
    FoglioDiLavoro::rileggi(scritto, letta);
    EXPECT_EQ(scriviDocumento(&letta), scritto);

    QList<tabellaValori*> tabelle;
    // Collects the tables in the order the page holds them, so index 0 is the filled one.
    for (Componente* c : letta.componenti()) {
        if (auto* tv = qobject_cast<tabellaValori*>(c))
            tabelle << tv;
    }
    ASSERT_EQ(tabelle.size(), 2);
    EXPECT_EQ(tabelle.at(0)->griglia()->celle(), celle);
    // The division keeps its mode and still has its list of modes after reading.
    EXPECT_EQ(tabelle.at(0)->divisione()->s(), tabellaValori::testoPasso);
    ASSERT_TRUE(tabelle.at(0)->divisione()->elenco());
    EXPECT_EQ(tabelle.at(1)->formulaVariabile(), nullptr);
    // The empty table still has no variable and shows the placeholder text.
    EXPECT_EQ(tabelle.at(1)->variabile()->segnaposto(), tabellaValori::segnapostoVariabile);
}

} // namespace

namespace {

// The four columns of one row ask the cam for the same angle: it computes once per row, not
// once per cell, and never the whole turn per cell.
TEST(TabellaDiUnaCamma, AnEditComputesTheCamOncePerRow)
{
    TabellaDiCamma foglio(QStringLiteral("1"), { TabellaDiCamma::uscitaAp, TabellaDiCamma::uscitaRc,
                                                TabellaDiCamma::uscitaPc, TabellaDiCamma::uscitaF });
    // The grid has 361 rows of 5 columns: the swept value and the four chosen outputs.
    ASSERT_EQ(foglio.tabella->griglia()->celle().size(), 361);
    ASSERT_EQ(foglio.tabella->griglia()->celle().first().size(), 5);

    // numeroCalcoli counts every cam computation and calcoliDelGiro the whole-turn ones; both are
    // read before the edit to measure only its effect.
    const quint64 calcoliPrima = foglio.camma->numeroCalcoli();
    const int giriPrima = foglio.camma->calcoliDelGiro();
    FoglioLeggeECamma::scrivi(foglio.camma, 4, QStringLiteral("10.5"));
    // Recalculating the page's sets after the edit is what makes the table ask the cam again.
    foglio.pagina.ricalcolaInsiemi();
    const quint64 calcoli = foglio.camma->numeroCalcoli() - calcoliPrima;
    EXPECT_GE(calcoli, 361u) << "the table did not recompute";
    // At least one computation per row and at most 8 more, so no cell computes on its own.
    EXPECT_LE(calcoli, 361u + 8u) << "the cam computed more than once per row";
    // The edit costs exactly one whole-turn computation.
    EXPECT_EQ(foglio.camma->calcoliDelGiro() - giriPrima, 1);
    EXPECT_EQ(foglio.tabella->griglia()->motivoErrore(), QString());
}

} // namespace

namespace {

// The grid takes the page's scale like the text around it: zoomed to 200 % it is about twice
// as wide and tall, and back at 100 % as it was.
TEST_F(TabelleDeiValori, TheGridFollowsTheZoom)
{
    senoSuMezzoGiro();
    tabellaValori* tabella = nuovaTabella();
    ASSERT_EQ(tabella->aggiungiColonna(seno), QString());
    ciclo();
    // Grid size at 100 %, taken after ciclo laid it out.
    const QSize alCento(tabella->griglia()->larghezza(), tabella->griglia()->altezza());
    ASSERT_GT(alCento.width(), 0);

    applicaScala(&pagina, 200, 200);
    ciclo();
    const QSize alDoppio(tabella->griglia()->larghezza(), tabella->griglia()->altezza());
    // A tolerance of 0.25 accepts ratios from 1.75 to 2.25.
    EXPECT_NEAR(double(alDoppio.width()) / alCento.width(), 2.0, 0.25);
    EXPECT_NEAR(double(alDoppio.height()) / alCento.height(), 2.0, 0.25);

    applicaScala(&pagina, 100, 100);
    ciclo();
    // Back at 100 % the size must be exactly the first one, so zooming leaves nothing behind.
    EXPECT_EQ(QSize(tabella->griglia()->larghezza(), tabella->griglia()->altezza()), alCento);
}

} // namespace
