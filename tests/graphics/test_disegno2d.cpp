#include "FoglioDiLavoro.h"

#include "formulas/provaComp.h"
#include "graphics/Disegno2D.h"
#include "model/simbolo.h"
#include "stream/ScrittoreDocumento.h"
#include "values/ErroreCalcolo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

namespace {

// A formula that draws the same small picture as the sample compound (a segment from
// (0.01, 0.1) to (0.1, 0.01) and a circle of radius 0.1 about (0.01, 0.1)), or fails half-way.
class FormulaConSchema : public formula {
public:
    using formula::formula;
    bool fallisce = false;

    void caricaSchema(listaParametri*, cadOBJ* oggetto) override
    {
        auto* s = dynamic_cast<simbolo*>(oggetto);
        if (!s)
            return;
        s->svuota();
        s->aggiungiSegmento(QPointF(0.01, 0.1), QPointF(0.1, 0.01));
        if (fallisce)
            throw ErroreCalcolo(QStringLiteral("Invalid floating point operation"));
        s->aggiungiCerchio(QPointF(0.01, 0.1), 0.1);
    }
};

struct FoglioConDisegno : FoglioDiLavoro {
    Disegno2D* disegno = VeskPanel::creaFiglio<Disegno2D>(&pagina, &pagina, nullptr);

    FormulaConSchema* formulaConSchema()
    {
        auto* f = VeskPanel::creaFiglio<FormulaConSchema>(&pagina, &pagina, insieme);
        qobject_cast<TNome*>(f->nome())->impostaNome(QStringLiteral("s"), QString());
        return f;
    }

