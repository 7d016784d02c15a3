/*
 * Tests the plot verbs mousemove, wheel and drag, and key shortcuts. It checks how they parse,
 * including defaults for their optional trailing words, and the exact fault text for malformed
 * lines. It also checks that they refuse controls other than the plot Image1, and what they do
 * when no spectrum is plotted. Each run builds a fresh ScriptTestApp and a ScriptSession over its
 * app and ui. Lines go through runScriptLines, and the results are read from the faults stream,
 * the app's seen lines and its state.
 */
#include "app/rooms.h"
#include "recording/script_parser.h"
#include "script/script_runner.h"

#include "recording/scripted_ui.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using ScriptTestApp = FurnishedTestApp<ScriptedUi, furnishApp>;

TEST(PlotVerbs, ParseWithTheirOptionalWords)
{
    // Negative coordinates parse, so a point off the plot can be named.
    const auto move = std::get<MouseMoveStep>(*parseScriptLine("mousemove Image1 12 -3"));
    EXPECT_EQ(move.control, "Image1");
    EXPECT_EQ(move.x, 12);
    EXPECT_EQ(move.y, -3);
    const auto wheel = std::get<WheelStep>(*parseScriptLine("wheel Image1 400 300 -2 shift"));
    EXPECT_EQ(wheel.steps, -2);
    EXPECT_TRUE(wheel.shift);
    // Leaving out the modifier means no shift.
    EXPECT_FALSE(std::get<WheelStep>(*parseScriptLine("wheel Image1 400 300 1")).shift);
    const auto drag = std::get<DragStep>(*parseScriptLine("drag Image1 1 2 3 4 middle"));
    EXPECT_EQ(drag.x1, 1);
    EXPECT_EQ(drag.y2, 4);
    EXPECT_EQ(drag.button, MouseButton::Middle);
    // Leaving out the button means a left drag.
    EXPECT_EQ(std::get<DragStep>(*parseScriptLine("drag Image1 1 2 3 4")).button, MouseButton::Left);
}

// Each line must throw ScriptFault with exactly this text. Line counts too few and too many give
// the same usage message. The "script line N:" prefix is absent here, since it appears only when
// runScriptLines reports a fault.
TEST(PlotVerbs, MalformedLinesAreFaultsOfTheScript)
{
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {"mousemove Image1 1", "mousemove expects NAME X Y"},
        {"mousemove Image1 1 2 3", "mousemove expects NAME X Y"},
        {"mousemove Image1 a 2", "coordinate \"a\" is not an integer"},
        {"wheel Image1 1 2", "wheel expects NAME X Y STEPS [shift]"},
        {"wheel Image1 1 2 3 ctrl", "unknown wheel modifier \"ctrl\" (shift)"},
        {"wheel Image1 1 2 1.5", "wheel steps \"1.5\" is not an integer"},
        {"drag Image1 1 2 3", "drag expects NAME X1 Y1 X2 Y2 [left|right|middle]"},
        {"drag Image1 1 2 3 4 up", "unknown mouse button \"up\" (left, right or middle)"},
    };
    for (const auto& c : cases) {
        try {
            parseScriptLine(c.line);
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const ScriptFault& fault) {
            EXPECT_STREQ(fault.what(), c.fault) << c.line;
        }
    }
}

// A control that exists but is not the plot gets a different message from a name that matches no
// control. Each fault ends in a newline.
TEST(PlotVerbs, ActOnlyOnThePlot)
{
    const struct {
        const char* script;
        const char* fault;
    } cases[] = {
        {"mousemove Label9 1 1\n", "script line 1: mousemove acts only on the plot Image1, not Label9\n"},
        {"wheel Memo1 1 1 1\n", "script line 1: wheel acts only on the plot Image1, not Memo1\n"},
        {"drag Nothing 1 1 2 2\n", "script line 1: unknown control \"Nothing\"\n"},
        {"key Q\n", "script line 1: unknown shortcut \"Q\"\n"},
    };
    for (const auto& c : cases) {
        ScriptTestApp t;
        // A fresh app per case, so no earlier fault or state carries over.
        ScriptSession session{.app = *t.app, .ui = t.ui};
        std::istringstream in(c.script);
        std::ostringstream faults;
        EXPECT_EQ(runScriptLines(session, in, faults), ScriptFaulty) << c.script;
        EXPECT_EQ(faults.str(), c.fault);
    }
}

// With no spectrum plotted, all four steps run without a fault. Only two status lines come out,
// but the left drag still adds one pick, as the message below states.
TEST(PlotVerbs, WithoutAPlotTheStatusSaysSoAndNothingElseHappens)
{
    ScriptTestApp t;
    ScriptSession session{.app = *t.app, .ui = t.ui};
    std::istringstream in("mousemove Image1 400 300\nwheel Image1 400 300 1\ndrag Image1 1 1 400 400 middle\n"
                          "drag Image1 1 1 400 400\n");
    std::ostringstream faults;
    ASSERT_EQ(runScriptLines(session, in, faults), ScriptRan) << faults.str();
    EXPECT_EQ(t.takeSeen(), (std::vector<std::string>{"status: No plot: load a spectrum and plot it",
                                                      "status: Nothing to zoom: no spectrum on display"}));
    EXPECT_EQ(t.state.PickCount, 1) << "a left drag with the zoom box off picks where it ends";
}

} // namespace
