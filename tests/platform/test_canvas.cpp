/*
 * Tests Canvas, which either draws through a QPainter or only measures on a QImage, against the
 * pixels of rendered images and QFontMetrics. Helpers render a drawing onto a white sheet and find
 * the box of non-white pixels. The tests cover font sizes derived from a style and a vertical
 * scale, the pen and font bits a style sets, the mapping of Symbol-font text to the signs it
 * shows, text extents and their store across fonts, where text lands in its line box, and the
 * half-open boxes of lines, rectangles, ellipses and arcs.
 */
#include <cmath>
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// White, so any other pixel counts as ink.
QImage foglioBianco(int larghezza = 60, int altezza = 40)
{
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    return immagine;
}

QImage disegnato(const std::function<void(Canvas&)>& disegno, int larghezza = 60, int altezza = 40)
{
    QImage immagine = foglioBianco(larghezza, altezza);
    QPainter painter(&immagine);
    // Wrapping the painter makes the canvas draw into the image.
    Canvas canvas(&painter);
    disegno(canvas);
    return immagine;
}

bool inchiostro(const QImage& immagine, int x, int y)
{
    // Any pixel not pure white counts, antialiased grey included.
    return immagine.pixel(x, y) != qRgb(255, 255, 255);
}

// The smallest rectangle holding every painted pixel; empty when nothing was painted.
QRect areaInchiostro(const QImage& immagine)
{
    // Starts as a null rectangle, so a blank image gives an empty area and the first ink pixel
    // sets the box.
    QRect area;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (inchiostro(immagine, x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

const classeOBJ& stile(int indice)
{
    // Dereferences the table entry; indiceStile must name a style that exists.
    return *tabellaStili::voce(indice);
}

} // namespace

TEST(Canvas, FontSizeIsTheStyleSizeScaledWithTruncation)
{
    const struct {
        int indiceStile;
        int scalaY;
        int punti;
    } casi[] = {
        { 0, 100, 13 },
        { 0, 150, 19 }, // 19.5 truncated
        { 23, 50, 3 },
        { 28, 600, 60 }, // printing at 600 dots per inch
        { 23, 10, 1 }, // 0.6 points cannot be drawn: the smallest size stands in
    };
    QImage immagine = foglioBianco();
    Canvas canvas(&immagine);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.indiceStile);
        SCOPED_TRACE(c.scalaY);
        canvas.applicaStile(stile(c.indiceStile), c.scalaY);
        // Points are the style size times scalaY / 100, truncated: 13 at 150 gives 19.
        EXPECT_EQ(canvas.punti(), c.punti);
        // Pixel size is the points at 96 pixels per inch, rounded and never below 1: 19 points
        // gives lround(25.33) = 25, 60 points gives 80.
        EXPECT_EQ(canvas.font().pixelSize(), std::max(1, int(std::lround(c.punti * 96 / 72.0))));
    }
}

