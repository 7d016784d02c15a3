// Recording a session from a script run (the same recorder the window uses): what is written, and
// that the recording replays to the same state on another copy of the spectrum.
#include "app/snapshot.h"
#include "platform/app_error.h"
#include "recording/recording_commands.h"
#include "recording/script_recording.h"
#include "script/headless_session.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

// The example spectrum, read once for all tests. Each run writes its own copy, so runs share no
// file.
const std::string Spectrum =
    readFileBytes(std::string(SPECDESK_SOURCE_DIR) + "/examples/halpha_two_column.txt");

/** A headless program on a drive of its own, started on a copy of the spectrum. */
struct HeadlessRun {
    // Declared first, because the table path and the session below are built from it in
    // declaration order.
    TempDrive drive;
    // The copy's path differs from run to run, which snapshot() hides.
    std::filesystem::path table = drive.root() / "spec.txt";
    std::vector<std::string> seen;
    // Every line the session shows the user is appended to seen. The drive mapping is what lets
    // drive.native find the application's own files on this temporary drive.
    HeadlessSession session{[this](const std::string& line) { seen.push_back(line); }, drive.mapping(), '.'};
    std::string faults;

    HeadlessRun()
    {
        writeFileBytes(table, Spectrum);
        std::ostringstream startFaults;
        // Non-fatal inside the constructor: a failed start is reported, and the checks that follow
        // then fail visibly.
        EXPECT_EQ(session.start({table.string()}, startFaults), ScriptRan);
    }

    // Same pattern as the runner fixture: faults holds only the latest run's text.
    int run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream faultText;
        const int status = session.run(in, faultText);
        faults = faultText.str();
        return status;
    }

    /** The snapshot without the start table's path, which differs from run to run. */
    std::string snapshot()
    {
        App& app = session.app();
        // CommandLinePath is cleared only while snapshotJson runs and is restored afterwards, so
        // later runs still have their start table.
        const std::string startTable = app.state.CommandLinePath;
        app.state.CommandLinePath.clear();
        std::string json = snapshotJson(app, false);
        app.state.CommandLinePath = startTable;
        return json;
    }
};

// Touches each kind of recorded step. An answer line comes before the step that takes it: the save
// answer is taken by the click on Button16, and the cancel by Ctrl+S. The last edit comes after
// every action.
const std::string Workflow = "select RadioButton2\n"
                             "click Button11\n"
                             "mouseup Image1 100 300\n"
                             "mouseup Image1 400 290 middle\n"
                             "mouseup Label9 5 5\n"
                             "click Button15\n"
                             "text Edit10 0.02\n"
                             "check CheckBox7\n"
                             "click Button23\n"
                             "answer save {TABLE}.norm.txt\n"
                             "click Button16\n"
                             "answer cancel\n"
                             "key Ctrl+S\n"
                             "text Edit8 left over\n";

/** Runs the workflow between "Record session..." (into `script`) and "Stop recording". */
int recordWorkflow(HeadlessRun& run, const std::filesystem::path& script)
{
    // The first answer is the file the recording goes to, taken when FileRecord1 is clicked.
    // Everything up to FileRecordStop1 is recorded.
    return run.run("answer save " + script.string() + "\nclick FileRecord1\n" + Workflow +
                   "click FileRecordStop1\n");
}

// The file opens with three comment lines and uses CRLF endings. Both releases over Image1, left
// and middle, become pick lines in data units. The save beside the start table is written with
// {OUT}/{NAME}.
TEST(SessionRecorder, WritesTheActionsWithTheirEditsAndAnswersInTheOrderTheyReplay)
{
    HeadlessRun recording;
    const auto script = recording.drive.root() / "session.txt";
    ASSERT_EQ(recordWorkflow(recording, script), ScriptRan) << recording.faults;
    EXPECT_EQ(readFileBytes(script), "# A session recorded by specdesk. Replay it with\r\n"
                                     "#   specdesk-script SCRIPT TABLE         (on one table)\r\n"
                                     "#   specdesk-script SCRIPT --each FILE... (on many)\r\n"
                                     "select RadioButton2\r\n"
                                     "click Button11\r\n"
                                     // Picks in data units; one off the spectrum stays a pixel.
                                     "pick 6481.4287109375 1.440000057220459\r\n"
                                     "pick 6610 1.5199999809265137\r\n"
                                     "mouseup Label9 5 5 left\r\n"
                                     "click Button15\r\n"
                                     "check CheckBox7\r\n" // edits between two actions: in control order
                                     "text Edit10 0.02\r\n"
                                     "click Button23\r\n"
                                     "answer save {OUT}/{NAME}.norm.txt\r\n"
                                     "click Button16\r\n"
                                     "answer cancel\r\n"
                                     "key Ctrl+S\r\n"
                                     "text Edit8 left over\r\n")
        << "an edit made just before stopping is still recorded";
    // Stopping leaves the recorder inactive.
    EXPECT_FALSE(recording.session.app().part<ScriptRecording>().active());
}

