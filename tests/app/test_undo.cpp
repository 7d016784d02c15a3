// Undo and redo of the program's commands: each command of the table is undone and redone on a running
// program, and the whole context (the dump, the picture, the parts beside it) and every file of the drive
// must come back byte for byte on either side.
#include "app/rooms.h"
#include "app/snapshot.h"
#include "app/spectrum_arrival.h"
#include "app/startup.h"
#include "core/command_runner.h"
#include "core/working_files.h"
#include "measure/measure_controls.h"
#include "plot/plot_controls.h"
#include "plot/plot_release.h"
#include "spectrum/result_sigma.h"
#include "support/fits_fixture.h"
#include "support/test_app.h"
#include "undo/undo_controls.h"
#include "undo/undo_history.h"
#include "units/units_controls.h"
#include "units/units_session.h"
#include "velocity/cross_correlation_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ProgramTestApp = FurnishedTestApp<RecordingUi, furnishApp>;

/** Everything of the running program a command may change, and every file of its drive. */
struct WholeProgram {
    // The snapshot JSON, taken with closed false.
    std::string dump;
    Raster raster = Raster::blank16Colour();
    // The number of drawing operations behind the picture, so two drawings that end on the same
    // pixels but were built differently still compare unequal.
    std::size_t operations = 0;
    ResultSigma result;
    ShownFile shown;
    CorrelationSession correlation;
    UnitsSession units;
    // Every regular file under the drive root, keyed by its path relative to the root, mapped to
    // its bytes.
    std::map<std::string, std::string> files;
};

WholeProgram wholeProgram(ProgramTestApp& t)
{
    // The status bar is each command's own note (undo's too): it is not part of what comes back.
    Control& status = t.controls[StatusBar1];
    const std::string note = status.text;
    status.text.clear();
    WholeProgram whole{snapshotJson(*t.app, false),
                       t.controls.Image1.picture.raster(),
                       t.controls.Image1.picture.drawing().size(),
                       t.app->part<ResultSigma>(),
                       t.app->part<ShownFile>(),
                       t.app->part<CorrelationSession>(),
                       t.app->part<UnitsSession>(),
                       {}};
    // The note is put back so the program still shows it once the snapshot is taken.
    status.text = note;
    // The walk covers the whole drive, so a file a command creates, such as an.txt, shows up as an
    // extra name after undo.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(t.drive.root()))
        if (entry.is_regular_file())
            whole.files[fs::relative(entry.path(), t.drive.root()).string()] = readFileBytes(entry.path());
    return whole;
}

void expectSame(const WholeProgram& expected, const WholeProgram& actual)
{
    EXPECT_EQ(expected.dump, actual.dump);
    EXPECT_TRUE(expected.raster == actual.raster) << "the picture";
    EXPECT_EQ(expected.operations, actual.operations) << "the drawing";
    EXPECT_TRUE(expected.result == actual.result) << "σ of the result";
    EXPECT_EQ(expected.shown.name, actual.shown.name) << "the file the title names";
    EXPECT_TRUE(expected.correlation == actual.correlation);
    EXPECT_TRUE(expected.units == actual.units) << "the unit the table shows";
    std::vector<std::string> expectedNames;
    std::vector<std::string> actualNames;
    for (const auto& [name, bytes] : expected.files)
        expectedNames.push_back(name);
    for (const auto& [name, bytes] : actual.files)
        actualNames.push_back(name);
    // Asserting the names first stops the test before at() below, which would throw for a name
    // only the expected side has.
    ASSERT_EQ(expectedNames, actualNames) << "the files of the drive";
    for (const auto& [name, bytes] : expected.files)
        EXPECT_TRUE(bytes == actual.files.at(name))
            << name << " differs: " << bytes.size() << " bytes expected, " << actual.files.at(name).size()
            << " found";
}

