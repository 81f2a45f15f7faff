#include "EspressioniDiProva.h"

#include "operators/funzioneUnaria.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>

namespace {

struct Disegno : PaginaConEspressione {
    QImage dipingi()
    {
        QImage misura(10, 10, QImage::Format_RGB32);
        Canvas canvasMisura(&misura);
        pagina.cicloPagina(canvasMisura);
        QImage immagine(pannello->Width(), pannello->Height(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        pannello->Paint(canvas);
        return immagine;
    }
    // Any visible ink, anti-aliased edges included.
    static bool inchiostro(const QImage& immagine, int x, int y) { return qGray(immagine.pixel(x, y)) < 200; }
    static bool nero(const QImage& immagine, int x, int y) { return qGray(immagine.pixel(x, y)) < 100; }
    // Every pixel of the row y from sinistra to destra - 1 is inked, the two beside are not.
    static ::testing::AssertionResult lineaOrizzontale(const QImage& immagine, int y, int sinistra, int destra)
    {
        for (int x = sinistra; x < destra; ++x) {
            if (!nero(immagine, x, y))
                return ::testing::AssertionFailure() << "no ink at " << x << "," << y;
        }
        if (nero(immagine, sinistra - 1, y) || nero(immagine, destra, y))
            return ::testing::AssertionFailure() << "the line at y " << y << " runs past " << sinistra << ".." << destra;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Disegno, FractionBarSpansTheWiderOperandBetweenThem)
{
    auto* frazione = qobject_cast<operazioneBase*>(comando(115, espressione()));
    comando(109, frazione->operandoSinistro());
    QStringList numeri { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    assegnaNumeri(frazione, numeri);
    // Room on both sides, so ink past the bar's ends would show.
    Testo::creaTesto(&pagina, QStringLiteral("            "), pannello);
    const QImage immagine = dipingi();

    const Rettangolo sopra = frazione->operandoSinistro()->rettangolo();
    const Rettangolo spazio = frazione->testoOperatore()->rettangolo();
    const Rettangolo sotto = frazione->operandoDestro()->rettangolo();
    ASSERT_GT(sopra.larghezza(), sotto.larghezza());
    ASSERT_LE(sopra.Bottom, spazio.Top);
    ASSERT_LE(spazio.Bottom, sotto.Top);
    const int y = spazio.Top + spazio.altezza() / 2;
    EXPECT_TRUE(lineaOrizzontale(immagine, y, sopra.Left, sopra.Right));
    // Only one bar: the rows just below the numerator and above the denominator stay blank.
    EXPECT_FALSE(inchiostro(immagine, sotto.Left + 1, sopra.Bottom));
    EXPECT_FALSE(inchiostro(immagine, sotto.Left + 1, sotto.Top - 1));
}

TEST_F(Disegno, RadicalBarRunsAlongTheTopOfTheRadicandAndJoinsTheSign)
{
    // (sqrt x)^2 beside sqrt of a fraction, whose bar stands far above the sign's glyph.
    auto* quadrato = qobject_cast<funzioneUnaria*>(comando(148, espressione()));
    auto* radice = qobject_cast<funzioneUnaria*>(comando(150, quadrato->operando()));
    auto* alta = qobject_cast<funzioneUnaria*>(comando(150, numero::creaNumero(&pagina, pannello)));
    comando(115, alta->operando());
    Testo::creaTesto(&pagina, QStringLiteral("                    "), pannello);
    const QImage immagine = dipingi();
    for (funzioneUnaria* f : { radice, alta }) {
        const Rettangolo radicando = f->operando()->rettangolo();
        const Rettangolo segno = f->testoSegno()->rettangolo();
        EXPECT_TRUE(lineaOrizzontale(immagine, radicando.Top, radicando.Left, radicando.Right));
        // No gap between the bar and the sign's strokes in the middle of its line.
        for (int y = radicando.Top; y <= segno.Top + segno.altezza() / 2; ++y) {
            bool riga = false;
            for (int x = segno.Left; x <= radicando.Left && !riga; ++x)
                riga = inchiostro(immagine, x, y);
            EXPECT_TRUE(riga) << "gap at row " << y;
        }
    }
}

} // namespace
