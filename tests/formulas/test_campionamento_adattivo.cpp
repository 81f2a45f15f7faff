/*
 * Tests adaptive sampling of a one-variable function and the rounding of axis ticks. valutatore
 * wraps a test function into the callback that campionaAdattivo calls, and it counts those calls,
 * so each test can compare the returned samples with both the function and the number of
 * evaluations. scartoMassimoPixel measures, in pixels, how far the sample polyline strays from the
 * function. The tick tests run passoTondo, tacche and testoTacca in that order on a table of
 * ranges.
 */
#include "formulas/CampionamentoAdattivo.h"
#include "formulas/TaccheAssi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Funzione = std::function<std::optional<double>(double)>;

// Shared by reference with the callback from valutatore, so it must outlive every call of that
// callback; each call adds one.
struct Conteggio {
    int valutazioni = 0;
};

ValutaCampione valutatore(const Funzione& f, Conteggio& conteggio)
{
    // The callback captures f and the counter by reference, so both must outlive the
    // campionaAdattivo call it is passed to. The locals of each test do.
    return [&f, &conteggio](double inferiore, double superiore) {
        ++conteggio.valutazioni;
        // The sample lies at the midpoint of the bounds it is given: bounds 0.2 and 0.4 give x =
        // 0.3, and equal bounds give that very abscissa.
        const double x = (inferiore + superiore) / 2;
        const std::optional<double> y = f(x);
        // Where the function has no value the sample still exists at the same x, but with y 0 and
        // marked as not drawn.
        return y ? CampioneGrafico { x, *y, true } : CampioneGrafico { x, 0, false };
    };
}

// The largest distance, in pixels of a box of the request's size, between the polyline of
// the samples and the function at many abscissae, the function's own range setting the
// scale. Jumps are left out: an interval narrower than a pixel that holds one.
double scartoMassimoPixel(const RichiestaCampionamento& r, const Funzione& f, const QList<CampioneGrafico>& punti)
{
    constexpr int prove = 20000;
    // First pass: finds the function's own range over 20001 evenly spaced abscissae, skipping
    // undefined points.
    double ymin = INFINITY, ymax = -INFINITY;
    for (int i = 0; i <= prove; ++i) {
        if (const auto y = f(r.xmin + (r.xmax - r.xmin) * i / prove)) {
            ymin = std::min(ymin, *y);
            ymax = std::max(ymax, *y);
        }
    }
    // Pixels per unit, with the span widened by a tenth: a width of 1100 pixels over [0, 1] gives
    // sx = 1000.
    const double sx = r.larghezzaPixel / ((r.xmax - r.xmin) * 1.1);
    // The 1e-5 floor keeps a constant function from dividing by zero.
    const double sy = r.altezzaPixel / (std::max(ymax - ymin, 1e-5) * 1.1);
    double peggiore = 0;
    qsizetype j = 0;
    for (int i = 0; i <= prove; ++i) {
        const double x = r.xmin + (r.xmax - r.xmin) * i / prove;
        // Moves j so that samples j and j + 1 bracket x. Stopping at size - 2 keeps j + 1 a valid
        // index even past the last sample.
        while (j + 2 < punti.size() && punti.at(j + 1).x < x)
            ++j;
        const CampioneGrafico& a = punti.at(j);
        const CampioneGrafico& b = punti.at(j + 1);
        const auto y = f(x);
        // Skips abscissae where the function or either end of the segment is undefined. It also
        // skips segments narrower than a pixel, which is how a jump is left out.
        if (!y || !a.disegnato || !b.disegnato || (b.x - a.x) * sx < 1)
            continue;
        // The polyline's height at x, by linear interpolation between a and b.
        const double corda = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        peggiore = std::max(peggiore, std::abs(*y - corda) * sy);
    }
    return peggiore;
}

struct CasoCurva {
    const char* nome;
    Funzione f;
    double xmin, xmax;
};

TEST(CampionamentoAdattivo, ThePolylineLiesWithinHalfAPixelOfTheFunction)
{
    const CasoCurva casi[] = {
        { "sin over ten periods", [](double x) { return std::sin(x); }, 0, 20 * std::numbers::pi },
        { "a parabola", [](double x) { return x * x; }, -1, 1 },
        { "a square root, steep at 0", [](double x) { return std::sqrt(x); }, 0, 1 },
        { "a narrow bump", [](double x) { return std::exp(-x * x * 400); }, -1, 1 },
        { "a step", [](double x) { return x < 0.3 ? 0.0 : 1.0; }, 0, 1 },
    };
    for (const CasoCurva& c : casi) {
        RichiestaCampionamento r;
        r.xmin = c.xmin;
        r.xmax = c.xmax;
        Conteggio conteggio;
        const QList<CampioneGrafico> punti = campionaAdattivo(r, valutatore(c.f, conteggio));
        ASSERT_GE(punti.size(), 11) << c.nome;
        EXPECT_DOUBLE_EQ(punti.first().x, c.xmin) << c.nome;
        EXPECT_DOUBLE_EQ(punti.last().x, c.xmax) << c.nome;
        // With <= as the comparator a repeated abscissa also fails the check, so the samples must
        // rise strictly.
        EXPECT_TRUE(std::is_sorted(punti.begin(), punti.end(),
                                   [](const auto& a, const auto& b) { return a.x <= b.x; })) << c.nome;
        // Every evaluation must become exactly one sample, with none discarded or repeated.
        EXPECT_EQ(conteggio.valutazioni, punti.size()) << c.nome << ": one evaluation per sample";
        EXPECT_LE(scartoMassimoPixel(r, c.f, punti), 0.5) << c.nome;
    }
}

