// The window's recording wrapper passes a command's result line on to the user interface it wraps.
#include "recording/answer_recording_ui.h"
#include "recording/scripted_ui.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AnswerRecordingUi, PassesResultLinesOn)
{
    TempDrive drive;
    std::vector<std::string> seen;
    ScriptedUi inner([&seen](const std::string& line) { seen.push_back(line); }, drive.mapping());
    SessionRecorder recorder;
    AnswerRecordingUi ui(inner, recorder);
    ui.reportResult("continuum: function=spline3 order=1 used=3 rejected=0 rms=0");
    EXPECT_EQ(seen, std::vector<std::string>{"continuum: function=spline3 order=1 used=3 rejected=0 rms=0"});
}

} // namespace
