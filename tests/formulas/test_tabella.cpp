#include "FoglioDiLavoro.h"
#include "TestiDelleFoglie.h"

#include "formulas/TveskTab.h"
#include "formulas/listaOBJInput.h"
#include "formulas/OBJInput.h"
#include "model/BarraComandi.h"
#include "stream/ScrittoreDocumento.h"
#include "model/testoListBox.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Tabelle : ::testing::Test, FoglioDiLavoro {
    TveskTab* nuovaTabella() { return VeskPanel::creaFiglio<TveskTab>(&pagina, &pagina, insieme); }

    // Columns number, text and formula, with one row.
    TveskTab* tabellaMista()
    {
        TveskTab* t = nuovaTabella();
        t->aggiungiColonna(QStringLiteral("n"), 25, colonna::tb_numero);
        t->aggiungiColonna(QStringLiteral("nota"), 25, colonna::tb_Testo);
        t->aggiungiColonna(QStringLiteral("f"), 25, colonna::tb_formula);
        t->aggiungiRiga();
        return t;
    }
};

TEST_F(Tabelle, ASingleColumnWithoutRowsHasOnlyItsTitleRow)
{
    TveskTab* t = nuovaTabella();
    EXPECT_EQ(t->numeroRighe(), 0);
    colonna* c = t->aggiungiColonna(QStringLiteral("prova"), 50, colonna::tb_numero);
    EXPECT_EQ(t->indiceStile(), 15);
    EXPECT_EQ(c->indiceStile(), 16);
    EXPECT_EQ(c->cellaTitolo()->indiceStile(), 28);
    EXPECT_EQ(testiDelleFoglie(c), QStringList{ QStringLiteral("prova") });
    EXPECT_EQ(t->numeroRighe(), 1);
    EXPECT_EQ(t->numeroColonne(), 1);
    Valore v;
    t->valore(nullptr, v);
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.dimensioni(), 2);
    EXPECT_EQ(v.numeroElementi(), 0);
}

TEST_F(Tabelle, ANewRowAddsACellOfEachColumnsType)
{
    TveskTab* t = tabellaMista();
    ASSERT_EQ(t->numeroRighe(), 2);
    auto* n = qobject_cast<numero*>(t->cella(1, 1));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->s(), QStringLiteral("0.0"));
    auto* nota = qobject_cast<Testo*>(t->cella(1, 2));
    ASSERT_TRUE(nota);
    EXPECT_FALSE(qobject_cast<numero*>(nota));
    EXPECT_EQ(nota->s(), QStringLiteral("nota"));

    // The formula lives inside the column, is drawn in the table and is calculated with the set.
    auto* f = qobject_cast<formula*>(t->cella(1, 3));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->padre(), t->colonnaN(3));
    EXPECT_EQ(f->genitoreVisivo(), t);
    EXPECT_EQ(f->gruppo(), insieme);
    EXPECT_GE(insieme->indiceMembro(f), 0);
    EXPECT_EQ(qobject_cast<numero*>(f->oggettoMat())->s(), QStringLiteral("0.0"));

    // A type changed afterwards only decides the cells of later rows.
    t->colonnaN(1)->setTipo(colonna::tb_Testo);
    t->eseguiComando(TveskTab::comandoAggiungiRiga, nullptr);
    EXPECT_TRUE(qobject_cast<numero*>(t->cella(1, 1)));
    EXPECT_FALSE(qobject_cast<numero*>(t->cella(2, 1)));
    EXPECT_EQ(qobject_cast<Testo*>(t->cella(2, 1))->s(), QStringLiteral("n"));
    EXPECT_EQ(t->tipoColonna(1), colonna::tb_Testo);
    EXPECT_EQ(t->tipoColonna(3), colonna::tb_formula);
    EXPECT_EQ(t->tipoColonna(4), colonna::tb_Testo);
}

TEST_F(Tabelle, TheValueHoldsTheCellsFromOneInBothDimensions)
{
    TveskTab* t = tabellaMista();
    qobject_cast<numero*>(t->cella(1, 1))->setS(QStringLiteral("2.5"));
    Valore v;
    t->valore(nullptr, v);
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.limiteInferiore(1), 1);
    EXPECT_EQ(v.limiteSuperiore(1), 1);
    EXPECT_EQ(v.limiteInferiore(2), 1);
    EXPECT_EQ(v.limiteSuperiore(2), 3);
    EXPECT_EQ(v.elemento(1, 1).comeReale(), 2.5);
    EXPECT_EQ(v.elemento(1, 2).testo(), QStringLiteral("nota"));
    EXPECT_TRUE(v.elemento(1, 3).isVuoto());

    struct Caso {
        int riga, colonna;
        QString atteso;
    };
    const Caso casi[] = {
        { 1, 1, QStringLiteral("2.5") },
        { 1, 2, QStringLiteral("\"nota\"") },
        { 0, 2, QStringLiteral("\"nota\"") },  // the title row answers its title
        { 2, 1, QStringLiteral("<null>") },
        { 1, 0, QStringLiteral("<null>") },
        { 1, 4, QStringLiteral("<null>") },
        { -1, 1, QStringLiteral("<null>") },
    };
    for (const Caso& c : casi) {
        Valore cella(7);
        t->valoreCella(c.riga, c.colonna, cella, nullptr);
        EXPECT_EQ(cella.descrizione(), c.atteso) << c.riga << "," << c.colonna;
    }
}