TEST(CampionamentoAdattivo, TheExtremesDrawnAreTheFunctionsOwn)
{
    // A peak far from any grid point: at 0.3037, 1.2345 high.
    const Funzione picco = [](double x) { return 1.2345 - 3 * (x - 0.3037) * (x - 0.3037); };
    RichiestaCampionamento r;
    r.xmin = 0;
    r.xmax = 1;
    Conteggio conteggio;
    const QList<CampioneGrafico> punti = campionaAdattivo(r, valutatore(picco, conteggio));
    const auto alto = std::max_element(punti.begin(), punti.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    // The tolerances differ because the peak is flat: an x error of 2e-3 moves y by only 3 ×
    // (2e-3)² = 1.2e-5, close to the 1.2345e-5 allowed on y.
    EXPECT_NEAR(alto->y, 1.2345, 1.2345 * 1e-5);
    EXPECT_NEAR(alto->x, 0.3037, 2e-3);
}

TEST(CampionamentoAdattivo, TheLeastGridAndTheCornersAreAmongTheSamples)
{
    RichiestaCampionamento r;
    r.xmin = 0;
    r.xmax = 1;
    // With 20 least points over [0, 1] the grid is i / 19 for i from 0 to 19, both ends included,
    // as the loop below checks.
    r.puntiMinimi = 20;
    // Of these forced abscissae only 0.123456 lies in [0, 1]; -5 and 7 must not appear among the
    // samples.
    r.ascisseObbligate = { 0.123456, -5, 7 };
    Conteggio conteggio;
    const Funzione f = [](double x) { return x; };
    const QList<CampioneGrafico> punti = campionaAdattivo(r, valutatore(f, conteggio));
    auto presente = [&](double x) {
        return std::any_of(punti.begin(), punti.end(), [x](const auto& c) { return std::abs(c.x - x) < 1e-12; });
    };
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(presente(i / 19.0)) << i;
    EXPECT_TRUE(presente(0.123456));
    EXPECT_FALSE(presente(-5)) << "outside the interval";
    EXPECT_FALSE(presente(7));
}

TEST(CampionamentoAdattivo, AGapBreaksTheCurveAtItsEdgesAndNowhereElse)
{
    // No value between 0.4 and 0.6.
    const Funzione f = [](double x) -> std::optional<double> {
        if (x > 0.4 && x < 0.6)
            return std::nullopt;
        return 5 + x;
    };
    RichiestaCampionamento r;
    r.xmin = 0;
    r.xmax = 1;
    Conteggio conteggio;
    const QList<CampioneGrafico> punti = campionaAdattivo(r, valutatore(f, conteggio));
    // Two runs of drawn samples; each ends within a sixteenth of a pixel of the gap.
    int runs = 0;
    double fineSinistra = 0, inizioDestra = 1;
    for (qsizetype i = 0; i < punti.size(); ++i) {
        const CampioneGrafico& c = punti.at(i);
        // A run starts at a drawn sample that is either the first or follows an undrawn one.
        if (c.disegnato && (i == 0 || !punti.at(i - 1).disegnato))
            ++runs;
        if (c.disegnato && c.x < 0.5)
            fineSinistra = std::max(fineSinistra, c.x);
        if (c.disegnato && c.x > 0.5)
            inizioDestra = std::min(inizioDestra, c.x);
        // Every sample inside the gap is undrawn and every one outside it is drawn, so two runs
        // means no break anywhere else.
        EXPECT_EQ(c.disegnato, !(c.x > 0.4 && c.x < 0.6)) << c.x;
    }
    EXPECT_EQ(runs, 2);
    // One pixel in x units, with the same 1.1 widening as in scartoMassimoPixel; the edges must
    // lie within a sixteenth of that.
    const double pixel = 1.1 / r.larghezzaPixel;
    EXPECT_NEAR(fineSinistra, 0.4, pixel / 16);
    EXPECT_NEAR(inizioDestra, 0.6, pixel / 16);
}

TEST(CampionamentoAdattivo, RefinementStopsAtTheBound)
{
    // Noise finer than any pixel never satisfies the chord test.
    const Funzione rumore = [](double x) { return std::sin(1e7 * x); };
    RichiestaCampionamento r;
    r.xmin = 0;
    r.xmax = 1;
    // The cap on samples also caps evaluations, since each sample costs exactly one.
    r.puntiMassimi = 3000;
    Conteggio conteggio;
    const QList<CampioneGrafico> punti = campionaAdattivo(r, valutatore(rumore, conteggio));
    EXPECT_LE(punti.size(), 3000);
    EXPECT_LE(conteggio.valutazioni, 3000);
}

TEST(TaccheAssi, RoundStepsAndTheirTicksForATableOfRanges)
{
    struct Caso {
        const char* nome;
        double da, a, grezzo;
        QList<double> attese;
        QStringList testi;
    };
    // The rounding case checks that a tick at zero prints "0.0" like its neighbours. "below 1e-4"
    // and "large" check that very small or very large steps switch to exponent form.
    const Caso casi[] = {
        { "unit range", 0, 1, 0.23, { 0, 0.5, 1 }, { "0.0", "0.5", "1.0" } },
        { "across zero", -35.36, 497.5, 90, { 0, 100, 200, 300, 400 }, { "0", "100", "200", "300", "400" } },
        { "negative only", -7.3, -2.1, 1.5, { -6, -4 }, { "-6", "-4" } },
        { "tiny steps", 0.0001, 0.00055, 0.00012, { 0.0002, 0.0004 }, { "0.0002", "0.0004" } },
        { "below 1e-4", -2e-6, 3e-6, 1.6e-6, { -2e-6, 0, 2e-6 }, { "-2e-06", "0", "2e-06" } },
        { "an exact step", 0, 3, 1, { 0, 1, 2, 3 }, { "0", "1", "2", "3" } },
        { "large", 1.5e6, 4.1e6, 9e5, { 2e6, 3e6, 4e6 }, { "2e+06", "3e+06", "4e+06" } },
        { "tenths far from zero", 2.95, 3.42, 0.09, { 3.0, 3.1, 3.2, 3.3, 3.4 }, { "3.0", "3.1", "3.2", "3.3", "3.4" } },
        { "degrees", 0, 360, 70, { 0, 100, 200, 300 }, { "0", "100", "200", "300" } },
        { "a rounding error from zero", -0.30000000000000004, 0.3, 0.15, { -0.2, 0, 0.2 }, { "-0.2", "0.0", "0.2" } },
    };
    for (const Caso& c : casi) {
        // Each case rounds the raw step, lists the ticks of that step inside [da, a], and writes
        // each tick with the step deciding its digits. For "across zero", 90 rounds to 100, and
        // the multiples of 100 in [-35.36, 497.5] are 0 to 400.
        const double passo = passoTondo(c.grezzo);
        const QList<double> valori = tacche(c.da, c.a, passo);
        ASSERT_EQ(valori.size(), c.attese.size()) << c.nome;
        QStringList testi;
        for (qsizetype i = 0; i < valori.size(); ++i) {
            // The tolerance scales with the step, so steps near 1e-6 are compared as strictly as
            // large ones.
            EXPECT_NEAR(valori.at(i), c.attese.at(i), std::abs(passo) * 1e-9) << c.nome;
            testi << testoTacca(valori.at(i), passo);
        }
        EXPECT_EQ(testi, c.testi) << c.nome;
    }
}

TEST(TaccheAssi, StepsAreOneTwoOrFiveTimesAPowerOfTen)
{
    // Raw steps round up to the next 1, 2 or 5 times a power of ten, so 1.01 gives 2, 2.1 gives 5
    // and 5.01 gives 10. Values already of that form stay as they are.
    const std::pair<double, double> casi[] = { { 1, 1 }, { 1.01, 2 }, { 2, 2 }, { 2.1, 5 }, { 4.99, 5 }, { 5.01, 10 },
                                               { 0.003, 0.005 }, { 7e9, 1e10 }, { 0.1, 0.1 } };
    for (const auto& [grezzo, atteso] : casi)
        EXPECT_DOUBLE_EQ(passoTondo(grezzo), atteso) << grezzo;
    // Zero, negative and infinite raw steps all give 0.
    EXPECT_EQ(passoTondo(0), 0);
    EXPECT_EQ(passoTondo(-1), 0);
    EXPECT_EQ(passoTondo(INFINITY), 0);
    // A zero step gives no ticks, and so does a step too fine for its range, here about a billion
    // ticks.
    EXPECT_TRUE(tacche(0, 1, 0).isEmpty());
    EXPECT_TRUE(tacche(0, 1e9, 1).isEmpty()) << "too many";
}

} // namespace
