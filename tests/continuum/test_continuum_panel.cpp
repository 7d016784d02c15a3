// The "Continuum" panel's boxes read into settings: whole numbers at the limits of an int.
#include "continuum/continuum_controls.h"
#include "continuum/continuum_error.h"
#include "continuum/continuum_panel.h"
#include "continuum/continuum_room.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using PanelTestApp = FurnishedTestApp<RecordingUi, continuumRoom>;

// Spline3 of order 4 has 7 terms, the order plus 3. So 2147483644 is the largest order whose term
// count, 2147483647, still fits in an int. Larger orders such as 2147483645 are refused while the
// panel is read.
TEST(ContinuumPanel, AnOrderWhoseTermsWouldOverflowIsRefused)
{
    struct Case {
        const char* order;
        const char* refusal; // "" when the order is taken
    } cases[] = {
        {"2147483647", "Continuum: the order must be at most 2147483644"},
        {"2147483645", "Continuum: the order must be at most 2147483644"},
        {"2147483644", ""},
        {"40000", ""},       // too many terms for any sample: the fit says so
        {"-2147483648", ""}, // the fit says the order must be at least 1
    };
    for (const Case& c : cases) {
        PanelTestApp t;
        t.controls[ContOrder].text = c.order;
        try {
            // If reading succeeds where a refusal was expected, EXPECT_STREQ fails with the order
            // named. Refusals land in the catch and must match the text exactly.
            EXPECT_EQ(std::to_string(continuumSettingsOf(t.controls).order), c.order);
            EXPECT_STREQ(c.refusal, "") << c.order << " taken";
        } catch (const ContinuumError& error) {
            EXPECT_EQ(error.what(), std::string(c.refusal)) << c.order;
        }
    }
}

// The magnitude of the average is held to MaxPoints with its sign kept. So -30001 and 2147483647
// are clamped, while -30000, 7 and -3 pass unchanged.
TEST(ContinuumPanel, AnAverageBeyondWhatATableHoldsIsTheWholeSample)
{
    struct Case {
        const char* average;
        int read;
    } cases[] = {
        {"-2147483648", -MaxPoints}, // its magnitude is no int
        {"2147483647", MaxPoints},   {"-30001", -MaxPoints}, {"-30000", -30000}, {"7", 7}, {"-3", -3},
    };
    for (const Case& c : cases) {
        PanelTestApp t;
        t.controls[ContAverage].text = c.average;
        EXPECT_EQ(continuumSettingsOf(t.controls).average, c.read) << c.average;
    }
}

// Matching ignores letter case and the spaces around the name, as " CHEBYSHEV " shows. A prefix
// such as "spline" and an empty box are refused, and the refusal quotes the text as typed.
TEST(ContinuumPanel, TheFunctionIsNamedInAnyCase)
{
    struct Case {
        const char* text;
        std::optional<CurveFunction> read; // none: refused
    } cases[] = {
        {"spline3", CurveFunction::Spline3},
        {"Legendre", CurveFunction::Legendre},
        {" CHEBYSHEV ", CurveFunction::Chebyshev},
        {"sPlInE1", CurveFunction::Spline1},
        {"spline", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        PanelTestApp t;
        t.controls[ContFunction].text = c.text;
        try {
            const CurveFunction read = continuumSettingsOf(t.controls).function;
            // ASSERT_TRUE ends this case when a text meant to be refused was read, so *c.read is
            // never taken on an empty optional.
            ASSERT_TRUE(c.read) << c.text << " taken";
            EXPECT_EQ(read, *c.read) << c.text;
        } catch (const ContinuumError& error) {
            EXPECT_FALSE(c.read) << c.text << " refused";
            EXPECT_EQ(error.what(), "Continuum: function \"" + std::string(c.text) +
                                        "\" is not legendre, chebyshev, spline3 or spline1");
        }
    }
}

} // namespace
