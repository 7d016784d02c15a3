/*
 * Tests the axis-setting handlers: each reads one edit's text, turns '.' into ',' in the work
 * string, stores a value or step count in the app state, rewrites the edit and shows the axis end.
 * Refused text reports an error, often with a hint naming the field, and leaves the state and
 * displays as they were. The title buttons stamp text onto the plot picture at fixed points.
 */
#include "picture_checks.h"

#include "plot/axis_settings.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Handler = void (*)(App&);

// Member pointers select the edit a handler reads, the state field it sets and the display of the
// axis end it rewrites, so one loop covers both axes.
struct ValueCase {
    const char* what;
    Handler handler;
    Control Controls::*edit;
    Extended AppState::*field;
    Control Controls::*endDisplay;
    const char* text;
    const char* workText; // the text as converted: '.' made ','
    Extended value;
    const char* shown;
    const char* end; // with 10 steps of 100 from 4000 (X) or of 0.1 from 0 (Y), the field replaced
};

TEST(AxisValues, StoreRewriteAndShowTheEnd)
{
    // Each end is start plus ten steps: an X step of 0.5 gives 4000 + 10 × 0.5 = 4005, an X start
    // of 2.5 gives 2.5 + 10 × 100 = 1002,5, and a Y step of 0.25 gives 0 + 10 × 0.25 = 2,5, all
    // shown with ','.
    const ValueCase cases[] = {
        {"X step with a point", Button2Click, &Controls::Edit5, &AppState::XStep, &Controls::StaticText6,
         "0.5", "0,5", 0.5L, "0,5", "4005"},
        {"X step with a comma", Button2Click, &Controls::Edit5, &AppState::XStep, &Controls::StaticText6,
         "0,5", "0,5", 0.5L, "0,5", "4005"},
        {"X start, trailing zero", Button3Click, &Controls::Edit2, &AppState::XStart, &Controls::StaticText6,
         "2.50", "2,50", 2.5L, "2,5", "1002,5"},
        {"Y start, negative", Button6Click, &Controls::Edit6, &AppState::YStart, &Controls::StaticText7,
         "-0.5", "-0,5", -0.5L, "-0,5", "0,5"},
        {"Y step, exponent", Button9Click, &Controls::Edit9, &AppState::YStep, &Controls::StaticText7,
         "2.5e-1", "2,5e-1", 0.25L, "0,25", "2,5"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setExampleAxes(t.state);
        // Pixels per step are set to odd values first, so the checks below show that the value
        // handlers do not recompute them.
        t.state.XPixelsPerStep = 11;
        t.state.YPixelsPerStep = 12;
        (t.controls.*c.edit).text = c.text;
        t.run(c.handler);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
        EXPECT_EQ(t.state.*c.field, c.value);
        EXPECT_EQ((t.controls.*c.edit).text, c.shown);
        EXPECT_EQ((t.controls.*c.endDisplay).text, c.end);
        EXPECT_EQ(t.app->DecimalSeparator, ',');
        EXPECT_EQ(t.state.XText, c.workText);
        EXPECT_EQ(t.state.XPixelsPerStep, 11) << "pixels per step are left alone";
        EXPECT_EQ(t.state.YPixelsPerStep, 12);
    }
}

TEST(AxisValues, StartBeforeAnyStepsShowsItselfAsTheEnd)
{
    TestApp t;
    // No example axes are set here, so the end shown is the typed start alone.
    t.controls.Edit2.text = "4000";
    t.run(Button3Click);
    EXPECT_EQ(t.controls.StaticText6.text, "4000");
}

struct CountCase {
    const char* what;
    Handler handler;
    Control Controls::*edit;
    const char* text;
    std::int32_t steps;
    std::int32_t pixels;
    const char* shown;
    const char* end;
};

TEST(AxisStepCounts, StoreTheCountAndItsPixelsPerStep)
{
    // Pixels per step are the axis's pixels divided by the count, truncated toward zero: 700 / 3 =
    // 233, 450 / 7 = 64, 701 or 451 steps give 0, and -3 gives -233, while the end still follows
    // the count: 4000 + (-3) × 100 = 3700.
    const CountCase cases[] = {
        {"X ten", Button4Click, &Controls::Edit3, "10", 10, 70, "10", "5000"},
        {"X three", Button4Click, &Controls::Edit3, "3", 3, 233, "3", "4300"},
        {"X more than the axis", Button4Click, &Controls::Edit3, "701", 701, 0, "701", "74100"},
        {"X negative", Button4Click, &Controls::Edit3, "-3", -3, -233, "-3", "3700"},
        {"Y ten", Button7Click, &Controls::Edit7, "10", 10, 45, "10", "1"},
        {"Y seven, leading zeros", Button7Click, &Controls::Edit7, "007", 7, 64, "7", "0,7"},
        {"Y more than the axis", Button7Click, &Controls::Edit7, "451", 451, 0, "451", "45,1"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setExampleAxes(t.state);
        (t.controls.*c.edit).text = c.text;
        t.run(c.handler);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
        // The axis is told apart by the handler alone: Button4Click sets the X count, Button7Click
        // the Y count.
        const bool x = c.handler == Button4Click;
        EXPECT_EQ(x ? t.state.XSteps : t.state.YSteps, c.steps);
        EXPECT_EQ(x ? t.state.XPixelsPerStep : t.state.YPixelsPerStep, c.pixels);
        EXPECT_EQ((t.controls.*c.edit).text, c.shown);
        EXPECT_EQ((x ? t.controls.StaticText6 : t.controls.StaticText7).text, c.end);
        EXPECT_EQ((x ? t.controls.Label11 : t.controls.Label12).text, std::to_string(c.pixels));
        // The work string keeps the text as typed, leading zeros and sign included, while the edit
        // is rewritten to the parsed count.
        EXPECT_EQ(t.state.XText, c.text);
        EXPECT_EQ(t.app->DecimalSeparator, ',');
    }
}

struct RefusedCase {
    const char* what;
    Handler handler;
    Control Controls::*edit;
    const char* text;
    const char* error; // part of the reported text
    const char* hint;  // the hint below it, "" for none
};

TEST(AxisSettingsRefused, KeepEverythingButSeparatorAndWorkString)
{
    // A fraction given as a count fails integer parsing and its message quotes the converted work
    // string; a count of zero, even typed as "-0", fails its own check and has no hint line.
    const RefusedCase cases[] = {
        {"empty step", Button2Click, &Controls::Edit5, "", "not a valid floating point value",
         "You typed \"\" in \"X step\" of AXIS X."},
        {"letters as start", Button3Click, &Controls::Edit2, "abc", "not a valid floating point value",
         "You typed \"abc\" in \"X start value\" of AXIS X."},
        {"two separators", Button6Click, &Controls::Edit6, "1.2,3", "not a valid floating point value",
         "You typed \"1.2,3\" in \"Y start value\" of AXIS Y."},
        {"letters as Y step", Button9Click, &Controls::Edit9, "x", "not a valid floating point value",
         "You typed \"x\" in \"Y step\" of AXIS Y."},
        // The message quotes the text after '.' became ','; the hint quotes what was typed.
        {"fraction as X count", Button4Click, &Controls::Edit3, "2.5", "'2,5' is not a valid integer value",
         "You typed \"2.5\" in \"Number of steps\" of AXIS X."},
        {"fraction as Y count", Button7Click, &Controls::Edit7, "1.5", "'1,5' is not a valid integer value",
         "You typed \"1.5\" in \"Number of steps\" of AXIS Y."},
        {"zero X steps", Button4Click, &Controls::Edit3, "0", "The number of steps must not be 0", ""},
        {"zero Y steps", Button7Click, &Controls::Edit7, "-0", "The number of steps must not be 0", ""},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setExampleAxes(t.state);
        // A copy of the state before the handler lets each axis field be compared after the
        // refusal.
        const AppState before = t.state;
        for (Control* display :
             {&t.controls.StaticText6, &t.controls.StaticText7, &t.controls.Label11, &t.controls.Label12})
            display->text = "shown before";
        (t.controls.*c.edit).text = c.text;
        t.run(c.handler);
        const std::vector<std::string> seen = t.takeSeen();
        // An empty hint means only the error line is reported; otherwise the hint line follows it.
        const bool hinted = *c.hint != '\0';
        ASSERT_EQ(seen.size(), hinted ? 2u : 1u);
        // rfind from position 0 checks that the first line starts with "error: ".
        EXPECT_EQ(seen[0].rfind("error: ", 0), 0u) << seen[0];
        EXPECT_NE(seen[0].find(c.error), std::string::npos) << seen[0];
        if (hinted) {
            EXPECT_EQ(seen[1], std::string("hint: ") + c.hint);
        }
        EXPECT_EQ((t.controls.*c.edit).text, c.text);
        for (const Control* display :
             {&t.controls.StaticText6, &t.controls.StaticText7, &t.controls.Label11, &t.controls.Label12})
            EXPECT_EQ(display->text, "shown before");
        EXPECT_EQ(t.state.XStart, before.XStart);
        EXPECT_EQ(t.state.XStep, before.XStep);
        EXPECT_EQ(t.state.XSteps, before.XSteps);
        EXPECT_EQ(t.state.XPixelsPerStep, before.XPixelsPerStep);
        EXPECT_EQ(t.state.YStart, before.YStart);
        EXPECT_EQ(t.state.YStep, before.YStep);
        EXPECT_EQ(t.state.YSteps, before.YSteps);
        EXPECT_EQ(t.state.YPixelsPerStep, before.YPixelsPerStep);
        EXPECT_EQ(t.app->DecimalSeparator, ',');
    }
}

TEST(TitleButtons, StampTheTitlesAtTheirPoints)
{
    TestApp t;
    t.controls.Edit4.text = "bottom";
    t.run(Button14Click);
    EXPECT_TRUE(textAt(t.controls.Image1.picture.raster(), 250, 520, "bottom"));

    t.controls.Edit8.text = "AAAA";
    t.run(Button13Click);
    t.controls.Edit8.text = "BB";
    t.run(Button13Click);
    const Raster& p = t.controls.Image1.picture.raster();
    // The shorter second title is drawn over the first without clearing it, so the first title's
    // last two letters stay where its third letter began.
    EXPECT_TRUE(textAt(p, 250, 20, "BB")) << "the second text over the first";
    EXPECT_TRUE(textAt(p, 262, 20, "AA")) << "the rest of the first stays";
}

} // namespace
