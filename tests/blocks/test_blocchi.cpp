#include "CurvaDelGrafico.h"
#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"
#include "TestiDelleFoglie.h"

#include "blocks/TFBlocchi.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "model/CodiciComando.h"
#include "operators/funzioneUnaria.h"
#include "stream/ScrittoreDocumento.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct Blocchi : ::testing::Test, GraficoDiProva {
    TFBlocchi* blocco = nullptr;

    void SetUp() override
    {
        insieme->eseguiComando(Comando::NuovoBloccoFunzioni, insieme);
        // The output line follows the block among the members.
        for (int i = 0; i < insieme->numeroMembri() && !blocco; ++i)
            blocco = qobject_cast<TFBlocchi*>(insieme->membro(i));
        ASSERT_TRUE(blocco);
        ciclo();
    }

    TTabInput* tab() const { return blocco->tab(); }
    formula* locale(int riga) const { return qobject_cast<formula*>(tab()->cella(riga, TFBlocchi::colonnaVariabile)); }
    numero* numeroIn(int riga, int colonna) const { return qobject_cast<numero*>(tab()->cella(riga, colonna)); }

    static QPoint centro(const veskOBJ* o)
    {
        const Rettangolo& r = o->rettangolo();
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    // Drags the row's local variable over the object and drops it there; whether the drag was accepted.
    bool trascina(int riga, veskOBJ* bersaglio)
    {
        ciclo();
        const QPoint punto = centro(bersaglio);
        const bool accettato = tab()->trascinaSopra(locale(riga), punto);
        tab()->rilascia(locale(riga), punto);
        pagina.impostaOggettoPuntato(nullptr);
        ciclo();
        return accettato;
    }

    // Row r: local variable t over [da, a], function t², applying on [xmin, xmax].
    void riga(int r, const QString& da, const QString& a, const QString& xmin, const QString& xmax)
    {
        while (tab()->numeroRighe() <= r)
            tab()->eseguiComando(Comando::AggiungiRiga, tab());
        ciclo();
        formula* t = locale(r);
        if (t->tipo() != formula::tf_variabileRealeAccessoria)
            t->eseguiComando(formula::comandoVariabileReale, t);
        auto* intervallo = qobject_cast<dominio*>(t->oggettoMat());
        ASSERT_TRUE(intervallo);
        qobject_cast<numero*>(intervallo->estremoInferiore())->setS(da);
        qobject_cast<numero*>(intervallo->estremoSuperiore())->setS(a);
        numeroIn(r, TFBlocchi::colonnaXMin)->setS(xmin);
        numeroIn(r, TFBlocchi::colonnaXMax)->setS(xmax);
        tab()->eseguiComando(Comando::Quadrato, tab()->cella(r, TFBlocchi::colonnaFunzione));
        ciclo();
        ASSERT_TRUE(trascina(r, primoNumero(tab()->cella(r, TFBlocchi::colonnaFunzione))));
    }

    double y(const QString& x, TFBlocchi* b = nullptr)
    {
        b = b ? b : blocco;
        qobject_cast<numero*>(b->input(1)->espressione())->setS(x);
        ciclo();
        Valore v;
        b->valore(nullptr, v);
        return v.elemento(0).comeReale();
    }
};

TEST_F(Blocchi, TheSetsCommandMakesABlockOfOneRow)
{
    EXPECT_EQ(testiDelleFoglie(blocco->input(1)), (QStringList{ "variabile = ", "0.0" }));
    ASSERT_EQ(blocco->tab(), blocco->tabella(1));
    ASSERT_EQ(tab()->numeroColonne(), 4);
    const QString titoli[] = { "  variabili locali  ", "  funzioni  ", "  X min  ", "  X max  " };
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(tab()->colonnaN(c)->titolo(), titoli[c - 1]);
    EXPECT_EQ(tab()->numeroRighe(), 2);
    EXPECT_EQ(locale(1)->tipo(), formula::tf_variabileRealeAccessoria);
    ASSERT_EQ(blocco->numeroOutput(), 1);
    EXPECT_EQ(qobject_cast<TNome*>(blocco->output(0)->nome())->nome(), QStringLiteral("y"));
    EXPECT_EQ(blocco->output(0)->descrizione(), QStringLiteral("funzione"));
    // Children: header, input, table, output.
    EXPECT_EQ(blocco->figli().indexOf(tab()), 2);

    // A row added by the table's command gets the accessory kind at the next calculation.
    tab()->eseguiComando(Comando::AggiungiRiga, tab());
    ciclo();
    EXPECT_EQ(tab()->numeroRighe(), 3);
    EXPECT_EQ(locale(2)->tipo(), formula::tf_variabileRealeAccessoria);
}

