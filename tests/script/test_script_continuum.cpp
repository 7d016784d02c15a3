// The "Continuum" panel from scripts: its boxes take `text` and `check`, its button `click`, the
// result is an output line and the settings show in the JSON dump.
#include "app/rooms.h"
#include "app/snapshot.h"
#include "recording/scripted_ui.h"
#include "script/script_runner.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ScriptTestApp = FurnishedTestApp<ScriptedUi, furnishApp>;

// Runs a whole script through runScriptLines on the test app's own application and scripted UI. It
// returns the run status and hands back in `faults` all text written to the fault stream, so a
// failed assertion can print it.
int runScript(ScriptTestApp& t, const std::string& script, std::string& faults)
{
    ScriptSession session{.app = *t.app, .ui = t.ui};
    std::istringstream in(script);
    std::ostringstream faultText;
    // The script is read line by line from the string. Faults go to their own stream, apart from
    // the lines the UI collects.
    const int status = runScriptLines(session, in, faultText);
    faults = faultText.str();
    return status;
}

TEST(ScriptContinuum, PanelSettingsFitAndResultLine)
{
    ScriptTestApp t;
    std::string faults;
    // The table comes from the examples folder of the source tree, so SPECDESK_SOURCE_DIR must be
    // defined when the test is built.
    const std::string table = std::string(SPECDESK_SOURCE_DIR) + "/examples/halpha_two_column.txt";
    // ContUsePicks is checked and then unchecked, so the dump must show it false. The fit button
    // comes last, after every setting is typed.
    const int status = runScript(t,
                                 "table Memo1 " + table +
                                     "\n"
                                     "click Button1\n"
                                     "text ContFunction chebyshev\n"
                                     "text ContOrder 3\n"
                                     "text ContLowReject 2.5\n"
                                     "text ContHighReject 2.5\n"
                                     "text ContIterations 5\n"
                                     "text ContGrow 0.5\n"
                                     "text ContAverage -3\n"
                                     "check ContUsePicks\n"
                                     "uncheck ContUsePicks\n"
                                     "click ContinuumFit1\n",
                                 faults);
    ASSERT_EQ(status, ScriptRan) << faults;
    // takeSeen hands over the lines collected so far. Only the last three are checked, so any
    // lines before the load message do not matter.
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[seen.size() - 3], "message: LOADED LEFT TABLE");
    // The used and rejected counts depend on the fit, so only the prefix and the presence of each
    // field are checked.
    EXPECT_THAT(seen[seen.size() - 2], StartsWith("continuum: function=chebyshev order=3 used="));
    EXPECT_THAT(seen[seen.size() - 2], HasSubstr(" rejected="));
    EXPECT_THAT(seen[seen.size() - 1], StartsWith("message: Continuum fit: "));

    // Each entry must appear verbatim in the JSON. That makes the key order and the spacing inside
    // an entry part of what is tested.
    const std::string json = snapshotJson(*t.app, false);
    for (
        const char* entry :
        {R"("ContFunction": {"text": "chebyshev", "visible": true})",
         R"("ContOrder": {"text": "3", "visible": true})",
         R"("ContLowReject": {"text": "2.5", "visible": true})",
         R"("ContHighReject": {"text": "2.5", "visible": true})",
         R"("ContIterations": {"text": "5", "visible": true})",
         R"("ContGrow": {"text": "0.5", "visible": true})",
         R"("ContAverage": {"text": "-3", "visible": true})",
         R"("ContUsePicks": {"text": "Picked points are sample regions", "visible": true, "checked": false})",
         R"("ContinuumFit1": {"text": "Fit continuum", "visible": true})"})
        EXPECT_THAT(json, HasSubstr(entry));
}

TEST(ScriptContinuum, TheButtonIsNotAnEditBoxNorTheBoxesButtons)
{
    struct Case {
        const char* line;
        const char* fault;
    };
    const Case cases[] = {
        {"text ContinuumFit1 x\n", "script line 1: ContinuumFit1 is not an edit box\n"},
        {"check ContOrder\n", "script line 1: ContOrder is not a check box\n"},
        {"click ContOrder\n", "script line 1: ContOrder cannot be clicked\n"},
    };
    for (const Case& c : cases) {
        // A fresh app for each case keeps one faulty line from affecting the next.
        ScriptTestApp t;
        std::string faults;
        EXPECT_EQ(runScript(t, c.line, faults), ScriptFaulty) << c.line;
        // The fault text is compared whole, not as a substring.
        EXPECT_EQ(faults, c.fault);
    }
}

} // namespace