// A run on a fresh drive replays the recorded text. It must reach the same snapshot and write the
// same files, both under the application's own paths and beside its own start table, so {OUT} and
// {NAME} resolve against the replay's table.
TEST(SessionRecorder, TheRecordingReplaysToTheSameStateOnAnotherCopyOfTheSpectrum)
{
    HeadlessRun original;
    const auto script = original.drive.root() / "session.txt";
    ASSERT_EQ(recordWorkflow(original, script), ScriptRan) << original.faults;

    HeadlessRun replay;
    ASSERT_EQ(replay.run(readFileBytes(script)), ScriptRan) << replay.faults;
    EXPECT_EQ(replay.snapshot(), original.snapshot());
    for (const char* file :
         {"C://VELK//KOLDAR//an.txt", "C://VELK//KOLDAR//F0.txt", "C://VELK//KOLDAR//f_shifted.txt"})
        EXPECT_EQ(readFileBytes(replay.drive.native(file)), readFileBytes(original.drive.native(file)))
            << file;
    EXPECT_EQ(readFileBytes(replay.drive.root() / "spec.txt.norm.txt"),
              readFileBytes(original.drive.root() / "spec.txt.norm.txt"))
        << "the saved table lies next to the table the replay was started on";
    // Without this check, both runs failing to write the file would pass the comparison above on
    // two equal "<missing>" results.
    EXPECT_NE(readFileBytes(replay.drive.root() / "spec.txt.norm.txt"), "<missing>");
}

// The import asks for an X window. Answered in long form with to before from, it is recorded in
// the short form with from first, "answer window 20000.5 100".
TEST(SessionRecorder, TheXWindowOfAnImportIsRecordedInItsShortForm)
{
    HeadlessRun run;
    const auto script = run.drive.root() / "session.txt";
    const auto spectrum = run.drive.root() / "long.fits";
    writeFileBytes(spectrum,
                   fitsfixture::image(std::vector<double>(30001, 1.0),
                                      {fitsfixture::card("CRVAL1", "1"), fitsfixture::card("CRPIX1", "1")}));
    ASSERT_EQ(run.run("answer save " + script.string() + "\nclick FileRecord1\nanswer open " +
                      spectrum.string() +
                      "\nanswer form to=100 from=20000.5\nclick FileImport1\nclick FileRecordStop1\n"),
              ScriptRan)
        << run.faults;
    const std::string recorded = readFileBytes(script);
    EXPECT_NE(recorded.find("\r\nanswer open " + spectrum.string() +
                            "\r\nanswer window 20000.5 100\r\nclick FileImport1\r\n"),
              std::string::npos)
        << recorded;
}

TEST(SessionRecorder, APlaceholderWithoutAStartTableIsAFaultOfTheScript)
{
    TempDrive drive;
    HeadlessSession session([](const std::string&) {}, drive.mapping(), '.');
    std::ostringstream faults;
    ASSERT_EQ(session.start({}, faults), ScriptRan);
    std::istringstream script("# {TABLE} in a comment is no use of it\nclick Button1\nanswer open {TABLE}\n");
    EXPECT_EQ(session.run(script, faults), ScriptFaulty);
    EXPECT_EQ(faults.str(), "script line 3: the script names the table as {TABLE}, but no table was given\n");
}

// After recording starts, the recorder is restarted on /dev/full, where every write fails for lack
// of space. The next recorded click fails to write, and the recorder stops. The record item is
// shown again and the stop item hidden, and the last seen line is the error. The script itself
// still runs to its end as ScriptRan.
TEST(SessionRecorder, ARecordingThatCannotBeWrittenStopsAndSaysSo)
{
    HeadlessRun run;
    const auto script = run.drive.root() / "session.txt";
    ASSERT_EQ(run.run("answer save " + script.string() + "\nclick FileRecord1\n"), ScriptRan);
    // The disk is full: /dev/full takes the place of the script file.
    App& app = run.session.app();
    app.part<ScriptRecording>().start({"/dev/full", "/dev/full"}, "");
    ASSERT_EQ(run.run("click Button11\nclick Button11\n"), ScriptRan) << run.faults;
    EXPECT_FALSE(app.part<ScriptRecording>().active());
    EXPECT_TRUE(app.controls[FileRecord1].visible);
    EXPECT_FALSE(app.controls[FileRecordStop1].visible);
    ASSERT_FALSE(run.seen.empty());
    EXPECT_EQ(
        run.seen.back(),
        "error: Cannot write file \"/dev/full\". No space left on device. The session is no longer recorded.")
        << "two sentences, each with its full stop";
}

