/*
 * Tests page layout. Foglia leaves report a size the test chooses, and each Blocco panel holds one
 * such leaf with a chosen style. cicloPagina lays out the whole page on a canvas backed by a 1×1
 * image. Single panels are measured with calcolaDimensioni and then placed with disponi. The tests
 * check positions, sizes, margins, scaling and the change flags that layout leaves behind.
 */
#include "model/Impaginazione.h"
#include "model/ScalaPagina.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A leaf whose measured size is chosen by the test.
class Foglia : public veskOBJ {
public:
    using veskOBJ::veskOBJ;
    QSize misurata;
    QSize misura(Canvas&) override { return misurata; }
};

// A panel of fixed size with no children, as a stand-in for any top-level panel.
class Blocco : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
};

struct Impaginazione : ::testing::Test {
    TPannelloEsterno pagina;
    QImage dispositivo { 1, 1, QImage::Format_RGB32 };
    Canvas canvas { &dispositivo };

    // Style 0 is used when the test names none.
    Foglia* foglia(Componente* padre, int w, int h, int stile = 0)
    {
        auto* f = veskOBJ::creaFiglio<Foglia>(&pagina, padre);
        f->misurata = QSize(w, h);
        f->SetStile(tabellaStili::voce(stile));
        return f;
    }
    // Takes height before width, the reverse of foglia's argument order.
    Blocco* blocco(int altezza, int larghezza, int stile)
    {
        auto* b = VeskPanel::creaFiglio<Blocco>(&pagina, &pagina, nullptr);
        b->SetStile(tabellaStili::voce(stile));
        foglia(b, larghezza, altezza);
        return b;
    }
};

TEST_F(Impaginazione, StackedPanelsTakeTheirTopsFromTheRunningHeight)
{
    pagina.setAllineaVerticale(true);
    Blocco* a = blocco(30, 100, 20);
    Blocco* b = blocco(40, 100, 20);
    Blocco* c = blocco(50, 100, 20);
    // Tops are the 10-pixel margin plus the running height: 10, 10+30=40 and 40+40=80. The
    // returned 130 is the last bottom, 80+50.
    EXPECT_EQ(pagina.cicloPagina(canvas), 130);
    EXPECT_EQ(a->Top(), 10);
    EXPECT_EQ(b->Top(), 40);
    EXPECT_EQ(c->Top(), 80);
    EXPECT_EQ(b->Height(), 40);
}

TEST_F(Impaginazione, HorizontalAlignmentOnTheSheetWidth)
{
    ASSERT_EQ(Canvas::pixelPerPollice(), 96);  // 190 mm at 96 pixels per inch is 718 pixels
    pagina.setAllineaVerticale(true);
    Blocco* centrato = blocco(10, 200, 24);   // style 24 centres
    Blocco* sinistra = blocco(10, 200, 20);   // style 20 aligns left
    pagina.cicloPagina(canvas);
    // Centring on the sheet gives (718 − 200) / 2 = 259, while left alignment keeps the 10-pixel
    // margin.
    EXPECT_EQ(centrato->Left(), 259);
    EXPECT_EQ(sinistra->Left(), 10);
}

