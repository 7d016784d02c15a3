// The cutter and the calibrator really started, as fake programs that record how they were run.

#include "exchange/calibration_handoff.h"
#include "exchange/table_transfer.h"
#include "support/fake_program.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A fake program of the test's own drive at the program's fixed path.
FakeProgram fakeProgram(const TestApp& t, std::string_view programPath, const std::string& name)
{
    // Places the fake program at the drive-native form of the program's fixed path, under the test
    // drive's root.
    return FakeProgram(t.drive.native(programPath), t.drive.root(), name);
}

TEST(SiblingPrograms, CutStartsTheCutterWithoutArgumentsAndDoesNotWait)
{
    TestApp t;
    // With launching on, the ui starts the program as a real process instead of only logging the
    // launch.
    t.ui.setLaunchPrograms(true);
    const FakeProgram cutter = fakeProgram(t, "C://VELK//KOLDAR//ORVENT.exe", "cutter");
    t.setTable(t.controls.Memo1, "4000 1\r\n");

    t.run(Button19Click);
    // Nothing is recorded right after the command returns, so the command did not wait for the
    // cutter to finish.
    EXPECT_FALSE(cutter.recorded()) << "the cutter is still waiting for its release";
    EXPECT_EQ(cutter.releaseAndTakeRecord(), "released\n");
    EXPECT_EQ(readFileBytes(t.drive.native("C://VELK//KOLDAR//F.txt")), "4000 1\r\n");
}

TEST(SiblingPrograms, GoOnStartsTheCalibratorWithXsxAndDoesNotWait)
{
    TestApp t;
    t.ui.setLaunchPrograms(true);
    const FakeProgram calibrator = fakeProgram(t, "C://VELK//Zantrel.exe", "calibrator");
    t.ui.queue({QueuedAnswer::Kind::No, ""});

    t.run(Button24Click);
    EXPECT_TRUE(t.ui.closeRequested());
    EXPECT_FALSE(calibrator.recorded());
    // The record shows "released" followed by the arguments the calibrator got, here just xsx.
    EXPECT_EQ(calibrator.releaseAndTakeRecord(), "released\nxsx\n");
}

TEST(SiblingPrograms, AMissingCutterIsNotReported)
{
    TestApp t;
    t.ui.setLaunchPrograms(true);
    // No fake cutter exists at this path. Only the launch line is logged, with no error after it.
    t.run(Button19Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>({"launch: C://VELK//KOLDAR//ORVENT [show 0]"}));
}

} // namespace
