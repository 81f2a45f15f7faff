/*
 * Exercises the drawing of a cam mechanism. The fixture adds a Disegno2D to the page, runs one
 * cycle so the drawing has a layout, then drags the cam onto the centre of the drawing's
 * placeholder and drops it there. One test rewrites the law's first input to several angles and
 * checks where the roller sits against the cam profile. The other paints the drawing into an image
 * and measures where the ink falls inside the frame.
 */
#include "CammaDiProva.h"

#include "graphics/Disegno2D.h"
#include "model/simbolo.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

namespace {

struct CammaDisegnata : CammaDiProva {
    // Member initialisers run before the constructor body, so the drawing already exists when the
    // first cycle runs.
    Disegno2D* disegno = VeskPanel::creaFiglio<Disegno2D>(&pagina, &pagina, nullptr);

    CammaDisegnata()
    {
        // Until a cycle has laid out the drawing, the placeholder's rectangle cannot give a drop
        // point.
        ciclo();
        const Rettangolo& r = disegno->segnaposto()->rettangolo();
        const QPoint sulNome((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        // The drag passes over the point before the release, in the same order as a user's drop.
        disegno->trascinaSopra(camma, sulNome);
        disegno->rilascia(camma, sulNome);
    }

    QImage dipingi()
    {
        ciclo();
        QImage immagine(disegno->Width(), disegno->Height(), QImage::Format_RGB32);
        // White fill, so any pixel with a gray level under 200 counts as ink.
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        disegno->Paint(canvas);
        return immagine;
    }
};

} // namespace

TEST(SchemaCamma, TheRollerRestsOnTheProfileAtEveryAngleOfTheLaw)
{
    CammaDisegnata foglio;
    simbolo* s = foglio.disegno->simboloN(0);
    for (const char* angolo : { "0", "45", "150", "237", "330" }) {
        SCOPED_TRACE(angolo);
        CammaDiProva::scrivi(foglio.legge, 1, QString::fromLatin1(angolo));
        foglio.ciclo();
        listaParametri nessuno;
        foglio.camma->caricaSchema(&nessuno, s);
        // The schema holds three leading primitives, with the roller first, then one segment per
        // degree of the cam.
        ASSERT_EQ(s->numeroPrimitive(), 3 + 360);
        const auto* rullo = dynamic_cast<const Cerchio*>(s->primitiva(0));
        ASSERT_NE(rullo, nullptr);
        // No point of the cam inside the roller, and the point at the cam angle on it.
        double piuVicino = 1e300;
        // Starts at 3 to skip the leading primitives. If the smallest distance from a segment's
        // start to the roller centre equals the radius, no point is inside the roller and at least
        // one lies on it.
        for (int i = 3; i < s->numeroPrimitive(); ++i) {
            const auto* tratto = dynamic_cast<const Segmento*>(s->primitiva(i));
            ASSERT_NE(tratto, nullptr);
            piuVicino = std::min(piuVicino, std::hypot(tratto->x1 - rullo->cx, tratto->y1 - rullo->cy));
        }
        EXPECT_NEAR(piuVicino, rullo->r, 1e-6);
    }
}

TEST(SchemaCamma, TheMechanismIsCentredAndFillsItsFrame)
{
    CammaDisegnata foglio;
    const QImage immagine = foglio.dipingi();
    const Rettangolo area = foglio.disegno->areaDisegno()->rettangolo();
    // The ink inside the frame's border.
    QRect inchiostro;
    for (int y = area.Top + 3; y < area.Bottom - 2; ++y) {
        for (int x = area.Left + 3; x < area.Right - 2; ++x) {
            if (qGray(immagine.pixel(x, y)) < 200)
                inchiostro |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(inchiostro.isEmpty());
    const QPointF centroArea((area.Left + area.Right) / 2.0, (area.Top + area.Bottom) / 2.0);
    const QPointF centroInchiostro = QRectF(inchiostro).center();
    EXPECT_NEAR(centroInchiostro.x(), centroArea.x(), 3);
    EXPECT_NEAR(centroInchiostro.y(), centroArea.y(), 3);
    // The mechanism, wider than tall, spans nine tenths of the frame's width.
    EXPECT_GE(inchiostro.width(), 0.85 * area.larghezza()) << inchiostro.width() << " of " << area.larghezza();
}
