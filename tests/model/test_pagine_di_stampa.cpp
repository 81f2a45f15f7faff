#include "model/PagineDiStampa.h"

#include <gtest/gtest.h>

namespace {

struct CasoFogli {
    const char* caso;
    QList<std::pair<int, int>> pannelli;
    QList<int> inizi;
};

class IniziDeiFogli : public ::testing::TestWithParam<CasoFogli> { };

TEST_P(IniziDeiFogli, BreakBetweenPanelsAndCutOnlyWhatIsTallerThanASheet)
{
    const CasoFogli& c = GetParam();
    EXPECT_EQ(iniziDeiFogli(c.pannelli, 100), c.inizi) << c.caso;
}

INSTANTIATE_TEST_SUITE_P(Casi, IniziDeiFogli,
    ::testing::Values(
        CasoFogli { "empty page", {}, { 0 } },
        CasoFogli { "all on one sheet", { { 0, 40 }, { 40, 100 } }, { 0 } },
        CasoFogli { "a panel that does not fit starts the next sheet", { { 0, 60 }, { 60, 120 }, { 120, 150 } }, { 0, 60 } },
        CasoFogli { "three sheets", { { 0, 90 }, { 90, 180 }, { 180, 270 } }, { 0, 90, 180 } },
        CasoFogli { "a panel taller than a sheet is cut at the edge", { { 10, 20 }, { 30, 280 } }, { 0, 30, 130, 230 } },
        CasoFogli { "a tall panel at the top is cut from 0", { { 0, 250 }, { 250, 260 } }, { 0, 100, 200 } },
        CasoFogli { "order of the list does not matter", { { 60, 120 }, { 0, 60 } }, { 0, 60 } }));

TEST(IniziDeiFogliSenzaAltezza, ASheetOfNoHeightGivesOneSheetInsteadOfLooping)
{
    EXPECT_EQ(iniziDeiFogli({ { 0, 500 } }, 0), QList<int> { 0 });
}

} // namespace
