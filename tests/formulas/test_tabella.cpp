/*
 * Tests of the TveskTab table panel, run on the page and calculated set that the FoglioDiLavoro
 * fixture provides. Each test builds a table with nuovaTabella, adds columns whose type decides
 * the cell kind of each later row, then adds rows. Row 0 holds the column titles, data rows count
 * from 1, and columns count from 1. Layout tests run ciclo() before they read rectangles or draw,
 * then compare the cells' boxes with the grid that dopoPaint draws alone on a white image. Other
 * tests cover the table's value, dropping a formula on a cell, the object bar's commands and a
 * round trip through the document stream.
 */
#include "FoglioDiLavoro.h"
#include "TestiDelleFoglie.h"

#include "formulas/TveskTab.h"
#include "formulas/listaOBJInput.h"
#include "formulas/OBJInput.h"
#include "model/BarraComandi.h"
#include "model/DisegnoPagina.h"
#include "model/SegnaModifica.h"
#include "stream/ScrittoreDocumento.h"
#include "model/testoListBox.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Fixture that is both a gtest test and a worksheet, so each test reaches pagina, insieme and
// ciclo() directly and gets a fresh page per test.
struct Tabelle : ::testing::Test, FoglioDiLavoro {
    // Creates an empty table on the fixture's page, tied to the calculated set insieme; formula
    // cells added later join that set (see ANewRowAddsACellOfEachColumnsType).
    TveskTab* nuovaTabella() { return VeskPanel::creaFiglio<TveskTab>(&pagina, &pagina, insieme); }

    // Columns number, text and formula, with one row.
    TveskTab* tabellaMista()
    {
        TveskTab* t = nuovaTabella();
        t->aggiungiColonna(QStringLiteral("n"), 25, colonna::tb_numero);
        t->aggiungiColonna(QStringLiteral("nota"), 25, colonna::tb_Testo);
        t->aggiungiColonna(QStringLiteral("f"), 25, colonna::tb_formula);
        // One call to aggiungiRiga leaves two rows: the title row 0 and data row 1.
        t->aggiungiRiga();
        return t;
    }

    // Every kind of cell a document can hold, with a list of input lines as a motion law has.
    TveskTab* tabellaConOgniCella()
    {
        TveskTab* t = nuovaTabella();
        t->aggiungiColonna(QStringLiteral("n"), 25, colonna::tb_numero);
        t->aggiungiColonna(QStringLiteral("nota"), 25, colonna::tb_Testo);
        t->aggiungiColonna(QStringLiteral("f"), 25, colonna::tb_formula);
        t->aggiungiColonna(QStringLiteral("parametri"), 25, colonna::tb_oggettoTabella);
        // Two data rows, 1 and 2, so the list in row 1 and the number in row 2 change the layout
        // of different rows.
        t->aggiungiRiga();
        t->aggiungiRiga();
        // Column 4 is the tb_oggettoTabella column, whose cells are listaOBJInput; three input
        // lines make row 1 taller than a single-line cell.
        auto* lista = qobject_cast<listaOBJInput*>(t->cella(1, 4));
        for (const char* etichetta : { "C1 = ", "C2 = ", "C3 = " })
            lista->aggiungiInput(QString::fromLatin1(etichetta));
        // A text longer than the default "0.0" makes column 1 wider than its title.
        qobject_cast<numero*>(t->cella(2, 1))->setS(QStringLiteral("0.125"));
        return t;
    }