    static QPoint centroDi(const veskOBJ* o)
    {
        const Rettangolo& r = o->rettangolo();
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    // Drags sorgente over the drawing's name placeholder and drops it there.
    bool rilasciaSulSegnaposto(VeskPanel* sorgente)
    {
        ciclo();
        const QPoint punto = centroDi(disegno->segnaposto());
        const bool accettato = disegno->trascinaSopra(sorgente, punto);
        disegno->rilascia(sorgente, punto);
        return accettato;
    }

    QImage dipingi()
    {
        ciclo();
        QImage immagine(disegno->Width(), disegno->Height(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        disegno->Paint(canvas);
        return immagine;
    }

    static bool inchiostro(const QImage& immagine, int x, int y) { return qGray(immagine.pixel(x, y)) < 200; }
};

} // namespace

TEST(MappaDisegno, ExtentsGrowByTheScaledPointAndNeverShrink)
{
    MappaDisegno m;
    m.estendi(1, -2);
    EXPECT_DOUBLE_EQ(m.xmin, 1.1);
    EXPECT_DOUBLE_EQ(m.xmax, 1.1);
    EXPECT_DOUBLE_EQ(m.ymin, -2.2);
    EXPECT_DOUBLE_EQ(m.ymax, -2.2);
    m.estendi(0, 0);
    m.estendi(0.5, -1);
    EXPECT_DOUBLE_EQ(m.xmin, 0);
    EXPECT_DOUBLE_EQ(m.xmax, 1.1);
    EXPECT_DOUBLE_EQ(m.ymin, -2.2);
    EXPECT_DOUBLE_EQ(m.ymax, 0);
}

TEST(MappaDisegno, OneScaleForBothAxesCentredInTheFrame)
{
    struct Caso {
        const char* nome;
        double xmin, xmax, ymin, ymax;
        QPointF mondo1, mondo2;
        QPoint pixel1, pixel2;
    };
    const Caso casi[] = {
        // The middle half of the width decides the scale (160 px for 4 units); y is centred.
        { "wide", -2, 2, 1, 6, { -2, 1 }, { 2, 6 }, { 90, 245 }, { 250, 45 } },
        // The height decides: the lowest y on the bottom edge, the highest on the top.
        { "tall", -1, 1, 0, 10, { -1, 0 }, { 1, 10 }, { 145, 270 }, { 195, 20 } },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        MappaDisegno m;
        m.xmin = c.xmin;
        m.xmax = c.xmax;
        m.ymin = c.ymin;
        m.ymax = c.ymax;
        m.adatta(QRect(10, 20, 320, 250));
        EXPECT_EQ(m.mappa(c.mondo1.x(), c.mondo1.y()), c.pixel1);
        EXPECT_EQ(m.mappa(c.mondo2.x(), c.mondo2.y()), c.pixel2);
    }

    // A picture of no width still maps to finite pixels.
    MappaDisegno punto;
    punto.estendi(1, 1);
    punto.adatta(QRect(0, 0, 320, 250));
    EXPECT_EQ(punto.mappa(1.1, 1.1).y(), 250);
}

TEST(Disegno2D, SamplePictureExtents)
{
    FoglioConDisegno foglio;
    auto* campione = VeskPanel::creaFiglio<provaComp>(&foglio.pagina, &foglio.pagina, foglio.insieme);
    ASSERT_TRUE(foglio.rilasciaSulSegnaposto(campione));
    foglio.dipingi();
    const MappaDisegno& m = foglio.disegno->mappa();
    EXPECT_NEAR(m.xmin, -0.099, 1e-12);
    EXPECT_NEAR(m.xmax, 0.121, 1e-12);
    EXPECT_NEAR(m.ymin, 0, 1e-12);
    EXPECT_NEAR(m.ymax, 0.22, 1e-12);
    ASSERT_EQ(foglio.disegno->numeroSimboli(), 1);
    EXPECT_EQ(foglio.disegno->simboloN(0)->numeroPrimitive(), 2);
    // A compound has no symbol: its name line shows its title.
    auto* titolo = qobject_cast<Testo*>(foglio.disegno->figlio(1)->figlio(0));
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->s(), QStringLiteral("equazione composta"));
}

TEST(Disegno2D, WithoutSymbolsOnlyTheFrameIsPainted)
{
    FoglioConDisegno foglio;
    const QImage immagine = foglio.dipingi();
    const Rettangolo area = foglio.disegno->areaDisegno()->rettangolo();
    ASSERT_EQ(area.larghezza(), 320);
    ASSERT_EQ(area.altezza(), 250);
    // The frame runs one pixel inside the area on all four sides...
    for (int x = area.Left + 2; x < area.Right - 1; ++x) {
        ASSERT_TRUE(FoglioConDisegno::inchiostro(immagine, x, area.Top + 1)) << x;
        ASSERT_TRUE(FoglioConDisegno::inchiostro(immagine, x, area.Bottom - 1)) << x;
    }
    for (int y = area.Top + 2; y < area.Bottom - 1; ++y) {
        ASSERT_TRUE(FoglioConDisegno::inchiostro(immagine, area.Left + 1, y)) << y;
        ASSERT_TRUE(FoglioConDisegno::inchiostro(immagine, area.Right - 1, y)) << y;
    }
    // ...and nothing is drawn inside it.
    for (int y = area.Top + 2; y < area.Bottom - 1; ++y) {
        for (int x = area.Left + 2; x < area.Right - 1; ++x)
            ASSERT_FALSE(FoglioConDisegno::inchiostro(immagine, x, y)) << x << "," << y;
    }
}

TEST(Disegno2D, PictureIsDrawnWhereTheMappingPutsIt)
{
    FoglioConDisegno foglio;
    foglio.rilasciaSulSegnaposto(foglio.formulaConSchema());
    const QImage immagine = foglio.dipingi();
    immagine.save(QCoreApplication::applicationDirPath() + QStringLiteral("/disegno2d_campione.png"));
    const MappaDisegno& m = foglio.disegno->mappa();
    // The middle of the segment, and the circle's leftmost point.
    const QPoint mezzo = m.mappa(0.055, 0.055);
    EXPECT_TRUE(FoglioConDisegno::inchiostro(immagine, mezzo.x(), mezzo.y()));
    const QPoint sinistra = m.mappa(-0.09, 0.1);
    bool toccato = false;
    for (int dx = -1; dx <= 1; ++dx)
        toccato = toccato || FoglioConDisegno::inchiostro(immagine, sinistra.x() + dx, sinistra.y());
    EXPECT_TRUE(toccato);
    // Far from both pieces the frame stays blank.
    const QPoint vuoto = m.mappa(-0.08, 0.02);
    EXPECT_FALSE(FoglioConDisegno::inchiostro(immagine, vuoto.x(), vuoto.y()));
}

TEST(Disegno2D, DropLinksThePanelJoinsItsSetAndAddsOneSymbolEachTime)
{
    FoglioConDisegno foglio;
    FormulaConSchema* primo = foglio.formulaConSchema();
    formula* secondo = foglio.costante(QStringLiteral("k"), QStringLiteral("3"));
    ASSERT_EQ(foglio.disegno->gruppo(), nullptr);

    ASSERT_TRUE(foglio.rilasciaSulSegnaposto(primo));
    EXPECT_EQ(foglio.disegno->gruppo(), foglio.insieme);
    EXPECT_GE(foglio.insieme->indiceMembro(foglio.disegno), 0);
    ASSERT_EQ(foglio.disegno->numeroSimboli(), 1);
    EXPECT_EQ(foglio.disegno->simboloN(0)->pannello(), primo);
    ASSERT_NE(foglio.disegno->segnaposto(), nullptr);

    // A formula that draws nothing still gets its symbol, which stays empty.
    ASSERT_TRUE(foglio.rilasciaSulSegnaposto(secondo));
    ASSERT_EQ(foglio.disegno->numeroSimboli(), 2);
    EXPECT_EQ(foglio.disegno->simboloN(1)->pannello(), secondo);
    foglio.dipingi();
    EXPECT_EQ(foglio.disegno->simboloN(1)->numeroPrimitive(), 0);
    const int membri = foglio.insieme->numeroMembri();

    // Linked panels are precedents: an edit of one repaints the drawing.
    foglio.ciclo();
    EXPECT_TRUE(foglio.disegno->precedenti().contains(primo));
    EXPECT_EQ(foglio.insieme->numeroMembri(), membri);
}

TEST(Disegno2D, RefusedDropsChangeNothing)
{
    FoglioConDisegno foglio;
    FormulaConSchema* f = foglio.formulaConSchema();
    foglio.ciclo();
    // Not a formula or compound.
    EXPECT_FALSE(foglio.disegno->trascinaSopra(foglio.insieme, FoglioConDisegno::centroDi(foglio.disegno->segnaposto())));
    foglio.disegno->rilascia(foglio.insieme, FoglioConDisegno::centroDi(foglio.disegno->segnaposto()));
    // Inside the frame, not on a name.
    const QPoint inCornice = FoglioConDisegno::centroDi(foglio.disegno->areaDisegno());
    EXPECT_TRUE(foglio.disegno->trascinaSopra(f, inCornice));
    EXPECT_EQ(foglio.pagina.oggettoPuntato(), nullptr);
    foglio.disegno->rilascia(f, inCornice);
    EXPECT_EQ(foglio.disegno->numeroSimboli(), 0);
    EXPECT_EQ(foglio.disegno->gruppo(), nullptr);

    // A drawing made by its constructor alone has no name to drop on.
    Disegno2D nudo(&foglio.pagina);
    nudo.SetPadre(&foglio.pagina);
    foglio.ciclo();
    nudo.rilascia(f, QPoint(5, 5));
    nudo.rilascia(f, FoglioConDisegno::centroDi(nudo.areaDisegno()));
    EXPECT_EQ(nudo.numeroSimboli(), 0);
}

TEST(Disegno2D, AFailingPictureDoesNotStopThePaint)
{
    FoglioConDisegno foglio;
    FormulaConSchema* f = foglio.formulaConSchema();
    f->fallisce = true;
    foglio.rilasciaSulSegnaposto(f);
    EXPECT_NO_THROW(foglio.dipingi());
    EXPECT_EQ(foglio.disegno->simboloN(0)->numeroPrimitive(), 1);
}

TEST(Disegno2D, SavedDrawingReadsBackWithItsLinks)
{
    FoglioConDisegno foglio;
    formula* k = foglio.costante(QStringLiteral("k"), QStringLiteral("3"));
    foglio.rilasciaSulSegnaposto(k);
    foglio.ciclo();
    const QByteArray dati = scriviDocumento(&foglio.pagina);

    TPannelloEsterno pagina;
    caricaDocumento(dati, &pagina);
    auto* disegno = qobject_cast<Disegno2D*>(pagina.cercaComponente(foglio.disegno->Name()));
    ASSERT_NE(disegno, nullptr);
    ASSERT_NE(disegno->areaDisegno(), nullptr);
    // The frame is made by the drawing itself, never written: read back there is still one.
    EXPECT_EQ(disegno->figli().first(), disegno->areaDisegno());
    EXPECT_EQ(disegno->numeroFigli(), foglio.disegno->numeroFigli());
    ASSERT_EQ(disegno->numeroSimboli(), 1);
    EXPECT_EQ(disegno->simboloN(0)->pannello(), pagina.cercaComponente(k->Name()));
    ASSERT_NE(disegno->segnaposto(), nullptr);
    EXPECT_EQ(disegno->gruppo(), pagina.cercaComponente(foglio.insieme->Name()));
    // Written again it gives the same bytes: nothing was added on the way.
    EXPECT_EQ(scriviDocumento(&pagina), dati);
}

TEST(MappaDisegno, FillingTheFrameCentresThePictureWhereverItLies)
{
    // A picture far from the origin, wider than the frame's proportion, then a tall one: the
    // margin of 1.1 about the origin must not push either off centre.
    struct Caso {
        QRectF figura;
        bool limitaLaLarghezza;
    } casi[] = { { QRectF(5000, 7000, 200, 100), true }, { QRectF(-40, -300, 10, 600), false } };
    const QRect area(10, 20, 320, 250);
    for (const Caso& c : casi) {
        MappaDisegno m;
        m.riempiArea = true;
        m.estendi(c.figura.left(), c.figura.top());
        m.estendi(c.figura.right(), c.figura.bottom());
        m.adatta(area);
        const QPoint a = m.mappa(c.figura.left(), c.figura.top());
        const QPoint b = m.mappa(c.figura.right(), c.figura.bottom());
        EXPECT_NEAR((a.x() + b.x()) / 2.0, area.center().x() + 0.5, 1);
        EXPECT_NEAR((a.y() + b.y()) / 2.0, area.center().y() + 0.5, 1);
        // A twentieth of the frame each side on the axis that limits the scale.
        if (c.limitaLaLarghezza)
            EXPECT_NEAR(std::abs(b.x() - a.x()), 0.9 * area.width(), 1);
        else
            EXPECT_NEAR(std::abs(b.y() - a.y()), 0.9 * area.height(), 1);
        // One scale for both axes: circles stay round.
        EXPECT_DOUBLE_EQ(m.sx, -m.sy);
    }
}