/** The program started on the example table, read and plotted, as a user finds it. */
struct RunningProgram : ProgramTestApp {
    // Copies the example table and FITS file from the source tree onto the test drive and starts
    // on the table without recording an undo step, so each test begins with nothing to undo;
    // takeSeen drops the start-up log.
    RunningProgram()
    {
        const fs::path table = drive.root() / "halpha.txt";
        fs::copy_file(fs::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt", table);
        fs::copy_file(fs::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_linear.fits",
                      drive.root() / "halpha.fits");
        const std::vector<std::string> arguments{table.string()};
        runWithoutUndo(*app, [&arguments](App& a) { startpart(a, arguments); });
        takeSeen();
    }

    // click and key look up the handler bound to the id or key and run it through runCommand under
    // that id, which the undo log shows as command=.
    void click(std::string_view id) { runCommand(*app, clickCommand(id)->handler, id); }
    void key(std::string_view key) { runCommand(*app, keyCommand(key, KeyScope::Window)->handler, key); }
    // A left-button release with start and end at the same point, run under the name mouseup.
    void release(int x, int y)
    {
        runCommand(
            *app,
            [x, y](App& a) {
                releaseOnPlot(a, {x, y, x, y, MouseButton::Left});
            },
            "mouseup");
    }
    std::size_t undoSteps() const { return app->part<UndoHistory>().steps.undoCount(); }
};

struct CommandCase {
    const char* what;
    std::function<void(RunningProgram&)> prepare;
    std::function<void(RunningProgram&)> command;
};

const std::vector<CommandCase>& commandCases()
{
    // Each case's prepare may record steps of its own, but they come before the count is taken;
    // only the command itself must add exactly one step. The FIT cases pick two points with
    // RadioButton2 chosen before clicking Button15.
    static const std::vector<CommandCase> cases{
        {"FIT (an.txt created)",
         [](RunningProgram& t) {
             t.controls.selectRadio(t.controls.RadioButton2);
             t.release(80, 320);
             t.release(730, 321);
         },
         [](RunningProgram& t) { t.click("Button15"); }},
        {"FIT again (an.txt replaced)",
         [](RunningProgram& t) {
             t.controls.selectRadio(t.controls.RadioButton2);
             t.release(80, 320);
             t.release(730, 321);
             t.click("Button15");
             t.release(400, 318);
         },
         [](RunningProgram& t) { t.click("Button15"); }},
        {"flat continuum", [](RunningProgram& t) { t.release(300, 320); },
         [](RunningProgram& t) { t.click("Button21"); }},
        {"red shift", [](RunningProgram& t) { t.controls.Edit10.text = "0.01"; },
         [](RunningProgram& t) { t.click("Button23"); }},
        {"STORE", [](RunningProgram&) {}, [](RunningProgram& t) { t.click("Button10"); }},
        {"import",
         [](RunningProgram& t) {
             t.release(300, 320);
             t.ui.queue({QueuedAnswer::Kind::Open, (t.drive.root() / "halpha.fits").string()});
         },
         [](RunningProgram& t) { t.click("FileImport1"); }},
        {"Continuum panel fit", [](RunningProgram&) {}, [](RunningProgram& t) { t.click("ContinuumFit1"); }},
        {"line measurement (a row appended to lines.csv)",
         [](RunningProgram& t) {
             t.click(MeasureLine1.name);
             t.release(120, 300);
             t.release(700, 300);
             t.click(MeasureLine1.name);
             t.release(150, 300);
         },
         [](RunningProgram& t) { t.release(650, 300); }},
        {"New", [](RunningProgram&) {}, [](RunningProgram& t) { t.key("Ctrl+N"); }},
        {"the spectrum shown in nm",
         [](RunningProgram& t) {
             const fs::path file = t.drive.root() / "angstrom.fits";
             std::ofstream(file, std::ios::binary) << fitsfixture::image(
                 {1, 2, 3, 2, 1}, {fitsfixture::card("CRVAL1", "6500"), fitsfixture::card("CDELT1", "2"),
                                   fitsfixture::card("CUNIT1", "'Angstrom'")});
             t.ui.queue({QueuedAnswer::Kind::Open, file.string()});
             t.click("FileImport1");
             t.controls[XUnit1].text = "nm";
         },
         [](RunningProgram& t) { t.click(ApplyUnits1.name); }},
    };
    return cases;
}

TEST(Undo, EveryCommandComesBackByteForByteOnEitherSide)
{
    // A fresh RunningProgram for each case keeps one case's state and files out of the next.
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.what);
        RunningProgram t;
        c.prepare(t);
        const WholeProgram before = wholeProgram(t);
        const std::size_t steps = t.undoSteps();
        c.command(t);
        ASSERT_EQ(t.undoSteps(), steps + 1) << "the command is a step";
        const WholeProgram after = wholeProgram(t);
        // Requiring a change in the dump or the files keeps a command that does nothing from
        // passing the round trips trivially.
        ASSERT_TRUE(before.dump != after.dump || before.files != after.files) << "the command did something";

        // Two rounds show that undo and redo can be repeated, each returning to the same state.
        for (int round = 0; round < 2; ++round) {
            t.click(EditUndo1.name);
            expectSame(before, wholeProgram(t));
            t.click(EditRedo1.name);
            expectSame(after, wholeProgram(t));
        }
        // The last move is a redo, so the count is back at steps + 1.
        EXPECT_EQ(t.undoSteps(), steps + 1) << "undo and redo are no steps";
    }
}

TEST(Undo, TheStatusBarAndTheScriptLineSayWhatWasUndone)
{
    RunningProgram t;
    // Two steps are made, the plot click and then Button21; undo takes them back newest first, the
    // status bar naming each step and the log giving the command id and the steps left.
    t.release(300, 320);
    t.click("Button21");
    t.takeSeen();
    t.key("Ctrl+Z");
    EXPECT_EQ(t.controls[StatusBar1].text, "Undone: Inport Continum");
    t.key("Ctrl+Z");
    EXPECT_EQ(t.controls[StatusBar1].text, "Undone: click on the plot");
    t.key("Ctrl+Shift+Z");
    EXPECT_EQ(t.controls[StatusBar1].text, "Redone: click on the plot");
    EXPECT_EQ(t.takeSeen(),
              (std::vector<std::string>{"undo: command=Button21 steps=1", "undo: command=mouseup steps=0",
                                        "redo: command=mouseup steps=1"}));
}

TEST(Undo, NothingToUndoIsANoteAndChangesNothing)
{
    RunningProgram t;
    const WholeProgram started = wholeProgram(t);
    // With no steps, undo and redo only write a note; the log reports command=none steps=0 and
    // nothing else changes.
    t.click(EditUndo1.name);
    EXPECT_EQ(t.controls[StatusBar1].text, "Nothing to undo");
    t.click(EditRedo1.name);
    EXPECT_EQ(t.controls[StatusBar1].text, "Nothing to redo");
    EXPECT_EQ(t.takeSeen(),
              (std::vector<std::string>{"undo: command=none steps=0", "redo: command=none steps=0"}));
    expectSame(started, wholeProgram(t));
}

TEST(Undo, ANewCommandAfterUndoClearsTheRedo)
{
    RunningProgram t;
    t.release(300, 320);
    t.click("Button21");
    t.click(EditUndo1.name);
    // Ctrl+N after an undo is a new step, so the undone Button21 can no longer be redone, and undo
    // now takes back Ctrl+N with one step left.
    t.key("Ctrl+N");
    t.takeSeen();
    t.click(EditRedo1.name);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"redo: command=none steps=0"});
    t.click(EditUndo1.name);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"undo: command=Ctrl+N steps=1"});
}

} // namespace