    // The grid alone, as the table draws it over its cells.
    static QImage griglia(TveskTab* t)
    {
        // The image has the table's own size, so pixel coordinates are the table's coordinates,
        // and the white fill makes every dark pixel a grid line.
        QImage immagine(t->Width(), t->Height(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        // Only dopoPaint runs, so no cell content reaches the image.
        t->dopoPaint(canvas);
        return immagine;
    }
};

// Gray below 128, the middle of 0..255, counts as a line; callers add the bool up as 0 or 1.
bool scuro(const QImage& immagine, int x, int y)
{
    return qGray(immagine.pixel(x, y)) < 128;
}

// What a cell draws, in the table's coordinates: a panel's whole rectangle, an object's box
// together with the boxes of everything inside it.
QRect contenutoCella(Componente* cella)
{
    // A panel cell already knows its placement in the table through Left, Top, Width and Height.
    if (auto* k = qobject_cast<Controllo*>(cella))
        return QRect(k->Left(), k->Top(), k->Width(), k->Height());
    auto* o = qobject_cast<veskOBJ*>(cella);
    // Neither a panel nor an object: the empty QRect adds nothing when united with |= by the
    // recursive call.
    if (!o)
        return QRect();
    QRect unione = o->rettangolo().comeQRect();
    // Recursion collects nested children too, such as the input lines inside a list cell, so the
    // whole drawn area is checked.
    for (Componente* figlio : o->figli())
        unione |= contenutoCella(figlio);
    return unione;
}

// The first column brings the title row, so the row count goes from 0 to 1 without any
// aggiungiRiga.
TEST_F(Tabelle, ASingleColumnWithoutRowsHasOnlyItsTitleRow)
{
    TveskTab* t = nuovaTabella();
    EXPECT_EQ(t->numeroRighe(), 0);
    colonna* c = t->aggiungiColonna(QStringLiteral("prova"), 50, colonna::tb_numero);
    // The style indices of the table, the column and its title cell are fixed expectations,
    // checked as bare numbers.
    EXPECT_EQ(t->indiceStile(), 15);
    EXPECT_EQ(c->indiceStile(), 16);
    EXPECT_EQ(c->cellaTitolo()->indiceStile(), 28);
    EXPECT_EQ(testiDelleFoglie(c), QStringList{ QStringLiteral("prova") });
    EXPECT_EQ(t->numeroRighe(), 1);
    EXPECT_EQ(t->numeroColonne(), 1);
    // With only the title row the value is still a two-dimensional array, but empty: titles are no
    // part of the value.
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
    // A new number cell starts at "0.0"; a new text cell starts with its column's title as text.
    EXPECT_EQ(n->s(), QStringLiteral("0.0"));
    auto* nota = qobject_cast<Testo*>(t->cella(1, 2));
    ASSERT_TRUE(nota);
    // The text column must not produce a number cell, even though the Testo cast succeeded.
    EXPECT_FALSE(qobject_cast<numero*>(nota));
    EXPECT_EQ(nota->s(), QStringLiteral("nota"));

    // The formula lives inside the column, is drawn in the table and is calculated with the set.
    auto* f = qobject_cast<formula*>(t->cella(1, 3));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->padre(), t->colonnaN(3));
    EXPECT_EQ(f->genitoreVisivo(), t);
    EXPECT_EQ(f->gruppo(), insieme);
    EXPECT_GE(insieme->indiceMembro(f), 0);
    // A new formula cell's mathematical object is a number holding "0.0".
    EXPECT_EQ(qobject_cast<numero*>(f->oggettoMat())->s(), QStringLiteral("0.0"));

    // A type changed afterwards only decides the cells of later rows.
    t->colonnaN(1)->setTipo(colonna::tb_Testo);
    // The row is added through the command path rather than aggiungiRiga, which must build cells
    // the same way.
    t->eseguiComando(TveskTab::comandoAggiungiRiga, nullptr);
    EXPECT_TRUE(qobject_cast<numero*>(t->cella(1, 1)));
    EXPECT_FALSE(qobject_cast<numero*>(t->cella(2, 1)));
    // The new text cell of column 1 takes that column's title "n" as its text.
    EXPECT_EQ(qobject_cast<Testo*>(t->cella(2, 1))->s(), QStringLiteral("n"));
    EXPECT_EQ(t->tipoColonna(1), colonna::tb_Testo);
    EXPECT_EQ(t->tipoColonna(3), colonna::tb_formula);
    // The table has three columns; the test expects column 4, past the last, to report tb_Testo.
    EXPECT_EQ(t->tipoColonna(4), colonna::tb_Testo);
}

TEST_F(Tabelle, TheValueHoldsTheCellsFromOneInBothDimensions)
{
    TveskTab* t = tabellaMista();
    qobject_cast<numero*>(t->cella(1, 1))->setS(QStringLiteral("2.5"));
    Valore v;
    t->valore(nullptr, v);
    ASSERT_TRUE(v.isArray());
    // One data row and three columns give bounds 1..1 and 1..3; the title row is left out of the
    // value.
    EXPECT_EQ(v.limiteInferiore(1), 1);
    EXPECT_EQ(v.limiteSuperiore(1), 1);
    EXPECT_EQ(v.limiteInferiore(2), 1);
    EXPECT_EQ(v.limiteSuperiore(2), 3);
    EXPECT_EQ(v.elemento(1, 1).comeReale(), 2.5);
    EXPECT_EQ(v.elemento(1, 2).testo(), QStringLiteral("nota"));
    // A formula cell whose formula has not been calculated gives an empty element.
    EXPECT_TRUE(v.elemento(1, 3).isVuoto());

    struct Caso {
        int riga, colonna;
        QString atteso;
    };
    // Row 2 does not exist (one data row), and columns 0 and 4 and row -1 lie outside the table,
    // so each gives <null>.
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
        // Starts at 7 so each case proves valoreCella writes its answer, <null> included, instead
        // of leaving the earlier value.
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
    // trovaCella gives back the row and column of a cell; here (2, 3).
    EXPECT_TRUE(t->trovaCella(t->cella(2, 3), r, c));
    EXPECT_EQ(QPoint(r, c), QPoint(2, 3));
    // The title cell is no data cell: the call fails and resets r and c to 0, 0 from the 2, 3 left
    // by the previous call.
    EXPECT_FALSE(t->trovaCella(t->cella(0, 2), r, c));
    EXPECT_EQ(QPoint(r, c), QPoint(0, 0));
    // The calculated set is no cell at all and fails the same way.
    EXPECT_FALSE(t->trovaCella(insieme, r, c));
    EXPECT_EQ(QPoint(r, c), QPoint(0, 0));
    // Row 3 is past the last data row and column 0 is before the first: both give nullptr.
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
    // Before a list is set, a drop-down cell has empty text.
    EXPECT_EQ(prima->s(), QString());

    // The list is shared through a shared_ptr to a const QStringList, so no cell can change it.
    auto leggi = std::make_shared<const QStringList>(QStringList{ QStringLiteral("cicloidale"), QStringLiteral("armonica") });
    t->impostaElencoColonna(1, leggi);
    // Columns 0 and 2 do not exist in a one-column table; the test expects these calls to leave
    // column 1's list as it was.
    t->impostaElencoColonna(0, nullptr);
    t->impostaElencoColonna(2, nullptr);
    // The cell holds the very pointer of the shared list, not a copy, and its text becomes the
    // list's first entry.
    EXPECT_EQ(prima->elenco(), leggi.get());
    EXPECT_EQ(prima->s(), QStringLiteral("cicloidale"));
    t->aggiungiRiga();
    auto* seconda = qobject_cast<testoListBox*>(t->cella(2, 1));
    ASSERT_TRUE(seconda);
    // A row added after the list is set gets the same shared list and the same first entry.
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
    // ciclo lays the table out, so rectangles read from here on reflect the wide number and the
    // list.
    ciclo();

    auto* stretto = qobject_cast<numero*>(t->cella(1, 1));
    // More than three title heights wide shows the number really widens column 1.
    EXPECT_GT(largo->larghezza(), 3 * qobject_cast<Testo*>(t->cella(0, 1))->altezza());
    // Each cell of column 1, title included, takes the width of the widest cell.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(qobject_cast<veskOBJ*>(t->cella(r, 1))->larghezza(), largo->larghezza()) << r;
    // The column is its widest cell with the same blank on either side.
    const int bordoSinistro = largo->rettangolo().Left - numeri->rettangolo().Left;
    EXPECT_GT(bordoSinistro, 0);
    EXPECT_EQ(numeri->rettangolo().Right - largo->rettangolo().Right, bordoSinistro);
    // A row is as tall as its tallest cell: the narrow number in row 1 takes the height of the
    // list beside it.
    EXPECT_EQ(stretto->altezza(), lista->altezza());
    EXPECT_GT(lista->altezza(), largo->altezza());
    // The table is the sum of its column widths and exactly as tall as each column.
    EXPECT_EQ(t->Width(), numeri->larghezza() + liste->larghezza());
    EXPECT_EQ(numeri->altezza(), t->Height());
    // Rows follow one another with the same blank between their cells as above the first and
    // below the last, twice the blank beside a cell.
    const int sopra = qobject_cast<veskOBJ*>(t->cella(0, 1))->rettangolo().Top;
    // E.g. with a side blank of 3 the title starts at y 3, each row starts 6 below the previous
    // row's bottom, and the table ends 3 below the last row.
    EXPECT_EQ(sopra, bordoSinistro);
    for (int r = 1; r < 3; ++r) {
        EXPECT_EQ(qobject_cast<veskOBJ*>(t->cella(r, 1))->rettangolo().Top - qobject_cast<veskOBJ*>(t->cella(r - 1, 1))->rettangolo().Bottom,
                  2 * sopra) << r;
    }
    EXPECT_EQ(t->Height(), largo->rettangolo().Bottom + sopra);
    // Cells of one row stand side by side, the line between the columns runs between them.
    EXPECT_EQ(stretto->rettangolo().Top, lista->rettangolo().Top);
    EXPECT_LT(stretto->rettangolo().Right, numeri->rettangolo().Right);
    EXPECT_LT(liste->rettangolo().Left, lista->rettangolo().Left);
    EXPECT_EQ(numeri->rettangolo().Right, liste->rettangolo().Left);
}

TEST_F(Tabelle, EveryCellStandsClearOfTheGridLinesAroundIt)
{
    TveskTab* t = tabellaConOgniCella();
    // Run at 100 and 200 so the clearance also holds when the page is scaled.
    for (int scala : { 100, 200 }) {
        pagina.impostaScala(scala, scala);
        // Every change is marked before ciclo so the table lays itself out again at the new scale.
        segnaModifica(t, tutteLeModifiche);
        ciclo();
        const QImage linee = griglia(t);
        for (int c = 1; c <= t->numeroColonne(); ++c) {
            for (int r = 0; r < t->numeroRighe(); ++r) {
                SCOPED_TRACE(testing::Message() << "scale " << scala << ", row " << r << ", column " << c);
                // One pixel around the cell stays clear as well: nothing touches a line.
                const QRect intorno = contenutoCella(t->cella(r, c)).adjusted(-1, -1, 1, 1);
                // The enlarged box must lie inside the image, or the pixel reads below would fall
                // outside it.
                ASSERT_TRUE(linee.rect().contains(intorno)) << "the table is " << t->Width() << " x " << t->Height();
                int sullaLinea = 0;
                // Counts the dark pixels in the box and its one-pixel ring; any dark pixel means a
                // line touches the cell.
                for (int y = intorno.top(); y <= intorno.bottom(); ++y)
                    for (int x = intorno.left(); x <= intorno.right(); ++x)
                        sullaLinea += scuro(linee, x, y);
                EXPECT_EQ(sullaLinea, 0);
            }
        }
    }
}

TEST_F(Tabelle, NoCellPaintsOverTheGrid)
{
    TveskTab* t = tabellaConOgniCella();
    ciclo();
    const QImage linee = griglia(t);
    // The page as drawn with its cells, to be compared against the grid drawn alone.
    const QImage foglio = immagineDellaPagina(&pagina);
    int coperti = 0;
    QPoint primo;
    for (int y = 0; y < linee.height(); ++y) {
        for (int x = 0; x < linee.width(); ++x) {
            // A grid pixel is covered when it is dark alone but light on the page; Left and Top
            // move table coordinates to page coordinates.
            if (scuro(linee, x, y) && !scuro(foglio, t->Left() + x, t->Top() + y)) {
                // coperti++ is 0 only on the first hit, so primo keeps the first covered pixel and
                // later hits leave it.
                primo = coperti++ ? primo : QPoint(x, y);
            }
        }
    }
    EXPECT_EQ(coperti, 0) << "first grid pixel painted over: " << primo.x() << ", " << primo.y();
}

TEST_F(Tabelle, TheGridRunsUnderEveryRowAndBetweenTheColumns)
{
    TveskTab* t = tabellaMista();
    t->aggiungiRiga();
    ciclo();
    // Four spare pixels on each axis let a line running past the frame show up in the image.
    QImage immagine(t->Width() + 4, t->Height() + 4, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    {
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        t->dopoPaint(canvas);
    }
    auto nero = [&](int x, int y) { return qGray(immagine.pixel(x, y)) < 128; };
    const Rettangolo primaColonna = t->colonnaN(1)->rettangolo();
    const Rettangolo titolo = qobject_cast<veskOBJ*>(t->cella(0, 1))->rettangolo();
    const Rettangolo riga1 = qobject_cast<veskOBJ*>(t->cella(1, 1))->rettangolo();
    const Rettangolo riga2 = qobject_cast<veskOBJ*>(t->cella(2, 1))->rettangolo();
    // The middle of the first column, far from the vertical lines, so only horizontal lines are
    // counted there.
    const int mezzoColonna = (primaColonna.Left + primaColonna.Right) / 2;
    auto lineaTra = [&](int sopra, int sotto) {
        int linee = 0;
        for (int y = sopra; y < sotto; ++y)
            linee += nero(mezzoColonna, y);
        return linee;
    };
    // The frame's top edge is at y 0.
    EXPECT_TRUE(nero(mezzoColonna, 0));
    // Exactly one dark pixel between two rows means one line of one pixel, and none crosses a
    // cell.
    EXPECT_EQ(lineaTra(titolo.Bottom, riga1.Top), 1);
    EXPECT_EQ(lineaTra(riga1.Bottom, riga2.Top), 1);
    EXPECT_EQ(lineaTra(riga1.Top, riga1.Bottom), 0);
    // The frame's left edge is at x 0 and the column line falls at the column's Right, with clear
    // space two pixels to its left.
    EXPECT_TRUE(nero(0, riga1.Top));
    EXPECT_TRUE(nero(primaColonna.Right, riga1.Top));
    EXPECT_FALSE(nero(primaColonna.Right - 2, riga1.Top));
    // The frame's right and bottom edges are its last pixels: no line runs past them.
    int fuori = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            fuori += nero(x, y) && (x > t->Width() - 2 || y > t->Height() - 2);
    EXPECT_EQ(fuori, 0);
    // The right and bottom edges themselves are drawn.
    EXPECT_TRUE(nero(t->Width() - 2, riga1.Top));
    EXPECT_TRUE(nero(mezzoColonna, t->Height() - 2));
}

TEST_F(Tabelle, TheObjectBarOffersTheTableCommands)
{
    TveskTab* t = tabellaMista();
    // Puts the table's commands into the page's object bar, whose codes are then read back in
    // order.
    t->inserisciComandi();
    QList<int> numeri;
    for (const RComando& c : pagina.barraOggetti().comandi())
        numeri << c.codice;
    EXPECT_EQ(numeri, (QList<int>{ 116, 117, 118, 119 }));
    // Running three of the commands leaves the count at two rows, the same as before.
    for (int comando : { 116, 118, 119 })
        t->eseguiComando(comando, nullptr);
    EXPECT_EQ(t->numeroRighe(), 2);
}

TEST_F(Tabelle, AFormulaDroppedOnACellBecomesAPrecedentOfTheTable)
{
    formula* a = costante(QStringLiteral("a"), QStringLiteral("4"));
    TveskTab* t = tabellaMista();
    ciclo();
    // The drop point is the centre of the number cell at row 1, column 1, taken after ciclo placed
    // it.
    veskOBJ* bersaglio = qobject_cast<veskOBJ*>(t->cella(1, 1));
    const QPoint centro((bersaglio->rettangolo().Left + bersaglio->rettangolo().Right) / 2,
                        (bersaglio->rettangolo().Top + bersaglio->rettangolo().Bottom) / 2);
    // A formula may be dragged onto a cell; the table itself may not be dragged onto itself.
    EXPECT_TRUE(t->trascinaSopra(a, centro));
    EXPECT_FALSE(t->trascinaSopra(t, centro));
    t->rilascia(a, centro);
    // The drop replaces the number cell with a name referring to a.
    ASSERT_TRUE(qobject_cast<nomeVar*>(t->cella(1, 1)));
    ciclo();
    EXPECT_TRUE(t->precedenti().contains(a));
    Valore v;
    t->valoreCella(1, 1, v, nullptr);
    EXPECT_EQ(v.comeReale(), 4.0);
    qobject_cast<numero*>(a->oggettoMat())->setS(QStringLiteral("6"));
    // Changing a's number marks the table for recalculation, and the next valoreCella reads 6
    // without a ciclo in between.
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
    // The bytes of the first write are the reference for both the reread and the second write.
    const QByteArray primo = scriviDocumento(&pagina);

    TPannelloEsterno letta;
    letta.setAllineaVerticale(true);
    caricaDocumento(primo, &letta);
    // Writing the loaded page must give the same bytes, so nothing is lost or added on load.
    EXPECT_EQ(scriviDocumento(&letta), primo);
    TveskTab* riletta = nullptr;
    for (Controllo* c : letta.controlli())
        riletta = riletta ? riletta : qobject_cast<TveskTab*>(c);
    ASSERT_TRUE(riletta);
    ASSERT_EQ(riletta->numeroColonne(), 4);
    // Four columns and three rows: the title row and the two data rows.
    ASSERT_EQ(riletta->numeroRighe(), 3);
    EXPECT_EQ(riletta->colonnaN(2)->titolo(), QStringLiteral("nota"));
    EXPECT_EQ(riletta->tipoColonna(3), colonna::tb_formula);
    // The text column's leaves are its title and its two cells, each "nota".
    EXPECT_EQ(testiDelleFoglie(riletta->colonnaN(2)), (QStringList{ "nota", "nota", "nota" }));
    auto* f = qobject_cast<formula*>(riletta->cella(2, 3));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->genitoreVisivo(), riletta);
    // Row 2's formula is the column's third child, after the title and row 1's cell, and is still
    // drawn in the table.
    EXPECT_EQ(riletta->colonnaN(3)->figli().indexOf(f), 2);
    // A 1x1 image only serves as a canvas so cicloPagina can lay out the loaded page before sizes
    // are compared.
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