TEST_F(Tabelle, CellsAreFoundByRowAndColumnButNeverInTheTitleRow)
{
    TveskTab* t = tabellaMista();
    t->aggiungiRiga();
    int r = -1, c = -1;
    EXPECT_TRUE(t->trovaCella(t->cella(2, 3), r, c));
    EXPECT_EQ(QPoint(r, c), QPoint(2, 3));
    EXPECT_FALSE(t->trovaCella(t->cella(0, 2), r, c));
    EXPECT_EQ(QPoint(r, c), QPoint(0, 0));
    EXPECT_FALSE(t->trovaCella(insieme, r, c));
    EXPECT_EQ(QPoint(r, c), QPoint(0, 0));
    EXPECT_EQ(t->cella(3, 1), nullptr);
    EXPECT_EQ(t->cella(1, 0), nullptr);
}

TEST_F(Tabelle, DropDownCellsShareTheirColumnsList)
{
    TveskTab* t = nuovaTabella();
    t->aggiungiColonna(QStringLiteral("legge"), 25, colonna::tb_txListBox);
    t->aggiungiRiga();
    auto* prima = qobject_cast<testoListBox*>(t->cella(1, 1));
    ASSERT_TRUE(prima);
    EXPECT_EQ(prima->s(), QString());

    auto leggi = std::make_shared<const QStringList>(QStringList{ QStringLiteral("cicloidale"), QStringLiteral("armonica") });
    t->impostaElencoColonna(1, leggi);
    t->impostaElencoColonna(0, nullptr);
    t->impostaElencoColonna(2, nullptr);
    EXPECT_EQ(prima->elenco(), leggi.get());
    EXPECT_EQ(prima->s(), QStringLiteral("cicloidale"));
    t->aggiungiRiga();
    auto* seconda = qobject_cast<testoListBox*>(t->cella(2, 1));
    ASSERT_TRUE(seconda);
    EXPECT_EQ(seconda->elenco(), leggi.get());
    EXPECT_EQ(seconda->s(), QStringLiteral("cicloidale"));
}

TEST_F(Tabelle, AWideCellWidensItsColumnAndATallCellHeightensItsRow)
{
    TveskTab* t = nuovaTabella();
    colonna* numeri = t->aggiungiColonna(QStringLiteral("n"), 25, colonna::tb_numero);
    colonna* liste = t->aggiungiColonna(QStringLiteral("parametri"), 25, colonna::tb_oggettoTabella);
    t->aggiungiRiga();
    t->aggiungiRiga();
    auto* lista = qobject_cast<listaOBJInput*>(t->cella(1, 2));
    ASSERT_TRUE(lista);
    lista->aggiungiInput(QStringLiteral("a = "));
    lista->aggiungiInput(QStringLiteral("b = "));
    auto* largo = qobject_cast<numero*>(t->cella(2, 1));
    largo->setS(QStringLiteral("123456789.25"));
    ciclo();

    auto* stretto = qobject_cast<numero*>(t->cella(1, 1));
    EXPECT_GT(largo->larghezza(), 3 * qobject_cast<Testo*>(t->cella(0, 1))->altezza());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(qobject_cast<veskOBJ*>(t->cella(r, 1))->larghezza(), largo->larghezza()) << r;
    EXPECT_EQ(numeri->larghezza(), largo->larghezza());
    EXPECT_EQ(stretto->altezza(), lista->altezza());
    EXPECT_GT(lista->altezza(), largo->altezza());
    EXPECT_EQ(t->Width(), numeri->larghezza() + liste->larghezza());
    EXPECT_EQ(numeri->altezza(), t->Height());
    int altezza = 0;
    for (Componente* cella : numeri->figli())
        altezza += qobject_cast<veskOBJ*>(cella)->altezza();
    EXPECT_EQ(t->Height(), altezza);
    // Cells of one row stand side by side.
    EXPECT_EQ(stretto->rettangolo().Top, lista->rettangolo().Top);
    EXPECT_EQ(stretto->rettangolo().Right, lista->rettangolo().Left);
}

