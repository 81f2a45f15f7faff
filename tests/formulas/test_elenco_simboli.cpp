#include "FoglioDiLavoro.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct ElencoDeiSimboli : ::testing::Test, FoglioDiLavoro {
    ElencoDeiSimboli()
    {
        // Italic names set flush left, a long description, a subscript on the last line.
        nuovaFormula(QStringLiteral("x"));
        formula* lunga = nuovaFormula(QStringLiteral("f"));
        lunga->setDescrizione(QStringLiteral("una descrizione più lunga del titolo dell'elenco"));
        nuovaFormula(QStringLiteral("y"), QStringLiteral("12"));
        insieme->ricostruisciDescrizioni();
    }

    // The set as painted, on white, without its outline.
    QImage dipinto()
    {
        QImage immagine(insieme->Width(), insieme->Height(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        insieme->Paint(canvas);
        return immagine;
    }
};

// The outline of a pointed panel runs along its outermost pixels: no letter of the list may
// reach the two pixels at any edge, whatever the zoom.
TEST_F(ElencoDeiSimboli, TheOutlineOfThePointedSetEnclosesEveryLine)
{
    for (int scala : { 100, 50, 200 }) {
        SCOPED_TRACE(scala);
        pagina.impostaScala(scala, scala);
        pagina.segnaTuttiModificati(daRidisegnare | daMisurare);
        ciclo();
        ASSERT_EQ(insieme->numeroFigli(), 4);
        const QImage immagine = dipinto();
        const int w = immagine.width();
        const int h = immagine.height();
        auto inchiostro = [&](int x, int y) { return qGray(immagine.pixel(x, y)) < 200; };
        int macchie = 0;
        for (int x = 0; x < w; ++x) {
            for (int y : { 0, 1, h - 2, h - 1 })
                macchie += inchiostro(x, y);
        }
        for (int y = 0; y < h; ++y) {
            for (int x : { 0, 1, w - 2, w - 1 })
                macchie += inchiostro(x, y);
        }
        EXPECT_EQ(macchie, 0);

        // The outline itself goes round the list.
        pagina.impostaOggettoPuntato(insieme);
        const QImage puntato = dipinto();
        EXPECT_LT(qGray(puntato.pixel(w / 2, 0)), 200);
        EXPECT_LT(qGray(puntato.pixel(w / 2, h - 1)), 200);
        EXPECT_LT(qGray(puntato.pixel(0, h / 2)), 200);
        EXPECT_LT(qGray(puntato.pixel(w - 1, h / 2)), 200);
        pagina.impostaOggettoPuntato(nullptr);
    }
}

} // namespace
