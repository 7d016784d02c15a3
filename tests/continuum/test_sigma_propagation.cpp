// σ of the spectrum through the continuum commands and the red shift: the result's σ, the third column
// of the result table, and the continuum fit weighted by 1/σ². data/sigma/golden.txt holds the same
// computed with numpy on a real spectrum (data/sigma/make_sigma_golden.py made it once).
#include "continuum/continuum_controls.h"
#include "continuum/continuum_curve_fit.h"
#include "continuum/continuum_fit.h"
#include "continuum/continuum_room.h"
#include "continuum/flat_continuum.h"
#include "continuum/red_shift.h"
#include "continuum/sample_points.h"
#include "continuum/sigma_propagation.h"
#include "continuum/spectrum_fixture.h"
#include "spectrum/result_sigma.h"
#include "support/example_axes.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using ContinuumTestApp = FurnishedTestApp<RecordingUi, continuumRoom>;

namespace {

// Paths are in the app's drive notation and tests read them through t.drive.native: FIT and the
// flat level write their result table to an.txt, and the red shift writes to f_shifted.txt.
const char* const AnFile = "C://VELK//KOLDAR//an.txt";
const char* const ShiftedFile = "C://VELK//KOLDAR//f_shifted.txt";

// Returned by reference so a case can assign or clear the spectrum's σ before running a command.
// The commands carry σ only when its length matches the spectrum's point count, as
// NoSigmaOrAStaleOneGivesTwoColumns checks.
std::vector<Extended>& spectrumSigma(TestApp& t)
{
    return t.app->part<SpectrumSigma>().sigma;
}

// Read-only view of the σ the last command left for its result. It is empty when the result has no
// σ.
const std::vector<Extended>& resultSigma(TestApp& t)
{
    return t.app->part<ResultSigma>().sigma;
}

// Dividing gives σ/|C|, so 0.4 over a continuum of −2 gives 0.2, not −0.2, and 0.5 over 0.25 gives
// 2. Subtracting leaves σ as it was, and a σ of 0 stays 0.
TEST(SigmaPropagation, NormalisedSigmaIsSigmaOverTheContinuumOrSigma)
{
    struct Case {
        Extended sigma, continuum;
        bool subtract;
        Extended expected;
    };
    const Case cases[] = {
        {0.3L, 3, false, 0.3L / 3}, {0.5L, 0.25L, false, 2}, {0.4L, -2, false, 0.2L},
        {0.3L, 3, true, 0.3L},      {0.4L, -2, true, 0.4L},  {0, 7, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalisedSigma(c.sigma, c.continuum, c.subtract), c.expected)
            << c.sigma << " / " << c.continuum << (c.subtract ? " subtracted" : " divided");
}

// Each command on a spectrum with σ: the result's σ and the result table with it as a third column.
TEST(SigmaPropagation, EveryCommandCarriesSigmaIntoTheResultTable)
{
    struct Case {
        const char* name;
        void (*command)(App&);
        bool subtract;
        std::function<void(TestApp&)> setUp;
        const char* file;
        std::vector<Extended> sigma;
        const char* warning = nullptr;
    };
    // FIT: picks on c = x / 1000 + 1, so c = 3 and 5 at the spectrum's x 2000 and 4000.
    const auto onLine = [](TestApp& t) {
        // The picks (1000,2) and (3000,4) give c = x/1000 + 1. Divided: 6/3 = 2 with σ 0.3/3 =
        // 0.1, and 9/5 = 1.8 with σ 0.5/5 = 0.1. Subtracted: 6−3 = 3 and 9−5 = 4, with σ
        // unchanged.
        setSpectrum(t.state, {{2000, 6}, {4000, 9}});
        setPicks(t.state, {{1000, 2}, {3000, 4}});
        spectrumSigma(t) = {0.3L, 0.5L};
    };
    // The flat level 2.
    const auto onLevel = [](TestApp& t) {
        // Against the level 2: 3/2 = 1.5 with σ 0.5/2 = 0.25, and 1/2 = 0.5 with σ 0.25/2 = 0.125.
        // Subtracted: 3−2 = 1 and 1−2 = −1, with σ unchanged.
        setSpectrum(t.state, {{10, 3}, {20, 1}});
        t.state.LastPickY = 2;
        spectrumSigma(t) = {0.5L, 0.25L};
    };
    const auto negativeLine = [](TestApp& t) {
        // Both picks at −2 make a constant continuum of −2. So −4/−2 = 2 and σ = 0.4/2 = 0.2, and
        // the command also warns that the continuum is not positive at X=1000.
        setSpectrum(t.state, {{1000, -4}});
        setPicks(t.state, {{0, -2}, {2000, -2}});
        spectrumSigma(t) = {0.4L};
    };
    // Each expected row is x, value and σ, separated by four spaces and ended by CRLF. The third
    // column appears because σ has one entry per spectrum point.
    const Case cases[] = {
        {"FIT divided",
         Button15Click,
         false,
         onLine,
         "2000    2    0.1\r\n4000    1.8    0.1\r\n",
         {0.1L, 0.1L}},
        {"FIT subtracted",
         Button15Click,
         true,
         onLine,
         "2000    3    0.3\r\n4000    4    0.5\r\n",
         {0.3L, 0.5L}},
        {"FIT by a negative continuum",
         Button15Click,
         false,
         negativeLine,
         "1000    2    0.2\r\n",
         {0.2L},
         "warning: the continuum is <= 0 from X=1000 to X=1000: the spectrum divided by it changes sign "
         "there"},
        {"flat level divided",
         Button21Click,
         false,
         onLevel,
         "10    1.5    0.25\r\n20    0.5    0.125\r\n",
         {0.25L, 0.125L}},
        {"flat level subtracted",
         Button21Click,
         true,
         onLevel,
         "10    1    0.5\r\n20    -1    0.25\r\n",
         {0.5L, 0.25L}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh app with ',' as the separator. The expected tables still print
        // decimals with '.', so the written table does not follow that separator.
        TestApp t(TempDrive::Layout::Installed, ',');
        // RadioButton1 switches the commands from dividing by the continuum to subtracting it.
        if (c.subtract)
            t.controls.selectRadio(t.controls.RadioButton1);
        c.setUp(t);
        t.run(c.command);
        // Every command reports loading the left table. Only the negative-continuum case adds its
        // warning after that message.
        std::vector<std::string> seen{"message: LOADED LEFT TABLE"};
        if (c.warning != nullptr)
            seen.emplace_back(c.warning);
        EXPECT_EQ(t.takeSeen(), seen) << c.name;
        // The written file and the left table (Memo2) must hold exactly the same text.
        EXPECT_EQ(readFileBytes(t.drive.native(AnFile)), c.file) << c.name;
        EXPECT_EQ(t.controls.Memo2.lines.text(), c.file) << c.name;
        EXPECT_EQ(resultSigma(t), c.sigma) << c.name;
    }
}

TEST(SigmaPropagation, RedShiftKeepsSigmaWithItsIntensity)
{
    TestApp t;
    // A red shift of 1 divides x by 1 + 1 = 2, so 6000 becomes 3000 and 8000 becomes 4000.
    // Intensity and σ pass through unchanged, and 1e-17 is printed as "1E-17".
    t.controls.Edit10.text = "1";
    setSpectrum(t.state, {{6000, 2.5}, {8000, 3}});
    spectrumSigma(t) = {0.1L, 1e-17L};
    t.run(Button23Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"message: LOADED LEFT TABLE"});
    const char* const want = "3000    2.5    0.1\r\n4000    3    1E-17\r\n";
    EXPECT_EQ(readFileBytes(t.drive.native(ShiftedFile)), want);
    EXPECT_EQ(t.controls.Memo2.lines.text(), want);
    EXPECT_EQ(resultSigma(t), (std::vector<Extended>{0.1L, 1e-17L}));
}

// Without σ, or with a σ that no longer matches the spectrum, the table keeps its two columns and
// the result has no σ, whatever an earlier command left.
TEST(SigmaPropagation, NoSigmaOrAStaleOneGivesTwoColumns)
{
    // FIT here uses the same line as in onLine, so its rows are 2/1.8. The red shift of 0 leaves x
    // and y as they were.
    struct Command {
        void (*handler)(App&);
        const char* text;
    };
    const Command commands[] = {{Button15Click, "2000    2\r\n4000    1.8\r\n"},
                                {Button23Click, "2000    6\r\n4000    9\r\n"}};
    // With two spectrum points, a σ of 0, 1 or 3 entries does not match, so no third column may
    // appear.
    for (const std::size_t sigmaCount : {0, 1, 3}) {
        for (const Command& command : commands) {
            TestApp t;
            // A σ left from an earlier result must be cleared by the command, not kept.
            t.app->part<ResultSigma>().sigma = {7, 7};
            t.controls.Edit10.text = "0";
            setSpectrum(t.state, {{2000, 6}, {4000, 9}});
            setPicks(t.state, {{1000, 2}, {3000, 4}});
            spectrumSigma(t).assign(sigmaCount, 0.5L);
            t.run(command.handler);
            EXPECT_EQ(t.controls.Memo2.lines.text(), command.text) << sigmaCount << " sigma";
            EXPECT_TRUE(resultSigma(t).empty()) << sigmaCount << " sigma";
        }
    }
}

// Columns in golden.txt order: x, then value and σ for FIT divided, for FIT subtracted and for the
// flat level, then the weighted and unweighted Legendre continua.
struct GoldenRow {
    Extended x, divided, dividedSigma, subtracted, subtractedSigma, level, levelSigma, weighted, unweighted;
};

// Reads every field as a long double and skips empty and '#' lines. A file that cannot be opened
// yields no rows, which the size checks in loadRealSpectrum then report.
std::vector<std::vector<Extended>> readColumns(const std::string& name)
{
    std::ifstream in(std::string(SPECDESK_TEST_DATA) + "/sigma/" + name);
    std::vector<std::vector<Extended>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<Extended> row;
        std::string field;
        while (fields >> field)
            row.push_back(std::stold(field));
        rows.push_back(row);
    }
    return rows;
}

/** The real spectrum with its σ, as reading its three-column table leaves it. */
std::vector<GoldenRow> loadRealSpectrum(TestApp& t)
{
    // Both files must hold 181 data rows. The loop below stops at the shorter one, so a mismatch
    // fails an expectation without indexing past either table.
    const auto table = readColumns("specexample1.txt");
    const auto golden = readColumns("golden.txt");
    EXPECT_EQ(table.size(), 181u);
    EXPECT_EQ(golden.size(), table.size());
    std::vector<GoldenRow> rows;
    // Cleared first so σ ends with exactly one entry per point copied.
    spectrumSigma(t).clear();
    for (std::size_t i = 0; i < table.size() && i < golden.size(); ++i) {
        t.state.SpectrumX[i] = table[i][0];
        t.state.SpectrumY[i] = table[i][1];
        spectrumSigma(t).push_back(table[i][2]);
        const auto& g = golden[i];
        rows.push_back({g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8]});
    }
    // The point count is set to the rows actually copied, so it matches the σ length.
    t.state.PointCount = static_cast<int>(rows.size());
    return rows;
}