// Thirty-nine zoom steps from 100 % reach 123,000 %, where the sheet's 190 mm in pixels no
// longer fitted an int; the page's sizes keep to the scale wherever it is set.
TEST_F(Impaginazione, SheetWidthAndMarginsHoldAtAnyScale)
{
    pagina.setAllineaVerticale(true);
    Blocco* centrato = blocco(10, 200, 24);
    pagina.cicloPagina(canvas);
    const int larghezzaA100 = pagina.larghezzaFoglio();
    for (int scala : { 1000, 123'000, 2'000'000, 20'000'000 }) {
        SCOPED_TRACE(scala);
        applicaScala(&pagina, scala, scala);
        pagina.cicloPagina(canvas);
        const int larghezza = pagina.larghezzaFoglio();
        // At scale s the width may drift from the proportional value by up to s/100. The top
        // margin and the extra extent beyond the width and the last bottom are s/10, which is 10
        // at 100.
        EXPECT_NEAR(larghezza, larghezzaA100 * (scala / 100.0), scala / 100.0);
        EXPECT_EQ(centrato->Top(), scala / 10) << "the top margin is a tenth of the scale";
        EXPECT_EQ(centrato->Left(), (larghezza - centrato->Width()) / 2);
        EXPECT_EQ(pagina.estensioneDisegno(), QSize(larghezza + scala / 10, centrato->geometria().bottom() + 1 + scala / 10));
    }
}

TEST_F(Impaginazione, SideBySidePanelsWhenAlignedHorizontally)
{
    // The page aligns horizontally unless told otherwise, so b starts where a ends: 10 + 100 =
    // 110. Both share the top margin.
    EXPECT_TRUE(pagina.allineaOrizzontale());
    Blocco* a = blocco(30, 100, 20);
    Blocco* b = blocco(40, 70, 20);
    pagina.cicloPagina(canvas);
    EXPECT_EQ(a->Left(), 10);
    EXPECT_EQ(b->Left(), 110);
    EXPECT_EQ(b->Top(), 10);
}

TEST_F(Impaginazione, ARowCentresItsChildrenVertically)
{
    auto* riga = VeskPanel::creaFiglio<Blocco>(&pagina, &pagina, nullptr);
    riga->SetStile(tabellaStili::voce(Stile::OrizzCentrPannello));
    Foglia* primo = foglia(riga, 10, 13);
    Foglia* alto = foglia(riga, 20, 20);
    Foglia* ultimo = foglia(riga, 30, 13);
    calcolaDimensioni(riga, canvas);
    disponi(riga);
    // The height is the tallest child's 20, and the width is the sum 10+20+30. Each 13-high leaf
    // is centred at (20−13)/2 = 3 after integer division.
    EXPECT_EQ(riga->Height(), 20);
    EXPECT_EQ(riga->Width(), 60);
    EXPECT_EQ(primo->rettangolo().Top, 3);
    EXPECT_EQ(alto->rettangolo().Top, 0);
    EXPECT_EQ(ultimo->rettangolo().Top, 3);
    EXPECT_EQ(ultimo->rettangolo().Left, 30);
}

TEST_F(Impaginazione, ASubscriptSitsOnTheBottomLineAndAColumnCentres)
{
    auto* colonna = VeskPanel::creaFiglio<Blocco>(&pagina, &pagina, nullptr);
    colonna->SetStile(tabellaStili::voce(Stile::Divisione));
    auto* riga = veskOBJ::creaFiglio<veskOBJ>(&pagina, colonna);
    riga->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    foglia(riga, 8, 16, 9);
    Foglia* indice = foglia(riga, 4, 8, 23);
    Foglia* sotto = foglia(colonna, 5, 10);
    calcolaDimensioni(colonna, canvas);
    disponi(colonna);
    // The subscript's bottom meets the row's bottom. The row is 16 high from the larger leaf,
    // which places the column's second child at top 16.
    EXPECT_EQ(indice->rettangolo().Bottom, riga->rettangolo().Bottom);
    EXPECT_EQ(sotto->rettangolo().Left, 3);  // (12 - 5) / 2
    EXPECT_EQ(sotto->rettangolo().Top, 16);
}

TEST_F(Impaginazione, AFixedWidthLeafKeepsItsWidth)
{
    auto* contenitore = VeskPanel::creaFiglio<Blocco>(&pagina, &pagina, nullptr);
    Foglia* cella = foglia(contenitore, 10, 12, 16);  // style 16 has a fixed width
    cella->impostaLarghezza(42);
    calcolaDimensioni(contenitore, canvas);
    // The fixed width 42 replaces the measured 10, while the height stays as measured.
    EXPECT_EQ(cella->larghezza(), 42);
    EXPECT_EQ(cella->altezza(), 12);
}

TEST_F(Impaginazione, MeasuringStopsOnceNothingChanges)
{
    pagina.setAllineaVerticale(true);
    Blocco* a = blocco(30, 100, 20);
    pagina.cicloPagina(canvas);
    EXPECT_FALSE(a->haModifica(daMisurare));
    // With every flag cleared by hand, a second cycle that finds the same size must not mark the
    // panel for redrawing.
    a->togliModifiche(tutteLeModifiche);
    pagina.cicloPagina(canvas);
    EXPECT_FALSE(a->haModifica(daRidisegnare));  // an unchanged size marks nothing again
}

} // namespace
