#include "plot/plot_tool.h"

#include "support/test_app.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ControlDeclaration ToolA{"ToolA", ControlKind::CheckBox, "A"};
constexpr ControlDeclaration ToolB{"ToolB", ControlKind::CheckBox, "B"};

/** Which tools were told to stop, in order. */
struct Stopped {
    std::string names;
};

void release(App&, const PlotGesture&) {}

/** A context with two checkable tools that note when they are stopped. */
void addTwoTools(App& app)
{
    constexpr ControlDeclaration declarations[] = {ToolA, ToolB};
    app.controls.add(declarations);
    const PlotTool tools[] = {
        {ToolA.name, release, [](App& a) { a.part<Stopped>().names += "A"; }},
        {ToolB.name, release, [](App& a) { a.part<Stopped>().names += "B"; }},
    };
    addPlotTools(app, tools);
}

// A click flips the tool; whichever tool is turned off, the clicked one included, is stopped.
TEST(PlotTool, ToggleFlipsAndStopsWhatItTurnsOff)
{
    struct Case {
        const char* name;
        bool aOn;
        bool bOn;
        bool nowOn;
        bool bAfter;
        const char* stopped;
    };
    const Case cases[] = {
        {"both off: A on", false, false, true, false, ""},
        {"B on: A on, B stopped", false, true, true, false, "B"},
        {"A on: A off and stopped", true, false, false, false, "A"},
    };
    for (const Case& c : cases) {
        TestApp t;
        addTwoTools(*t.app);
        t.controls[ToolA].checked = c.aOn;
        t.controls[ToolB].checked = c.bOn;
        EXPECT_EQ(togglePlotTool(*t.app, ToolA.name), c.nowOn) << c.name;
        EXPECT_EQ(t.controls[ToolA].checked, c.nowOn) << c.name;
        EXPECT_EQ(t.controls[ToolB].checked, c.bAfter) << c.name;
        EXPECT_EQ(t.app->part<Stopped>().names, c.stopped) << c.name;
    }
}

} // namespace