TEST_F(Tabelle, TheGridRunsUnderEveryRowAndBetweenTheColumns)
{
    TveskTab* t = tabellaMista();
    t->aggiungiRiga();
    ciclo();
    QImage immagine(t->Width() + 4, t->Height() + 4, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    {
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        t->dopoPaint(canvas);
    }
    auto nero = [&](int x, int y) { return qGray(immagine.pixel(x, y)) < 128; };
    const Rettangolo primaColonna = t->colonnaN(1)->rettangolo();
    const int sottoTitolo = qobject_cast<veskOBJ*>(t->cella(0, 1))->altezza();
    const int sottoRiga1 = sottoTitolo + qobject_cast<veskOBJ*>(t->cella(1, 1))->altezza();
    const int mezzoColonna = (primaColonna.Left + primaColonna.Right) / 2;
    EXPECT_TRUE(nero(mezzoColonna, 0));
    EXPECT_TRUE(nero(mezzoColonna, sottoTitolo));
    EXPECT_TRUE(nero(mezzoColonna, sottoRiga1));
    EXPECT_FALSE(nero(mezzoColonna, sottoTitolo + 2));
    EXPECT_TRUE(nero(0, sottoTitolo + 2));
    EXPECT_TRUE(nero(primaColonna.Right, sottoTitolo + 2));
    EXPECT_FALSE(nero(primaColonna.Right - 2, sottoTitolo + 2));
}

TEST_F(Tabelle, TheObjectBarOffersTheTableCommands)
{
    TveskTab* t = tabellaMista();
    t->inserisciComandi();
    QList<int> numeri;
    for (const RComando& c : pagina.barraOggetti().comandi())
        numeri << c.codice;
    EXPECT_EQ(numeri, (QList<int>{ 116, 117, 118, 119 }));
    for (int comando : { 116, 118, 119 })
        t->eseguiComando(comando, nullptr);
    EXPECT_EQ(t->numeroRighe(), 2);
}

TEST_F(Tabelle, AFormulaDroppedOnACellBecomesAPrecedentOfTheTable)
{
    formula* a = costante(QStringLiteral("a"), QStringLiteral("4"));
    TveskTab* t = tabellaMista();
    ciclo();
    veskOBJ* bersaglio = qobject_cast<veskOBJ*>(t->cella(1, 1));
    const QPoint centro((bersaglio->rettangolo().Left + bersaglio->rettangolo().Right) / 2,
                        (bersaglio->rettangolo().Top + bersaglio->rettangolo().Bottom) / 2);
    EXPECT_TRUE(t->trascinaSopra(a, centro));
    EXPECT_FALSE(t->trascinaSopra(t, centro));
    t->rilascia(a, centro);
    ASSERT_TRUE(qobject_cast<nomeVar*>(t->cella(1, 1)));
    ciclo();
    EXPECT_TRUE(t->precedenti().contains(a));
    Valore v;
    t->valoreCella(1, 1, v, nullptr);
    EXPECT_EQ(v.comeReale(), 4.0);
    qobject_cast<numero*>(a->oggettoMat())->setS(QStringLiteral("6"));
    EXPECT_TRUE(t->haModifica(valoreDaRicalcolare));
    t->valoreCella(1, 1, v, nullptr);
    EXPECT_EQ(v.comeReale(), 6.0);
}

TEST_F(Tabelle, TablesRoundTripThroughTheDocumentStream)
{
    TveskTab* t = nuovaTabella();
    t->aggiungiColonna(QStringLiteral("n"), 25, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral("nota"), 25, colonna::tb_Testo);
    t->aggiungiColonna(QStringLiteral("f"), 25, colonna::tb_formula);
    t->aggiungiColonna(QStringLiteral("voci"), 25, colonna::tb_oggettoTabella);
    t->aggiungiRiga();
    t->aggiungiRiga();
    qobject_cast<listaOBJInput*>(t->cella(2, 4))->aggiungiInput(QStringLiteral("k = "));
    qobject_cast<numero*>(t->cella(2, 1))->setS(QStringLiteral("3.5"));
    ciclo();
    const QByteArray primo = scriviDocumento(&pagina);

    TPannelloEsterno letta;
    letta.setAllineaVerticale(true);
    caricaDocumento(primo, &letta);
    EXPECT_EQ(scriviDocumento(&letta), primo);
    TveskTab* riletta = nullptr;
    for (Controllo* c : letta.controlli())
        riletta = riletta ? riletta : qobject_cast<TveskTab*>(c);
    ASSERT_TRUE(riletta);
    ASSERT_EQ(riletta->numeroColonne(), 4);
    ASSERT_EQ(riletta->numeroRighe(), 3);
    EXPECT_EQ(riletta->colonnaN(2)->titolo(), QStringLiteral("nota"));
    EXPECT_EQ(riletta->tipoColonna(3), colonna::tb_formula);
    EXPECT_EQ(testiDelleFoglie(riletta->colonnaN(2)), (QStringList{ "nota", "nota", "nota" }));
    auto* f = qobject_cast<formula*>(riletta->cella(2, 3));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->genitoreVisivo(), riletta);
    EXPECT_EQ(riletta->colonnaN(3)->figli().indexOf(f), 2);
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    letta.cicloPagina(canvas);
    Valore v;
    riletta->valoreCella(2, 1, v, nullptr);
    EXPECT_EQ(v.comeReale(), 3.5);
    EXPECT_EQ(riletta->Width(), t->Width());
    EXPECT_EQ(riletta->Height(), t->Height());
}

} // namespace