::testing::AssertionResult closeTo(Extended got, Extended expected, Extended relative)
{
    // The tolerance is relative to the expected value, so an expected value of 0 passes only on
    // exact equality.
    if (std::fabs(got - expected) <= relative * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(got) << " is not "
                                         << static_cast<double>(expected) << " within " << relative;
}

TEST(SigmaPropagation, RealSpectrumAgreesWithNumpy)
{
    // "FIT" forms its sums in single precision, as designed: its line lies about 1e-4 from numpy's exact
    // one on this spectrum, while dividing by the flat level is exact. Either way the division keeps the
    // relative error: σ'/y' = σ/y.
    struct Case {
        const char* name;
        void (*command)(App&);
        bool subtract;
        Extended GoldenRow::*value;
        Extended GoldenRow::*sigma;
        Extended tolerance;
    };
    // FIT gets 1e-3 because of its single-precision sums. The flat level is exact, so it gets
    // 1e-12.
    const Case cases[] = {
        {"FIT divided", Button15Click, false, &GoldenRow::divided, &GoldenRow::dividedSigma, 1e-3L},
        {"FIT subtracted", Button15Click, true, &GoldenRow::subtracted, &GoldenRow::subtractedSigma, 1e-3L},
        {"flat level", Button21Click, false, &GoldenRow::level, &GoldenRow::levelSigma, 1e-12L},
    };
    for (const Case& c : cases) {
        TestApp t;
        if (c.subtract)
            t.controls.selectRadio(t.controls.RadioButton1);
        const std::vector<GoldenRow> golden = loadRealSpectrum(t);
        const AppState& s = t.state;
        // Both picks lie on the spectrum at points 10 and 170, giving FIT a line through them. The
        // flat level is the intensity at point 90.
        setPicks(t.state, {{s.SpectrumX[10], s.SpectrumY[10]}, {s.SpectrumX[170], s.SpectrumY[170]}});
        t.state.LastPickY = s.SpectrumY[90];
        t.run(c.command);
        ASSERT_EQ(resultSigma(t).size(), golden.size()) << c.name;
        for (std::size_t i = 0; i < golden.size(); ++i) {
            const GoldenRow& g = golden[i];
            const Extended sigma = resultSigma(t)[i];
            // Subtracted values near 0 are differences of nearly equal numbers: compared to σ.
            const Extended scale = c.subtract ? g.subtractedSigma : g.*c.value;
            // For subtracted values the allowed error scales with σ rather than with the value,
            // since a value near 0 would make a relative test impossible.
            EXPECT_LE(std::fabs(s.ResultY[i] - g.*c.value), c.tolerance * std::fabs(scale))
                << c.name << " point " << i;
            // A subtracted σ is the input σ unchanged, so it must match to 1e-15. A divided σ
            // inherits the continuum's error and uses the case tolerance.
            EXPECT_TRUE(closeTo(sigma, g.*c.sigma, c.subtract ? 1e-15L : c.tolerance))
                << c.name << " point " << i;
            // σ'/y' equals σ/y whatever continuum was used, so this ratio holds to 1e-12 even for
            // FIT's approximate line.
            if (!c.subtract)
                EXPECT_TRUE(closeTo(sigma / s.ResultY[i], g.*c.sigma / g.*c.value, 1e-12L))
                    << c.name << " point " << i;
        }
    }
}

// Legendre of four terms over the whole spectrum, no rejection: the continuum, weighted or not.
void setLegendreWithoutRejection(Controls& c, int terms)
{
    // A low reject of 0 turns off rejection, so every point enters the fit.
    c[ContFunction].text = "legendre";
    c[ContOrder].text = std::to_string(terms);
    c[ContLowReject].text = "0";
}

TEST(SigmaWeightedFit, RealSpectrumAgreesWithNumpyWeightedOrNot)
{
    // Each pass uses a fresh app, so the weighted fit cannot see state left by the unweighted one.
    for (const bool weighted : {false, true}) {
        ContinuumTestApp t;
        setExampleAxes(t.state);
        const std::vector<GoldenRow> golden = loadRealSpectrum(t);
        setLegendreWithoutRejection(t.controls, 4);
        t.controls[ContWeighted].checked = weighted;
        t.run(ContinuumFit1Click);
        const std::vector<std::string> seen = t.takeSeen();
        // seen[1] is the fit's result line. It names the weights when weighted, and otherwise it
        // is checked for "rms=".
        ASSERT_GE(seen.size(), 2u);
        EXPECT_NE(seen[1].find(weighted ? " weights=1/sigma^2" : "rms="), std::string::npos) << seen[1];
        // Tracks the largest relative difference between the golden weighted and unweighted
        // continua. Above 10% it shows the weighting actually changes the result here.
        Extended largestGap = 0;
        for (std::size_t i = 0; i < golden.size(); ++i) {
            const Extended expected = weighted ? golden[i].weighted : golden[i].unweighted;
            EXPECT_TRUE(closeTo(t.state.SecondY[i], expected, 1e-12L))
                << "weighted " << weighted << " point " << i;
            largestGap = std::max(largestGap, std::fabs(golden[i].weighted / golden[i].unweighted - 1));
        }
        EXPECT_GT(largestGap, 0.1L) << "the weights must matter in this fixture";
        // Divided: σ/C with the fitted continuum, in the third column of an.txt.
        for (std::size_t i = 0; i < golden.size(); ++i)
            EXPECT_EQ(resultSigma(t)[i], spectrumSigma(t)[i] / std::fabs(t.state.SecondY[i])) << i;
        // Checks the first line of an.txt: x, value and σ, each formatted by FloatToStr with '.'.
        const std::string file = readFileBytes(t.drive.native(AnFile));
        EXPECT_EQ(file.substr(0, file.find("\r\n")), FloatToStr(t.state.ResultX[0], '.') + "    " +
                                                         FloatToStr(t.state.ResultY[0], '.') + "    " +
                                                         FloatToStr(resultSigma(t)[0], '.'));
    }
}

// Ten points at 1 known to 0.01 and two at 3 known to 100: a constant fitted with weights stays at 1.
TEST(SigmaWeightedFit, WeightsFollowSigmaAndGroupsWeighAsTheirMean)
{
    ContinuumTestApp t;
    setExampleAxes(t.state);
    std::vector<Extended>& sigma = spectrumSigma(t);
    // Ten points at 1 with σ 0.01, and two at 3 (indices 3 and 8) with σ 100.
    for (int i = 0; i < 12; ++i) {
        const bool outlier = i == 3 || i == 8;
        t.state.SpectrumX[i] = 4000 + 50 * i;
        t.state.SpectrumY[i] = outlier ? 3 : 1;
        sigma.push_back(outlier ? 100 : 0.01L);
    }
    t.state.PointCount = 12;
    setLegendreWithoutRejection(t.controls, 1);

    t.run(ContinuumFit1Click);
    // Unweighted, the constant is the plain mean: (10·1 + 2·3)/12 = 16/12.
    EXPECT_TRUE(closeTo(t.state.SecondY[0], 16.0L / 12, 1e-15L)) << "unweighted: the mean";
    t.controls[ContWeighted].checked = true;
    t.run(ContinuumFit1Click);
    // The weights are 1/σ²: 10000 for each quiet point and 0.0001 for each outlier, so the
    // weighted mean stays within about 2e-8 of 1.
    const Extended inverseVariance = 10 / (0.01L * 0.01L) + 2 / (100.0L * 100);
    const Extended weightedMean = (10 / (0.01L * 0.01L) + 2 * 3 / (100.0L * 100)) / inverseVariance;
    EXPECT_TRUE(closeTo(t.state.SecondY[0], weightedMean, 1e-15L));

    // Groups of 3 weigh n² / Σσ², the inverse variance of their mean.
    const std::vector<IndexRun> runs{{0, 11}};
    // In groups of 3 over indices 0–11 the groups are 0–2, 3–5, 6–8 and 9–11. The outliers at 3
    // and 8 fall into the middle two. A quiet group weighs 9/(3·0.0001) = 30000, and a noisy group
    // about 9/10000.
    const FitPoints grouped = combineSamples(std::span(t.state.SpectrumX).first(12),
                                             std::span(t.state.SpectrumY).first(12), runs, 3, sigma);
    ASSERT_EQ(grouped.weight.size(), 4u);
    const Extended quiet = 9 / (3 * 0.01L * 0.01L);
    const Extended noisy = 9 / (2 * 0.01L * 0.01L + 100.0L * 100);
    const Extended expected[] = {quiet, noisy, noisy, quiet};
    for (std::size_t g = 0; g < 4; ++g)
        EXPECT_TRUE(closeTo(grouped.weight[g], expected[g], 1e-15L)) << "group " << g;
}

TEST(SigmaWeightedFit, WeightsAskedForWithoutSigmaOrWithABadOne)
{
    struct Case {
        const char* name;
        std::vector<Extended> sigma;
        std::string reported; // the end of the result line, or the message
    };
    // The reported point number counts from 1: the σ at index 2 is "point 3" and the one at index
    // 5 is "point 6".
    const Case cases[] = {
        {"no sigma", {}, " weights=none note=no-sigma-in-the-table"},
        {"sigma of 0",
         {0.1L, 0.1L, 0, 0.1L, 0.1L, 0.1L},
         "message: Continuum: sigma of point 3 is not a positive number; it cannot weight the fit"},
        {"negative sigma",
         {0.1L, 0.1L, 0.1L, 0.1L, 0.1L, -1},
         "message: Continuum: sigma of point 6 is not a positive number; it cannot weight the fit"},
    };
    for (const Case& c : cases) {
        ContinuumTestApp t;
        setExampleAxes(t.state);
        setSpectrum(t.state, {{4000, 1}, {4100, 2}, {4200, 1}, {4300, 2}, {4400, 1}, {4500, 2}});
        spectrumSigma(t) = c.sigma;
        setLegendreWithoutRejection(t.controls, 1);
        t.controls[ContWeighted].checked = true;
        // ResultY is pre-filled with −9 so a rejected σ can be shown to leave the result
        // untouched.
        t.state.ResultY.fill(-9);
        t.run(ContinuumFit1Click);
        const std::vector<std::string> seen = t.takeSeen();
        if (c.sigma.empty()) {
            ASSERT_GE(seen.size(), 2u) << c.name;
            EXPECT_EQ(seen[1].substr(seen[1].size() - c.reported.size()), c.reported) << c.name;
            // With no σ the fit goes ahead unweighted. The mean of three 1s and three 2s is 1.5.
            EXPECT_EQ(t.state.SecondY[0], 1.5L) << c.name << ": fitted without weights";
        } else {
            EXPECT_EQ(seen, std::vector<std::string>{c.reported}) << c.name;
            EXPECT_EQ(t.state.ResultY[0], -9) << c.name << ": nothing changed";
        }
    }
}

} // namespace