TEST(Canvas, ApplyingAStyleSetsPenFamilyAndStyleBits)
{
    QImage immagine = foglioBianco();
    QPainter painter(&immagine);
    Canvas canvas(&painter);
    // A pen width, colour and style set beforehand, all overridden by applicaStile below.
    canvas.impostaSpessorePenna(3);
    canvas.impostaColorePenna(Qt::red);
    canvas.impostaStilePenna(Qt::DashLine);

    // Style 26 resets the pen to width 1, black, solid, and sets the serif family, bold and
    // italic.
    canvas.applicaStile(stile(26), 100);
    EXPECT_EQ(canvas.penna().width(), 1);
    EXPECT_EQ(canvas.penna().color(), QColor(Qt::black));
    EXPECT_EQ(canvas.penna().style(), Qt::SolidLine);
    EXPECT_EQ(canvas.famiglia(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(canvas.font().bold());
    EXPECT_TRUE(canvas.font().italic());
    EXPECT_FALSE(canvas.font().underline());
    // What is drawn is what the canvas says it uses.
    EXPECT_EQ(painter.font(), canvas.font());
    EXPECT_EQ(painter.pen(), canvas.penna());

    // Style bits are replaced, not merged: bold goes, underline and strike-out come.
    canvas.impostaFont(QStringLiteral("Times New Roman"), 13, fontSottolineato | fontBarrato);
    EXPECT_FALSE(canvas.font().bold());
    EXPECT_TRUE(canvas.font().underline());
    EXPECT_TRUE(canvas.font().strikeOut());
}

TEST(Canvas, SymbolTextIsMappedToTheSignsItShows)
{
    const QString symbol = QStringLiteral("Symbol");
    const struct {
        QString testo;
        QString visibile;
    } casi[] = {
        { QStringLiteral("p"), QStringLiteral(u"π") },
        { QString(QChar(0xD6)), QStringLiteral(u"√") },
        { QStringLiteral("aW"), QStringLiteral(u"αΩ") },
        { QString(QChar(0xA3)) + QChar(0xB3) + QChar(0xB9), QStringLiteral(u"≤≥≠") },
        { QString(QChar(0xB4)) + QChar(0xB8) + QChar(0xD7), QStringLiteral(u"×÷⋅") },
        { QString(QChar(0xF2)) + QChar(0xE5) + QChar(0xA5), QStringLiteral(u"∫∑∞") },
        { QStringLiteral("2p(1)"), QStringLiteral(u"2π(1)") }, // digits and brackets stay
        { QStringLiteral(u"π"), QStringLiteral(u"π") }, // beyond the font's 256 positions
    };
    // Mapping applies only to the Symbol family; digits, brackets and characters already outside
    // the font's range pass through.
    for (const auto& c : casi)
        EXPECT_EQ(Canvas::testoVisibile(symbol, c.testo), c.visibile) << c.testo.toStdString();

    // The family name is matched regardless of case; another family leaves the text as given.
    EXPECT_EQ(Canvas::testoVisibile(QStringLiteral("symbol"), QStringLiteral("p")), QStringLiteral(u"π"));
    EXPECT_EQ(Canvas::testoVisibile(QStringLiteral("Times New Roman"), QStringLiteral("p")), QStringLiteral("p"));
}

TEST(Canvas, TheSymbolStyleReallyDrawsPi)
{
    const auto scrivi = [](int indiceStile, const QString& testo) {
        return disegnato([&](Canvas& c) {
            c.applicaStile(stile(indiceStile), 200);
            c.scriviTesto(5, 2, testo);
        });
    };
    // At scale 200, so a wrongly mapped glyph would change many pixels.
    const QImage pSymbol = scrivi(21, QStringLiteral("p"));
    EXPECT_FALSE(areaInchiostro(pSymbol).isEmpty());
    // Style 0 draws the plain letter, so the images differ; the same style drawing π gives the
    // identical image.
    EXPECT_NE(pSymbol, scrivi(0, QStringLiteral("p")));
    EXPECT_EQ(pSymbol, scrivi(0, QStringLiteral(u"π"))) << "the Symbol style draws in the serif family";
}

TEST(Canvas, MeasuringAgreesWithDrawingAndWithTheFontMetrics)
{
    QImage immagine = foglioBianco();
    const QString testo = QStringLiteral("pD") + QChar(0xD6);

    Canvas misura(&immagine);
    // Style 21 at scale 150 gives 19 points, the size of the serif font measured against below.
    misura.applicaStile(stile(21), 150);

    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPointSize(19);
    const QFontMetrics fm(serif, &immagine);
    // The width is that of the mapped signs, not of the stored characters; the height is the
    // font's line height.
    EXPECT_EQ(misura.estensioneTesto(testo), QSize(fm.horizontalAdvance(QStringLiteral(u"πΔ√")), fm.height()));
    EXPECT_EQ(misura.estensioneTesto(QString()), QSize(0, fm.height())) << "an empty text still has a line height";

    QPainter painter(&immagine);
    Canvas disegno(&painter);
    disegno.applicaStile(stile(21), 150);
    // A painting canvas and a measuring one agree on the same text and style.
    EXPECT_EQ(disegno.estensioneTesto(testo), misura.estensioneTesto(testo));
}

TEST(Canvas, KnownExtentsAreKeptApartByFont)
{
    // The extents measured once are kept for the whole program, under the font they were
    // measured in: a canvas going back and forth between fonts gets each font's own.
    struct Font {
        const char* famiglia;
        int punti;
        quint8 stile;
    };
    // Rows five and seven repeat rows one and two, so a value kept from an earlier font, if looked
    // up under the wrong key, would show after the other fonts.
    const Font fonts[] = {
        { "Times New Roman", 10, 0 },
        { "Times New Roman", 30, 0 },
        { "Times New Roman", 10, fontGrassetto },
        { "Arial", 10, 0 },
        { "Times New Roman", 10, 0 },
        { "Arial", 30, fontGrassetto | fontCorsivo },
        { "Times New Roman", 30, 0 },
    };
    // A short text and one longer than the store keeps inside an entry.
    const QString testi[] = { QStringLiteral("Wide WMW text"), QStringLiteral("Wide WMW text, and more") };
    QImage immagine = foglioBianco();
    Canvas canvas(&immagine);
    for (const Font& f : fonts) {
        canvas.impostaFont(QString::fromLatin1(f.famiglia), f.punti, f.stile);
        const QFontMetrics fm(canvas.font(), &immagine);
        for (const QString& testo : testi) {
            // Each extent must match the metrics of the font just set, whether or not it was
            // measured before.
            EXPECT_EQ(canvas.estensioneTesto(testo), QSize(fm.horizontalAdvance(testo), fm.height()))
                << f.famiglia << " " << f.punti << " style " << int(f.stile) << " " << qPrintable(testo);
        }
    }
}

TEST(Canvas, TextIsDrawnInsideTheLineBoxWhoseTopLeftIsGiven)
{
    // A capital starts below the line's top, a descender still ends inside the line.
    const QString testo = QStringLiteral("Hgy");
    const auto scriviIn = [&](int x, int y) {
        return disegnato([&](Canvas& c) { c.scriviTesto(x, y, testo); }, 80, 50);
    };
    QImage immagine = foglioBianco();
    Canvas misura(&immagine);
    // Line height of the default font, measured with the same text that is drawn.
    const int altezzaRiga = misura.estensioneTesto(testo).height();

    const QRect inchiostroA = areaInchiostro(scriviIn(3, 4));
    ASSERT_FALSE(inchiostroA.isEmpty());
    EXPECT_GE(inchiostroA.left(), 3);
    // The top is strictly below y, as a capital starts under the line's top.
    EXPECT_GT(inchiostroA.top(), 4);
    // The descenders still end inside the line box, one pixel above y plus its height.
    EXPECT_LE(inchiostroA.bottom(), 4 + altezzaRiga - 1);
    // Moving the start point by (7, 16) moves the ink by exactly that much.
    EXPECT_EQ(areaInchiostro(scriviIn(10, 20)), inchiostroA.translated(7, 16));
}

TEST(Canvas, LineToDrawsFromTheCurrentPositionAndLeavesOutItsEndPoint)
{
    QPoint fine;
    const QImage immagine = disegnato([&](Canvas& c) {
        c.muoviA(2, 3);
        c.lineaA(9, 3);
        c.lineaA(9, 8);
        // lineaA moves the current position to its end point.
        fine = c.posizione();
    });
    EXPECT_EQ(fine, QPoint(9, 8));
    for (int x = 2; x <= 9; ++x)
        EXPECT_TRUE(inchiostro(immagine, x, 3)) << x;
    // The end point itself is left out: the second line's ink stops at y 7.
    EXPECT_FALSE(inchiostro(immagine, 9, 8));
    EXPECT_EQ(areaInchiostro(immagine), QRect(QPoint(2, 3), QPoint(9, 7)));

    QImage foglio = foglioBianco();
    Canvas misura(&foglio);
    misura.muoviA(1, 1);
    misura.lineaA(4, 6);
    // Without a painter nothing is drawn, yet the position still moves.
    EXPECT_EQ(misura.posizione(), QPoint(4, 6)) << "a measuring canvas still follows the pen";
}

TEST(Canvas, RectangleAndEllipseStayInsideTheirHalfOpenBox)
{
    const QImage rettangolo = disegnato([](Canvas& c) { c.rettangolo(1, 2, 8, 7); });
    // Right and bottom are exclusive: a box to (8, 7) inks up to (7, 6).
    EXPECT_EQ(areaInchiostro(rettangolo), QRect(QPoint(1, 2), QPoint(7, 6)));
    EXPECT_FALSE(inchiostro(rettangolo, 4, 4)) << "outline only";

    const QImage ellisse = disegnato([](Canvas& c) { c.ellisse(10, 5, 31, 16); });
    // Same for the ellipse: 31 and 16 are exclusive, so ink ends at 30 and 15.
    EXPECT_EQ(areaInchiostro(ellisse), QRect(QPoint(10, 5), QPoint(30, 15)));
    EXPECT_FALSE(inchiostro(ellisse, 20, 10)) << "outline only";
}

TEST(Canvas, ArcRunsCounterClockwiseAndTheSameRayTwiceDrawsTheWholeEllipse)
{
    const QImage ellisse = disegnato([](Canvas& c) { c.ellisse(10, 5, 51, 26); });
    // Start and end rays are the same, so the arc goes all the way round.
    const QImage intero = disegnato([](Canvas& c) { c.arco(10, 5, 51, 26, 10, 10, 10, 10); });
    EXPECT_EQ(intero, ellisse);

    // Centre (30, 15): from the ray to the right round to the ray upwards.
    const QImage quarto = disegnato([](Canvas& c) { c.arco(10, 5, 51, 26, 60, 15, 30, 0); });
    const QRect area = areaInchiostro(quarto);
    ASSERT_FALSE(area.isEmpty());
    // Only the upper right quarter: ink right of the centre, above it, at least a radius wide and
    // high.
    EXPECT_GE(area.left(), 29);
    EXPECT_LE(area.bottom(), 16);
    EXPECT_GE(area.width(), 19);
    EXPECT_GE(area.height(), 9);

    // The ray through the box's corner meets the ellipse at its 45-degree point (44, 8),
    // not where a circle's 45-degree line would.
    const QImage finoAlVertice = disegnato([](Canvas& c) { c.arco(10, 5, 51, 26, 60, 15, 50, 5); });
    const QRect areaVertice = areaInchiostro(finoAlVertice);
    EXPECT_GE(areaVertice.left(), 43);
    EXPECT_GE(areaVertice.top(), 7);
    EXPECT_LE(areaVertice.top(), 9);

    // Rays swapped: the arc runs from the top round the left and bottom to the right.
    const QImage treQuarti = disegnato([](Canvas& c) { c.arco(10, 5, 51, 26, 30, 0, 60, 15); });
    EXPECT_TRUE(inchiostro(treQuarti, 10, 15)) << "leftmost point of the ellipse";
    EXPECT_TRUE(inchiostro(treQuarti, 30, 25)) << "lowest point of the ellipse";
    EXPECT_FALSE(inchiostro(treQuarti, 40, 6)) << "upper right belongs to the other arc";
}

TEST(Canvas, FontsKeepTheirPixelSizeOnAHighResolutionDevice)
{
    // The page scale, not the device, makes a printed page larger.
    QImage schermo = foglioBianco();
    QImage stampante = foglioBianco();
    stampante.setDotsPerMeterX(11811); // 300 dots per inch
    stampante.setDotsPerMeterY(11811);
    // Both measuring canvases use the default screen resolution for their fonts, whatever the
    // image's dots per metre.
    Canvas suSchermo(&schermo);
    Canvas suStampante(&stampante);
    suSchermo.applicaStile(*tabellaStili::voce(Stile::Oggetto), 100);
    suStampante.applicaStile(*tabellaStili::voce(Stile::Oggetto), 100);
    EXPECT_EQ(suStampante.estensioneTesto(QStringLiteral("Ab")), suSchermo.estensioneTesto(QStringLiteral("Ab")));
    // 13 points at 96 pixels per inch is lround(17.33) = 17.
    EXPECT_EQ(suStampante.font().pixelSize(), 17); // 13 points at 96 pixels per inch
    // A canvas made on an image has no painter; one made on a painter returns that painter.
    EXPECT_EQ(suStampante.painter(), nullptr);

    QPainter painter(&stampante);
    Canvas disegno(&painter);
    EXPECT_EQ(disegno.painter(), &painter);
}