TEST_F(Blocchi, RowsMapXOntoTheirLocalIntervalAndAddUp)
{
    riga(1, "0", "1", "0", "10");
    EXPECT_DOUBLE_EQ(y("5"), 0.25);
    EXPECT_DOUBLE_EQ(y("10"), 1.0);
    EXPECT_EQ(risultato(blocco->output(0)), QStringLiteral(" = 1"));
    EXPECT_DOUBLE_EQ(y("0"), 0.0);

    // Row 2: t over [1, 3] on X in [10, 20], overlapping nothing but the common end X = 10.
    // Row 3: t over [0, 2] on X in [5, 15], overlapping both.
    riga(2, "1", "3", "10", "20");
    riga(3, "0", "2", "5", "15");
    struct Caso { const char* x; double atteso; };
    const Caso casi[] = {
        { "2.5", 0.0625 },         // row 1 only
        { "7.5", 0.5625 + 0.25 },  // rows 1 and 3
        { "10", 1.0 + 1.0 + 1.0 }, // the common end: all three
        { "15", 4.0 + 4.0 },       // rows 2 and 3 at their ends
        { "20", 9.0 },
        { "21", 0.0 },             // outside every row
        { "-1", 0.0 },
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(y(QString::fromLatin1(c.x)), c.atteso) << "X = " << c.x;

    // A row of zero width contributes nothing, even at its only X.
    numeroIn(3, TFBlocchi::colonnaXMin)->setS(QStringLiteral("12"));
    numeroIn(3, TFBlocchi::colonnaXMax)->setS(QStringLiteral("12"));
    // Row 2 alone: t = 1 + 2 * 2 / 10.
    EXPECT_DOUBLE_EQ(y("12"), 1.4 * 1.4);
}

TEST_F(Blocchi, ALocalIntervalWithUnitsAddsItsFunctionsSiValue)
{
    // t over [0 mm, 1000 mm] on X in [0, 10]: at X = 5 t is 500 mm, t² is 0.25 m². The block's
    // output is a plain number, the sum of its rows in SI, as it was before intervals had units.
    riga(1, "0 mm", "1000 mm", "0", "10");
    EXPECT_DOUBLE_EQ(y("5"), 0.25);
    EXPECT_EQ(risultato(blocco->output(0)), QStringLiteral(" = 0.25"));
}

TEST_F(Blocchi, ARangeThatIsNoNumberShowsErr)
{
    riga(1, "0", "1", "0", "10");
    numeroIn(1, TFBlocchi::colonnaXMax)->setS(QStringLiteral("abc"));
    qobject_cast<numero*>(blocco->input(1)->espressione())->setS(QStringLiteral("5"));
    ciclo();
    EXPECT_EQ(risultato(blocco->output(0)), QStringLiteral(" = err"));
    numeroIn(1, TFBlocchi::colonnaXMax)->setS(QStringLiteral("10"));
    ciclo();
    EXPECT_EQ(risultato(blocco->output(0)), QStringLiteral(" = 0.25"));
}

TEST_F(Blocchi, ALocalVariableGoesOnlyToTheNumberOfItsOwnFunction)
{
    tab()->eseguiComando(Comando::AggiungiRiga, tab());
    ciclo();
    // Onto another row's function cell, onto its own X min, onto a non-number (the title).
    EXPECT_FALSE(trascina(1, numeroIn(2, TFBlocchi::colonnaFunzione)));
    EXPECT_FALSE(trascina(1, numeroIn(1, TFBlocchi::colonnaXMin)));
    EXPECT_FALSE(trascina(1, qobject_cast<veskOBJ*>(tab()->cella(0, TFBlocchi::colonnaFunzione))));
    // Nothing was replaced by those drops.
    EXPECT_TRUE(numeroIn(2, TFBlocchi::colonnaFunzione));
    EXPECT_TRUE(numeroIn(1, TFBlocchi::colonnaXMin));
    // An ordinary formula is refused as well, even on the right placeholder.
    formula* altra = costante(QStringLiteral("k"), QStringLiteral("2"));
    ciclo();
    EXPECT_FALSE(tab()->trascinaSopra(altra, centro(numeroIn(1, TFBlocchi::colonnaFunzione))));
    EXPECT_EQ(pagina.oggettoPuntato(), nullptr);

    // Its own function cell accepts, outlines the placeholder and becomes a reference.
    ciclo();
    const QPoint punto = centro(numeroIn(1, TFBlocchi::colonnaFunzione));
    EXPECT_TRUE(tab()->trascinaSopra(locale(1), punto));
    EXPECT_EQ(pagina.oggettoPuntato(), numeroIn(1, TFBlocchi::colonnaFunzione));
    tab()->rilascia(locale(1), punto);
    EXPECT_TRUE(qobject_cast<nomeVar*>(tab()->cella(1, TFBlocchi::colonnaFunzione)));
}

TEST_F(Blocchi, ABlockReadBackComputesTheSame)
{
    riga(1, "0", "1", "0", "10");
    riga(2, "1", "3", "10", "20");
    const double attesi[] = { y("5"), y("10"), y("15") };
    const QByteArray scritto = scriviDocumento(&pagina);

    TPannelloEsterno letta;
    letta.setAllineaVerticale(true);
    caricaDocumento(scritto, &letta);
    TFBlocchi* riletto = nullptr;
    for (Controllo* c : letta.controlli())
        riletto = riletto ? riletto : qobject_cast<TFBlocchi*>(c);
    ASSERT_TRUE(riletto);
    ASSERT_EQ(riletto->tab(), riletto->tabella(1));
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    const auto yLetto = [&](const char* x) {
        qobject_cast<numero*>(riletto->input(1)->espressione())->setS(QString::fromLatin1(x));
        letta.cicloPagina(canvas);
        Valore v;
        riletto->valore(nullptr, v);
        return v.elemento(0).comeReale();
    };
    EXPECT_DOUBLE_EQ(yLetto("5"), attesi[0]);
    EXPECT_DOUBLE_EQ(yLetto("10"), attesi[1]);
    EXPECT_DOUBLE_EQ(yLetto("15"), attesi[2]);
    EXPECT_DOUBLE_EQ(attesi[2], 4.0);
}

TEST_F(Blocchi, TheOutputIsAFunctionAGraphPlots)
{
    riga(1, "0", "1", "0", "10");
    formula* x = variabile(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("10"));
    ciclo();
    const QPoint punto = centro(qobject_cast<veskOBJ*>(blocco->input(1)->espressione()));
    ASSERT_TRUE(blocco->trascinaSopra(x, punto));
    blocco->rilascia(x, punto);
    pagina.impostaOggettoPuntato(nullptr);
    ciclo();
    EquazioneOutput* uscita = blocco->output(0);
    EXPECT_EQ(uscita->tipo(), formula::tf_funzioneControllata);

    grafico* g = nuovoGrafico();
    trascinaSulNome(g, uscita);
    EXPECT_EQ(g->diagramma()->rifFunzione(), uscita);
    DisegnoRegistrato registro;
    {
        QPainter painter(&registro);
        Canvas canvas(&painter);
        g->Paint(canvas);
    }
    const QList<QPolygon> tratti = CurvaDelGrafico(registro.tracce).tratti;
    ASSERT_EQ(tratti.size(), 1) << "one unbroken curve";
    const QPolygon& curva = tratti.first();
    ASSERT_GE(curva.size(), 11);
    // (x / 10)²: rising, a quarter of the way up at the middle.
    const int salita = curva.first().y() - curva.last().y();
    ASSERT_GT(salita, 0);
    const QPoint& mezzo = *std::min_element(curva.begin(), curva.end(), [&](const QPoint& a, const QPoint& b) {
        return std::abs(2 * a.x() - curva.first().x() - curva.last().x()) < std::abs(2 * b.x() - curva.first().x() - curva.last().x());
    });
    EXPECT_NEAR(curva.first().y() - mezzo.y(), salita / 4.0, 2.0);
}

} // namespace
