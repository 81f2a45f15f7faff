/*
 * Tests iniziDeiFogli, which takes the top and bottom of each panel or line and a sheet height and
 * answers where each printed sheet starts. A parameterized suite checks fixed cases at height 100.
 * One test shows that height 0 ends with one sheet, and a generated set of 300 overlapping lines
 * checks that sheets start in increasing order and no part of a line runs past its sheet.
 */
#include "model/PagineDiStampa.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>

namespace {

// One named case: the (top, bottom) pairs given and the sheet starts expected.
struct CasoFogli {
    const char* caso;
    QList<std::pair<int, int>> pannelli;
    QList<int> inizi;
};

// Lets gtest name a failing parameter by its case text instead of printing its bytes.
void PrintTo(const CasoFogli& c, std::ostream* os)
{
    *os << c.caso;
}

class IniziDeiFogli : public ::testing::TestWithParam<CasoFogli> { };

TEST_P(IniziDeiFogli, BreakBetweenPanelsAndCutOnlyWhatIsTallerThanASheet)
{
    const CasoFogli& c = GetParam();
    EXPECT_EQ(iniziDeiFogli(c.pannelli, 100), c.inizi) << c.caso;
}

// For example, a panel from 30 to 280 at height 100 gives sheets at 0, then at 30 where it begins,
// then cuts at 130 and 230 because it is taller than a sheet. A first line at 130 makes 130 the
// first start instead of 0.
INSTANTIATE_TEST_SUITE_P(Casi, IniziDeiFogli,
    ::testing::Values(
        CasoFogli { "empty page", {}, { 0 } },
        CasoFogli { "all on one sheet", { { 0, 40 }, { 40, 100 } }, { 0 } },
        CasoFogli { "a panel that does not fit starts the next sheet", { { 0, 60 }, { 60, 120 }, { 120, 150 } }, { 0, 60 } },
        CasoFogli { "three sheets", { { 0, 90 }, { 90, 180 }, { 180, 270 } }, { 0, 90, 180 } },
        CasoFogli { "a panel taller than a sheet is cut at the edge", { { 10, 20 }, { 30, 280 } }, { 0, 30, 130, 230 } },
        CasoFogli { "a tall panel at the top is cut from 0", { { 0, 250 }, { 250, 260 } }, { 0, 100, 200 } },
        CasoFogli { "order of the list does not matter", { { 60, 120 }, { 0, 60 } }, { 0, 60 } },
        CasoFogli { "lines of a tall set break between lines", { { 0, 30 }, { 30, 60 }, { 60, 90 }, { 90, 120 }, { 120, 150 } },
                    { 0, 90 } },
        CasoFogli { "a first line below the first sheet starts it", { { 130, 150 }, { 150, 230 } }, { 130 } },
        CasoFogli { "a stretch without lines is no sheet of its own", { { 0, 40 }, { 40, 60 }, { 370, 400 } }, { 0, 370 } },
        CasoFogli { "a line running across the next one's top is cut at the edge", { { 0, 95 }, { 50, 70 }, { 80, 110 } },
                    { 0, 100 } },
        CasoFogli { "lines side by side break together", { { 0, 60 }, { 0, 60 }, { 60, 120 }, { 60, 130 } }, { 0, 60 } }));

TEST(IniziDeiFogliSenzaAltezza, ASheetOfNoHeightGivesOneSheetInsteadOfLooping)
{
    EXPECT_EQ(iniziDeiFogli({ { 0, 500 } }, 0), QList<int> { 0 });
}

// Lines of every height, overlapping and with wide gaps between them: whatever part of a line
// falls on a sheet lies within the sheet's height, so nothing is drawn beyond the paper and
// nothing is lost; and sheets start in order.
TEST(IniziDeiFogliCopertura, EveryPartOfEveryLineLiesWithinItsSheet)
{
    constexpr int altezza = 100;
    QList<std::pair<int, int>> righe;
    for (int i = 0; i < 300; ++i) {
        // Tops spread over 0 to 2999, and those above 1500 are pushed 700 further down to leave a
        // wide gap.
        int alto = (i * 37) % 3000;
        if (alto > 1500)
            alto += 700;
        // Heights run from 5 to 244, so some lines are taller than a sheet and many overlap.
        righe.append({ alto, alto + 5 + (i * 53) % 240 });
    }
    const QList<int> inizi = iniziDeiFogli(righe, altezza);
    ASSERT_FALSE(inizi.isEmpty());
    for (qsizetype n = 1; n < inizi.size(); ++n)
        EXPECT_GT(inizi.at(n), inizi.at(n - 1));
    QStringList fuori;
    for (const auto& [alto, basso] : righe) {
        // A line starting above the first sheet would never be printed.
        if (alto < inizi.first())
            fuori << QStringLiteral("%1-%2 above the first sheet").arg(alto).arg(basso);
        for (qsizetype n = 0; n < inizi.size(); ++n) {
            // A sheet ends where the next one begins, and the last one has no end.
            const int fineFoglio = n + 1 < inizi.size() ? inizi.at(n + 1) : std::numeric_limits<int>::max();
            // For each sheet a line overlaps, the part from the sheet's start to the line's
            // bottom, cut at the sheet's end, must not exceed the height.
            if (alto < fineFoglio && basso > inizi.at(n) && std::min(basso, fineFoglio) - inizi.at(n) > altezza)
                fuori << QStringLiteral("%1-%2 beyond the sheet from %3").arg(alto).arg(basso).arg(inizi.at(n));
        }
    }
    EXPECT_TRUE(fuori.isEmpty()) << fuori.size() << " parts lost, first: " << fuori.value(0).toStdString();
}

} // namespace
