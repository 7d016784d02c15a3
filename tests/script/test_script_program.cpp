// End-to-end: the built specdesk-script program on a drive of its own, with the sample spectra.

#include "json_reader.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves the declaration of environ to the program. runProgram copies the caller's
// environment from it.
extern char** environ;

namespace {

using ::testing::HasSubstr;

// The sample spectra folder, ending in a slash so that file names can be appended directly.
const std::string examples = std::string(SPECDESK_SOURCE_DIR) + "/examples/";

struct ProgramRun {
    // Stays -1 when the program could not be started. Otherwise it holds the exit code, or 128
    // plus the signal number.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with SPECDESK_DRIVE_C set to the drive and the C locale, so nothing of the
// machine's own setup shows.
ProgramRun runProgram(const TempDrive& drive, const std::vector<std::string>& arguments,
                      const std::string& standardInput = "")
{
    // The standard streams go through files on the temporary drive and are read back only after
    // the child has exited, so no pipes are needed.
    const auto inPath = drive.root() / "stdin.txt";
    const auto outPath = drive.root() / "stdout.txt";
    const auto errPath = drive.root() / "stderr.txt";
    // The input file is written even when it is empty, so that opening it as standard input always
    // finds a file.
    writeFileBytes(inPath, standardInput);

    std::vector<std::string> environment;
    // Drops any drive setting and every variable starting with "LC_" or "LANG" (which also drops
    // LANGUAGE). It then adds this drive and LC_ALL=C, so the machine's own locale cannot change
    // number formats.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("SPECDESK_DRIVE_C=", 0) != 0 && text.rfind("LC_", 0) != 0 &&
            text.rfind("LANG", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("SPECDESK_DRIVE_C=" + drive.root().string());
    environment.push_back("LC_ALL=C");

    // SPECDESK_SCRIPT_PROGRAM is both argv[0] and the path posix_spawn runs. posix_spawn does no
    // PATH search.
    std::vector<std::string> words{SPECDESK_SCRIPT_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv and envp point into the buffers of `words` and `environment`, so those vectors must
    // stay unchanged until posix_spawn returns. Both arrays end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // In the child, descriptor 0 opens the input file read-only. Descriptors 1 and 2 create or
    // truncate the output files with mode 0644.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    // posix_spawn returns an error number instead of setting errno, which is why strerror is given
    // `spawned`.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0) {
        run.err = std::string("cannot start the program: ") + std::strerror(spawned);
        return run;
    }
    int wait = 0;
    waitpid(child, &wait, 0);
    // A program killed by signal 9 reports 137, following the shell convention.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    run.out = readFileBytes(outPath);
    run.err = readFileBytes(errPath);
    return run;
}

// Runs `script` (written to a file) with `arguments` after it.
ProgramRun runScript(const TempDrive& drive, const std::string& script,
                     std::vector<std::string> arguments = {})
{
    // The script is written to script.txt on the drive, and its path goes before the caller's
    // arguments, so the program sees it first.
    const auto scriptPath = drive.root() / "script.txt";
    writeFileBytes(scriptPath, script);
    arguments.insert(arguments.begin(), scriptPath.string());
    return runProgram(drive, arguments);
}

JsonValue snapshotFile(const std::filesystem::path& file)
{
    return JsonReader::parse(readFileBytes(file));
}

long double extended(const JsonValue& value)
{
    // The JSON number's own text is parsed with strtold, keeping long double precision instead of
    // passing through double.
    return std::strtold(value.text.c_str(), nullptr);
}

std::vector<std::string> linesOf(const std::string& text)
{
    // Splits on '\n' only, so a line ending in CR LF keeps its '\r'. A final newline does not add
    // an empty line.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ScriptProgram, OpenPreplotPlotPickAndFit)
{
    TempDrive drive;
    const std::string table = examples + "halpha_two_column.txt";
    const auto dump = drive.root() / "state.json";
    const auto picture = drive.root() / "plot.bmp";
    // The queued open answer is used up by ToolButton1's dialog. Three mouseups, one with the
    // right button, make three picks. Button11 runs a second time after the two check boxes are
    // set, and then the state and the plot are written out.
    const ProgramRun run = runScript(drive, "answer open " + table +
                                                "\n"
                                                "click ToolButton1\n"
                                                "click Button1\n"
                                                "click Button11\n"
                                                "mouseup Image1 100 300\n"
                                                "mouseup Image1 400 290 right\n"
                                                "mouseup Image1 700 280\n"
                                                "click Button15\n"
                                                "check CheckBox10\n"
                                                "check CheckBox3\n"
                                                "click Button11\n"
                                                "dump " +
                                                dump.string() +
                                                "\n"
                                                "picture " +
                                                picture.string() + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "open-dialog: [TABLE TEXT] [*.txt] -> " + table +
                           "\n"
                           "message: LOADED LEFT TABLE\n");
    EXPECT_EQ(run.err, "");

    const JsonValue snapshot = snapshotFile(dump);
    const JsonValue& state = snapshot["state"];
    EXPECT_EQ(state["PointCount"].integer(), 400);
    EXPECT_EQ(state["TableCount"].integer(), 400);
    EXPECT_EQ(state["PickCount"].integer(), 3);
    EXPECT_EQ(state["SecondCount"].integer(), 400);
    EXPECT_EQ(state["CalibratorMode"].integer(), 0);
    ASSERT_EQ(state["SpectrumX"].items.size(), 400u);
    // 400 points from 6463 in steps of 0.5 end at 6463 + 399 × 0.5 = 6662.5.
    EXPECT_EQ(state["SpectrumX"].items.front().text, "6463");
    EXPECT_EQ(state["SpectrumX"].items.back().text, "6662.5");
    ASSERT_EQ(state["ResultY"].items.size(), 400u);
    // The dump reports a comma as the decimal separator, while the lines of an.txt checked below
    // must hold no comma at all.
    EXPECT_EQ(snapshot["decimalSeparator"].text, ",");
    EXPECT_FALSE(snapshot["closed"].boolean);
    EXPECT_EQ(snapshot["picture"]["width"].integer(), 800);
    EXPECT_EQ(snapshot["picture"]["height"].integer(), 600);

    const JsonValue& controls = snapshot["controls"];
    EXPECT_TRUE(controls["Button10"]["visible"].boolean) << "Preplot shows STORE";
    EXPECT_EQ(controls["Label13"]["text"].text, "k fit=3");
    EXPECT_EQ(controls["StaticText5"]["text"].text, "401");
    EXPECT_TRUE(controls["CheckBox10"]["checked"].boolean);
    EXPECT_EQ(controls["Memo1"]["lines"].items.size(), 400u);

    // The result divides by the fitted line and reaches an.txt and the left table alike.
    const long double slope = extended(state["FitSlope"]);
    const long double intercept = extended(state["FitIntercept"]);
    const std::string an = readFileBytes(drive.native("C://VELK//KOLDAR//an.txt"));
    const auto anLines = linesOf(an);
    ASSERT_EQ(anLines.size(), 400u);
    EXPECT_EQ(controls["Memo2"]["lines"].items.size(), 400u);
    // A step of 57 visits points 0, 57, … 399 (57 × 7 = 399), so the last point is also checked.
    for (std::size_t i = 0; i < 400; i += 57) {
        const long double x = extended(state["SpectrumX"].items[i]);
        const long double y = extended(state["SpectrumY"].items[i]);
        const long double expected = y / (slope * x + intercept);
        EXPECT_EQ(extended(state["ResultY"].items[i]), expected) << "point " << i;
        EXPECT_EQ(extended(state["SecondY"].items[i]), slope * x + intercept) << "point " << i;
        const std::string& line = anLines[i];
        EXPECT_EQ(line.back(), '\r') << "text mode ends lines with CR LF";
        EXPECT_EQ(line.find(','), std::string::npos) << line;
        // The result follows the first run of four blanks. The printed text is compared with a
        // relative tolerance of 1e-12.
        const std::size_t gap = line.find("    ");
        ASSERT_NE(gap, std::string::npos) << line;
        EXPECT_NEAR(static_cast<double>(std::strtold(line.c_str() + gap + 4, nullptr)),
                    static_cast<double>(expected), 1e-12 * std::abs(static_cast<double>(expected)))
            << line;
        // Memo2 lines carry no '\r', so one is appended before comparing them with the file line,
        // which linesOf left ending in '\r'.
        EXPECT_EQ(controls["Memo2"]["lines"].items[i].text + "\r", line);
    }
    // "BM" is the BMP file signature.
    EXPECT_EQ(readFileBytes(picture).substr(0, 2), "BM");
    // "<missing>" is what these tests expect readFileBytes to give for a file that was never
    // written.
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//C2.txt")), "<missing>") << "not in calibrator mode";
}

TEST(ScriptProgram, StartUpWithATableArgumentAndTheScriptOnStandardInput)
{
    TempDrive drive;
    const std::string table = examples + "halpha_two_column.txt";
    const auto dump = drive.root() / "start.json";
    // "-" makes the program read the script from standard input, with the table as the next
    // argument. The script uses CR LF endings and a comment line, and loading the table at
    // start-up prints nothing.
    const ProgramRun run = runProgram(drive, {"-", table}, "# CR LF lines\r\ndump " + dump.string() + "\r\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const JsonValue snapshot = snapshotFile(dump);
    EXPECT_EQ(snapshot["state"]["CommandLinePath"].text, table);
    EXPECT_EQ(snapshot["state"]["PointCount"].integer(), 400);
    EXPECT_EQ(snapshot["state"]["XSteps"].integer(), 10);
    EXPECT_TRUE(snapshot["controls"]["Button10"]["visible"].boolean);
    EXPECT_EQ(snapshot["controls"]["Memo1"]["lines"].items.size(), 400u);

    std::string crlf;
    // The expected F0.txt is the sample table with each line ending in CR LF.
    for (const std::string& line : linesOf(readFileBytes(table)))
        crlf += line + "\r\n";
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//F0.txt")), crlf);
}

TEST(ScriptProgram, CalibratorModeWritesTheCalibrationRecordOnPlot)
{
    TempDrive drive;
    const auto dump = drive.root() / "calibrator.json";
    // The extra argument "a68s68r" puts the program in calibrator mode instead of being taken as a
    // table path, and plotting in that mode writes C2.txt.
    const ProgramRun run = runScript(drive,
                                     "answer open " + examples +
                                         "halpha_two_column.txt\n"
                                         "click FileOpenItem\n"
                                         "click Button1\n"
                                         "click Button11\n"
                                         "dump " +
                                         dump.string() + "\n",
                                     {"a68s68r"});
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue snapshot = snapshotFile(dump);
    EXPECT_EQ(snapshot["state"]["CalibratorMode"].integer(), 1);
    EXPECT_EQ(snapshot["state"]["CommandLinePath"].text, "") << "the marker is not a file name";
    EXPECT_NE(readFileBytes(drive.native("C://VELK//C2.txt")), "<missing>");
}

TEST(ScriptProgram, SampleSpectraInEveryLayout)
{
    struct Case {
        const char* file;
        const char* setup; // script lines before the file is opened
        std::size_t points;
        const char* firstX;
        long double firstY;
    } cases[] = {
        {"halpha_two_column.txt", "", 400, "6463", 1.00505L},
        {"three_column.txt", "select RadioButton6\n", 300, "4800", 120.5049L},
        {"with_count_line.txt", "", 150, "5850", 0.90505L},
        {"comma_separator.txt", "check CheckBox4\n", 60, "3900", 2.005L},
    };
    // Each layout runs on a fresh drive. The setup lines choose a three-column layout or a decimal
    // comma before the file is opened. The first Y is compared as a double with an absolute
    // tolerance of 1e-12.
    for (const Case& c : cases) {
        TempDrive drive;
        const auto dump = drive.root() / "sample.json";
        const ProgramRun run = runScript(drive, std::string(c.setup) + "answer open " + examples + c.file +
                                                    "\n"
                                                    "click ToolButton1\n"
                                                    "click Button1\n"
                                                    "dump " +
                                                    dump.string() + "\n");
        ASSERT_EQ(run.status, 0) << c.file << ": " << run.err;
        EXPECT_THAT(run.out, ::testing::Not(HasSubstr("error:"))) << c.file;
        const JsonValue state = snapshotFile(dump)["state"];
        EXPECT_EQ(state["PointCount"].integer(), static_cast<long long>(c.points)) << c.file;
        ASSERT_EQ(state["SpectrumX"].items.size(), c.points) << c.file;
        EXPECT_EQ(state["SpectrumX"].items[0].text, c.firstX) << c.file;
        EXPECT_NEAR(static_cast<double>(extended(state["SpectrumY"].items[0])), static_cast<double>(c.firstY),
                    1e-12)
            << c.file;
    }
}

TEST(ScriptProgram, FaultsExitWithStatusTwoAndTheLineNumber)
{
    struct Case {
        std::string script;
        std::string out;   // what was seen before the fault
        std::string fault; // part of the text on standard error
    } cases[] = {
        {"text Edit2 1\n\nfly away\n", "", "script line 3: unknown verb \"fly\""},
        {"check Edit2\n", "", "script line 1: Edit2 is not a check box"},
        {"text Button1 x\n", "", "script line 1: Button1 is not an edit box"},
        {"mouseup Image1 1 y\n", "", "script line 1: coordinate \"y\" is not an integer"},
        {"click Button10\n", "", "script line 1: Button10 is hidden"},
        {"click ToolButton1\n", "", "script line 1: no answer queued"},
        {"answer cancel\nclick ToolButton1\nanswer yes\n", "open-dialog: [TABLE TEXT] [*.txt] -> cancel\n",
         "script line 3: the answer was never asked for"},
    };
    for (const Case& c : cases) {
        TempDrive drive;
        const ProgramRun run = runScript(drive, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.out, c.out) << c.script;
        EXPECT_THAT(run.err, HasSubstr(c.fault)) << c.script;
    }
}

TEST(ScriptProgram, AMissingScriptOrNoScriptIsAFault)
{
    TempDrive drive;
    // An absent file and a folder both fail with "cannot read the script", and running with no
    // arguments prints a usage fault. All three exit with status 2.
    const ProgramRun missing = runProgram(drive, {(drive.root() / "no-such-script.txt").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("cannot read the script"));
    const ProgramRun folder = runProgram(drive, {drive.root().string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_THAT(folder.err, HasSubstr("cannot read the script"));
    const ProgramRun none = runProgram(drive, {});
    EXPECT_EQ(none.status, 2);
    EXPECT_THAT(none.err, HasSubstr("usage"));
}

TEST(ScriptProgram, ProgramErrorsAreOutputAndTheScriptGoesOn)
{
    TempDrive drive;
    // An invalid number typed into a box is printed as an error and a hint, and the script carries
    // on to the next clicks. The status stays 0, and exactly three output lines are expected.
    const ProgramRun run = runScript(drive, "text Edit2 not-a-number\nclick Button3\nclick Button15\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "error: 'not-a-number' is not a valid floating point value");
    EXPECT_EQ(lines[1], "hint: You typed \"not-a-number\" in \"X start value\" of AXIS X.");
    EXPECT_EQ(lines[2], "message: ONLY ONE POINT");
}

TEST(ScriptProgram, CloseStopsTheScript)
{
    TempDrive drive;
    const auto dump = drive.root() / "never.json";
    // After FileExitItem prints "close", the remaining lines are not run. Even "not a verb" goes
    // unread, since it would otherwise fault with status 2, and the dump file is never written.
    const ProgramRun run =
        runScript(drive, "click HelpAboutItem\nclick FileExitItem\ndump " + dump.string() + "\nnot a verb\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "about\nclose\n");
    EXPECT_EQ(readFileBytes(dump), "<missing>");
}

// The plot's mouse verbs end to end: read-out, wheel zoom, zoom box, pan and export, each seen as
// a status line.
TEST(ScriptProgram, ReadOutZoomPanAndExportThePlot)
{
    TempDrive drive;
    const std::string table = examples + "halpha_two_column.txt";
    const auto svg = drive.root() / "plot.svg";
    const auto png = drive.root() / "plot@2x.png";
    // Each mouse or key line is expected to print one status line: a read-out, then a report
    // outside the axes, then wheel zoom, shifted wheel, a middle-button pan, "key Z" turning the
    // zoom box on, a box zoom, a too-small box, Home resetting the view, and a wheel zoom stopped
    // at its limit. Each answer save line feeds the next export dialog. The PNG name differs from
    // the dialog's suggested "plot.png" and is kept as given.
    const ProgramRun run = runScript(drive, "answer open " + table +
                                                "\n"
                                                "click ToolButton1\n"
                                                "click Button1\n"
                                                "click Button11\n"
                                                "mousemove Image1 400 300\n"
                                                "mousemove Image1 10 300\n"
                                                "wheel Image1 400 300 3\n"
                                                "wheel Image1 400 200 2 shift\n"
                                                "drag Image1 400 300 463 300 middle\n"
                                                "key Z\n"
                                                "drag Image1 300 100 500 400\n"
                                                "mouseup Image1 300 300\n"
                                                "key Home\n"
                                                "wheel Image1 400 300 200\n"
                                                "answer save " +
                                                svg.string() +
                                                "\n"
                                                "click PlotExportSvg1\n"
                                                "answer save " +
                                                png.string() +
                                                "\n"
                                                "click PlotExportPng1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "open-dialog: [TABLE TEXT] [*.txt] -> " + table +
                           "\n"
                           "status: X=6610  Y=1.44   nearest point 295: X=6610  Y=1.10962\n"
                           "status: Outside the axes\n"
                           "status: X 6519.1 to 6699.1 step 20, Y 0 to 3.6 step 0.36\n"
                           "status: X 6519.1 to 6699.1 step 20, Y 0.373 to 3.373 step 0.5\n"
                           "status: X 6503 to 6683 step 20, Y 0.373 to 3.373 step 0.5\n"
                           "status: Zoom box on: drag a rectangle to zoom\n"
                           "status: X 6560 to 6620 step 10, Y 0.8 to 3 step 0.2\n"
                           "status: Zoom box too small: drag a rectangle over the plot\n"
                           "status: X 6460 to 6760 step 30, Y 0 to 3.6 step 0.36\n"
                           "status: Cannot zoom in further: the span would be below 1E-12 of the values\n"
                           "save-dialog: [svg] [plot.svg] -> " +
                           svg.string() +
                           "\n"
                           "status: Plot saved as SVG: " +
                           svg.string() +
                           "\n"
                           "save-dialog: [png] [plot.png] -> " +
                           png.string() +
                           "\n"
                           "status: Plot saved as PNG (2x): " +
                           png.string() + "\n");
    // The SVG must start with an XML declaration. Bytes 1 to 3 of a PNG signature read "PNG"
    // because byte 0 is 0x89.
    EXPECT_EQ(readFileBytes(svg).rfind("<?xml", 0), 0u);
    EXPECT_EQ(readFileBytes(png).substr(1, 3), "PNG");
}

} // namespace
