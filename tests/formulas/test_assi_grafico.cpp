#include "formulas/AssiGrafico.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Ranges whose first round step for the spacing the numbers ask lands just past both ends, so
// that only the tick on zero would be left: the velocity of a law, a range a little wider than
// a step on each side.
TEST(AssiGrafico, EveryAxisOfAPlotOfDefaultSizeShowsAtLeastTwoNumbers)
{
    struct Caso {
        const char* nome;
        double ymin, ymax;
    };
    const Caso casi[] = {
        { "velocity of a law", -175, 160 },
        { "symmetric", -120, 120 },
        { "positive only", 0.3, 0.9 },
        { "large", -4808.44, 4808.44 },
        { "flat across one step", 9.6, 10.4 },
    };
    QImage immagine(400, 200, QImage::Format_RGB32);
    Canvas canvas(&immagine);
    const Rettangolo box { 0, 0, 300, 150 };
    for (const Caso& c : casi) {
        const AssiGrafico assi(canvas, box, RiquadroCampioni { 0, 360, c.ymin, c.ymax }, 100);
        ASSERT_TRUE(assi.conNumeri()) << c.nome;
        const QList<AssiGrafico::Tacca>& y = assi.taccheY();
        EXPECT_GE(y.size(), 2) << c.nome;
        // Numbers one above the other never overlap.
        const int riga = canvas.estensioneTesto(QStringLiteral("0")).height();
        for (qsizetype i = 1; i < y.size(); ++i)
            EXPECT_GE(std::abs(y.at(i).pixel - y.at(i - 1).pixel), riga) << c.nome << " " << y.at(i).testo.toStdString();
        EXPECT_GE(assi.taccheX().size(), 2) << c.nome;
    }
}

} // namespace