/** The files this process writes may grow only to `bytes` while it lives, as on a disk that is full. */
class FileSizeLimit {
  public:
    // Saves the current limit and the SIGXFSZ handler so the destructor can restore both. Only the
    // soft limit is lowered; the hard limit is copied back unchanged.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit, then the handler. A lowered limit left behind would make the process's
    // later file writes fail.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    // Not copyable, so the saved state is restored once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
};

// The limit allows exactly the first line and "mouseup", so the second line could be written only
// in part. The recorder must throw FileError and leave only the first whole line. Once the limit
// is lifted, the next line is appended after it.
TEST(SessionRecorder, ADiskThatFillsUpInTheMiddleOfALineLeavesOnlyWholeLines)
{
    TempDrive drive;
    const auto file = drive.root() / "session.txt";
    ScriptRecording recording;
    recording.start({file.string(), file}, "");
    recording.writeLine("click Button11");
    {
        // The limit holds only inside this block and is lifted when full is destroyed, before the
        // file is read.
        const FileSizeLimit full(std::string("click Button11\r\nmouseup").size());
        // Half of this line would replay as another step ("mouseup" with no coordinates, or worse).
        EXPECT_THROW(recording.writeLine("mouseup Image1 100 300 left"), FileError);
    }
    EXPECT_EQ(readFileBytes(file), "click Button11\r\n");
    recording.writeLine("click Button15");
    EXPECT_EQ(readFileBytes(file), "click Button11\r\nclick Button15\r\n") << "room again: on after it";
}

// A table changed in many lines is recorded as a table step naming a file written beside the
// script. The file is named after the script, the control and a counter, and is given relative to
// the script's folder. A replay pointed at the new folder finds it there.
TEST(SessionRecorder, ATableKeptBesideTheScriptIsNamedRelativeToItAndFoundBesideIt)
{
    HeadlessRun recording;
    const auto script = recording.drive.root() / "session.txt";
    // A table changed in more lines than `line` steps are written for is kept in a file.
    std::string longTable;
    // Forty lines from "6500 1" and "6501 2" up to "6539 2", the second value cycling through 1, 2
    // and 3.
    for (int i = 0; i < 40; ++i)
        longTable += std::to_string(6500 + i) + " " + std::to_string(1 + i % 3) + "\r\n";
    const auto edited = recording.drive.root() / "edited.txt";
    writeFileBytes(edited, longTable);
    ASSERT_EQ(recording.run("answer save " + script.string() + "\nclick FileRecord1\ntable Memo1 " +
                            edited.string() + "\nclick Button1\nclick FileRecordStop1\n"),
              ScriptRan)
        << recording.faults;
    const std::string recorded = readFileBytes(script);
    EXPECT_NE(recorded.find("\r\ntable Memo1 session.txt.Memo1-1.txt\r\nclick Button1\r\n"),
              std::string::npos)
        << recorded;

    // The script and its table moved together to another folder, replayed from elsewhere.
    const auto moved = recording.drive.root() / "moved";
    std::filesystem::create_directory(moved);
    std::filesystem::rename(script, moved / "session.txt");
    // The script and its table file move together, so the old folder holds neither.
    std::filesystem::rename(script.string() + ".Memo1-1.txt", moved / "session.txt.Memo1-1.txt");
    HeadlessRun replay;
    std::istringstream in(readFileBytes(moved / "session.txt"));
    std::ostringstream faults;
    // No table is given, and moved is passed as the folder the script's relative names are
    // resolved against.
    ASSERT_EQ(replay.session.startAndRun({}, in, faults, {}, moved), ScriptRan) << faults.str();
    EXPECT_EQ(replay.session.app().controls.Memo1.lines.text(),
              recording.session.app().controls.Memo1.lines.text());
    // All 40 lines arrived.
    EXPECT_EQ(replay.session.app().controls.Memo1.lines.count(), 40);
}

} // namespace
