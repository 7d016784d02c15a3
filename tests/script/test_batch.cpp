// specdesk-script SCRIPT --each FILE...: the command line, shards, working folders, the progress and
// summary texts, and whole batches with good and bad inputs.
#include "script/batch_command.h"
#include "script/batch_fixture.h"
#include "script/batch_options.h"
#include "script/batch_report.h"
#include "script/headless_session.h"
#include "script/summary_rows.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Read once at static start-up. Every good input is a byte copy of it, so results from different
// inputs can be compared directly.
const std::string Spectrum =
    readFileBytes(std::string(SPECDESK_SOURCE_DIR) + "/examples/halpha_two_column.txt");

// Fit a continuum through three picked points, correct for a red shift and save the result beside
// the input; the picture goes into the working folder.
const std::string FitAndRedShift = "click Button11\n"
                                   "mouseup Image1 100 300\n"
                                   "mouseup Image1 400 290\n"
                                   "mouseup Image1 700 280\n"
                                   "click Button15\n"
                                   "text Edit10 0.01\n"
                                   "click Button23\n"
                                   "answer save {TABLE}.norm.txt\n"
                                   "click Button16\n"
                                   "picture plot.bmp\n";

// Options may appear before or after --each. Every bare word after --each is an input, including
// "c" after "--out o". "--" stops option reading, so "--d" becomes an input.
TEST(BatchOptions, ReadsTheInputsAndOptionsAnywhereAfterTheScript)
{
    const BatchOptions options = parseBatchOptions(
        {"s.txt", "--jobs", "3", "--each", "a", "b", "--out", "o", "c", "--shard", "2/5", "--", "--d"});
    EXPECT_EQ(options.script, "s.txt");
    EXPECT_EQ(options.inputs, (std::vector<std::string>{"a", "b", "c", "--d"}));
    EXPECT_EQ(options.out, "o");
    EXPECT_EQ(options.jobs, 3u);
    EXPECT_EQ(options.shard, 2u);
    EXPECT_EQ(options.shards, 5u);

    const BatchOptions defaults = parseBatchOptions({"s.txt", "--each", "a"});
    EXPECT_EQ(defaults.out, "specdesk-out");
    // A jobs value of 0 marks the default, which the message describes as one per core.
    EXPECT_EQ(defaults.jobs, 0u) << "one per core";
    EXPECT_EQ(defaults.shards, 1u);
}

TEST(BatchOptions, RefusesWhatCannotBeRun)
{
    // Each case must throw BatchUsageError with exactly this text. A comma decimal such as "1,5"
    // and a non-finite "inf" are refused, as is a bare word before --each.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"s.txt", "--each"}, "--each names no file"},
        {{"s.txt", "a", "--each", "b"}, "\"a\" comes before --each"},
        {{"s.txt", "--each", "a", "--jobs", "0"}, "--jobs expects a whole number from 1 up, not \"0\""},
        {{"s.txt", "--each", "a", "--jobs", "two"}, "--jobs expects a whole number from 1 up, not \"two\""},
        {{"s.txt", "--each", "a", "--jobs"}, "--jobs expects a value"},
        {{"s.txt", "--each", "a", "--shard", "3"}, "--shard expects K/N, e.g. 1/4, not \"3\""},
        {{"s.txt", "--each", "a", "--shard", "0/4"}, "--shard K expects a whole number from 1 up, not \"0\""},
        {{"s.txt", "--each", "a", "--shard", "5/4"}, "--shard 5/4: K counts from 1 to N"},
        {{"s.txt", "--each", "a", "--out", ""}, "--out expects a folder"},
        {{"s.txt", "--each", "a", "--fast"}, "unknown option \"--fast\""},
        {{"s.txt", "--each", "a", "--window", "6500"}, "--window expects two numbers X1 X2"},
        {{"s.txt", "--each", "a", "--window", "6500", "x"},
         "--window expects two numbers X1 X2, not \"6500 x\""},
        {{"s.txt", "--each", "a", "--window", "inf", "1"},
         "--window expects two numbers X1 X2, not \"inf 1\""},
        {{"s.txt", "--each", "a", "--keep", "some"}, "--keep expects none, results or all, not \"some\""},
        {{"s.txt", "--each", "a", "--timeout", "0"}, "--timeout expects seconds above 0, not \"0\""},
        {{"s.txt", "--each", "a", "--timeout", "1,5"}, "--timeout expects seconds above 0, not \"1,5\""},
        {{"s.txt", "--each", "a", "--catalogue", "cat.txt"},
         "--catalogue expects a .csv, .jsonl or .fits file, not \"cat.txt\""},
        {{"s.txt", "--files-from", "/no/such/list"}, "--files-from: cannot read \"/no/such/list\""},
        {{"s.txt", "--each", "a", "--params"}, "--params expects a value"},
    };
    // ADD_FAILURE flags a case that parsed without throwing.
    for (const auto& [arguments, message] : cases) {
        try {
            parseBatchOptions(arguments);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const BatchUsageError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // A batch line needs --each or --files-from after the script; anything else stays a single
    // run. A lone "--each" is taken as the script name.
    EXPECT_TRUE(isBatchCommandLine({"s.txt", "--each", "a"}));
    EXPECT_TRUE(isBatchCommandLine({"s.txt", "--files-from", "list.txt"}));
    EXPECT_FALSE(isBatchCommandLine({"s.txt", "table.txt"})) << "one table: the single run, as before";
    EXPECT_FALSE(isBatchCommandLine({"--each"})) << "a script named --each";
}

// shardPositions(count, k, n) gives the 0-based positions k-1, k-1+n, … below count. For (7, 2, 3)
// that is 1 and 4, because 7 is past the end.
TEST(BatchShards, EveryNthInputStartingWithTheKthAndTogetherAllOnce)
{
    EXPECT_EQ(shardPositions(7, 1, 1), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(shardPositions(7, 1, 3), (std::vector<std::size_t>{0, 3, 6}));
    EXPECT_EQ(shardPositions(7, 2, 3), (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(shardPositions(7, 3, 3), (std::vector<std::size_t>{2, 5}));
    EXPECT_EQ(shardPositions(2, 3, 4), (std::vector<std::size_t>{})) << "more shards than inputs";
    // 23 inputs over 5 shards: every position must be taken by exactly one shard.
    std::vector<int> taken(23, 0);
    for (std::size_t k = 1; k <= 5; ++k)
        for (const std::size_t i : shardPositions(taken.size(), k, 5))
            ++taken[i];
    EXPECT_EQ(taken, std::vector<int>(23, 1));

    const std::size_t most = std::numeric_limits<std::size_t>::max();
    // The step past position 1 is close to 2^64 and is treated as beyond the count rather than
    // wrapping to a small position.
    EXPECT_EQ(shardPositions(7, 2, most), (std::vector<std::size_t>{1})) << "N near 2^64 never wraps round";
    EXPECT_EQ(shardPositions(7, most, most), (std::vector<std::size_t>{}));
    // With count = most, positions go up to most-1. Shard most-1 starts at most-2, and its next
    // step lies past the end.
    EXPECT_EQ(shardPositions(most, most - 1, most), (std::vector<std::size_t>{most - 2}));
}

TEST(BatchFolders, EachInputsFileNameMadeUnique)
{
    // The folder is the input's file name, with later repeats numbered -2, -3. "/" has no file
    // name and gets "input".
    EXPECT_EQ(workingFolderNames({"/a/spec.txt", "b/spec.txt", "other.txt", "spec.txt", "/"}),
              (std::vector<std::string>{"spec.txt", "spec.txt-2", "other.txt", "spec.txt-3", "input"}));
    // An input named like an earlier input's folder takes a name of its own.
    EXPECT_EQ(workingFolderNames({"x/s.txt", "y/s.txt", "s.txt-2"}),
              (std::vector<std::string>{"s.txt", "s.txt-2", "s.txt-2-2"}));
    // When "s.txt-2" comes first it keeps its name, so the second s.txt skips to -3. When it comes
    // after, it becomes s.txt-2-2 instead.
    EXPECT_EQ(workingFolderNames({"s.txt-2", "x/s.txt", "y/s.txt"}),
              (std::vector<std::string>{"s.txt-2", "s.txt", "s.txt-3"}));
    // No input's folder takes a manifest's name.
    EXPECT_EQ(workingFolderNames(
                  {"a/specdesk-manifest.jsonl", "b/.specdesk-installed123", "c/.specdesk-installed"}),
              (std::vector<std::string>{"specdesk-manifest.jsonl-2", ".specdesk-installed123-2",
                                        ".specdesk-installed"}));
}

// The third argument acts as elapsed seconds. 25 of 100 in 10 s gives 2.50 files/s, and 75 left at
// that rate is 30 s, shown as 0:30. The 10-character bar shows 25% as two '#'.
TEST(BatchReport, ProgressBarWithCountRateAndTimeLeft)
{
    EXPECT_EQ(progressBar(0, 100, 0, 10), "[..........]    0/100");
    EXPECT_EQ(progressBar(25, 100, 10, 10), "[##........]   25/100  2.50 files/s  0:30 left");
    EXPECT_EQ(progressBar(100, 100, 4, 10), "[##########]  100/100  25.0 files/s  0:00 left");
    // Seconds are rounded before display, so 59.6 shows as 1:00. An hour or more adds a field:
    // 3723 s is 1:02:03.
    EXPECT_EQ(clockText(59.6), "1:00");
    EXPECT_EQ(clockText(3723), "1:02:03");
    EXPECT_EQ(progressLine({"a.txt", BatchResult::Failed, "no points"}, 3, 10),
              "[3/10] a.txt: failed (no points)");
    EXPECT_EQ(progressLine({"b.txt", BatchResult::Ok, ""}, 4, 10), "[4/10] b.txt: ok");
}

TEST(BatchReport, SummaryTableOfFileResultAndMessage)
{
    // Each column is padded to its longest entry plus two spaces: "long-name.txt" is 13
    // characters, so the FILE column is 15 wide. An empty message leaves no trailing spaces. The
    // last line counts each result.
    EXPECT_EQ(summaryTable({{"a.txt", BatchResult::Ok, ""},
                            {"long-name.txt", BatchResult::Failed, "Division by zero"},
                            {"c.txt", BatchResult::Missing, "no such file"}}),
              "FILE           RESULT   MESSAGE\n"
              "a.txt          ok\n"
              "long-name.txt  failed   Division by zero\n"
              "c.txt          missing  no such file\n"
              "3 files: 1 ok, 1 failed, 1 missing\n");
}

// Five inputs give five outcomes: two good ones, a malformed table, a path that does not exist and
// a folder. The whole batch exits 1 because at least one input did not succeed.
TEST_F(BatchFixture, OneBadFileAmongGoodOnesFailsAloneAndTheExitSaysSo)
{
    const std::string good1 = write("good1.txt", Spectrum);
    const std::string bad = write("bad.txt", "not a spectrum\r\n");
    const std::string good2 = write("good2.txt", Spectrum);
    const std::string missing = (place.root() / "missing.txt").string();
    std::filesystem::create_directory(place.root() / "folder.txt");
    const std::string folder = (place.root() / "folder.txt").string();

    // With --keep all the working folders stay, so their files can be read below.
    const int status = batch(FitAndRedShift, {"--each", good1, bad, missing, folder, good2, "--out",
                                              outFolder().string(), "--jobs", "2", "--keep", "all"});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rowOf(out, good1), good1 + " | ok");
    EXPECT_EQ(rowOf(out, good2), good2 + " | ok");
    EXPECT_EQ(rowOf(out, bad), bad + " | failed | 'not' is not a valid floating point value")
        << "its first error";
    EXPECT_EQ(rowOf(out, missing), missing + " | missing | no such file");
    EXPECT_EQ(rowOf(out, folder), folder + " | unreadable | a folder, not a file");
    EXPECT_THAT(out, HasSubstr("5 files: 2 ok, 1 failed, 1 missing, 1 unreadable\n"));
    // With two jobs, the order and therefore the number before "/5] " can vary, so only the tail
    // is matched.
    EXPECT_THAT(progress, HasSubstr("/5] " + good1 + ": ok\n"));

    // Both good inputs went all the way, each in its own working folder, alike.
    for (const char* name : {"good1.txt", "good2.txt"}) {
        const auto working = outFolder() / name;
        // readFileBytes gives "<missing>" for an absent file, as these checks rely on.
        EXPECT_NE(readFileBytes(working / "VELK" / "KOLDAR" / "f_shifted.txt"), "<missing>") << name;
        // "BM" opens every BMP file.
        EXPECT_EQ(readFileBytes(working / "plot.bmp").substr(0, 2), "BM") << name;
        EXPECT_THAT(readFileBytes(working / "session.log"),
                    HasSubstr("save-dialog: [TEXT - TXT] [*.txt] -> "));
    }
    EXPECT_EQ(readFileBytes(outFolder() / "good1.txt" / "VELK" / "KOLDAR" / "an.txt"),
              readFileBytes(outFolder() / "good2.txt" / "VELK" / "KOLDAR" / "an.txt"));
    // {TABLE} expands to each input's own path, so the saved table lies beside each input.
    EXPECT_EQ(readFileBytes(good1 + ".norm.txt"), readFileBytes(good2 + ".norm.txt"))
        << "{TABLE} is each input";
    EXPECT_NE(readFileBytes(good1 + ".norm.txt"), "<missing>");
    EXPECT_THAT(readFileBytes(outFolder() / "bad.txt" / "session.log"),
                HasSubstr("error: 'not' is not a valid floating point value\r\n"));
}

TEST_F(BatchFixture, InputsThatCannotBeReadFailAloneWithTheirReason)
{
    const std::string good = write("good.txt", Spectrum);
    const std::string pipe = (place.root() / "pipe.txt").string();
    // A FIFO with no writer. The check expects it to be refused from its file type rather than
    // opened.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string loop = (place.root() / "loop.txt").string();
    // The link points to itself, so resolving it fails with ELOOP.
    std::filesystem::create_symlink("loop.txt", loop);
    const std::string dangling = (place.root() / "dangling.txt").string();
    std::filesystem::create_symlink("nowhere.txt", dangling);

    // A pipe nobody writes into would hang the batch if it were opened.
    const int status = batch("click Button11\n", {"--each", good, pipe, loop, dangling, "--out",
                                                  outFolder().string(), "--jobs", "2"});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rowOf(out, good), good + " | ok");
    EXPECT_EQ(rowOf(out, pipe), pipe + " | unreadable | It is a named pipe, not a regular file");
    // The message is the system's text for the error, so it is taken from strerror rather than
    // written out.
    EXPECT_EQ(rowOf(out, loop), loop + " | unreadable | " + std::strerror(ELOOP));
    EXPECT_EQ(rowOf(out, dangling), dangling + " | missing | no such file");
    EXPECT_THAT(out, HasSubstr("4 files: 1 ok, 1 missing, 2 unreadable\n"));
}

// A folder without search permission makes the lookup fail with EACCES rather than report "no such
// file".
TEST_F(BatchFixture, AnInputInAFolderThatMayNotBeSearchedIsUnreadableNotMissing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser searches every folder";
    std::filesystem::create_directory(place.root() / "closed");
    const std::string input = write("closed/a.txt", Spectrum);
    // All permissions are removed from the parent folder only; the file inside is still a valid
    // spectrum.
    std::filesystem::permissions(place.root() / "closed", std::filesystem::perms::none);
    const int status = batch("click Button11\n", {"--each", input, "--out", outFolder().string()});
    // Opened again straight after the run, before any check, so the rest of the test sees a normal
    // folder.
    std::filesystem::permissions(place.root() / "closed", std::filesystem::perms::owner_all);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rowOf(out, input), input + " | unreadable | " + std::strerror(EACCES));
}

/** A FITS spectrum longer than a table holds: its import asks for a window of X. */
std::string longFitsSpectrum()
{
    // 30001 points, one more than the 30000 a table holds per the logged question.
    std::vector<double> y(30001);
    // i % 7 keeps the values cycling from 1.000 to 1.006.
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = 1.0 + 0.001 * static_cast<double>(i % 7);
    // With CRVAL1 = CRPIX1 = CDELT1 = 1, the linear FITS axis gives pixel p the X value p, so X
    // runs from 1 to 30001 and "window 101 300" picks 200 points.
    return fitsfixture::image(y, {fitsfixture::card("CRVAL1", "1"), fitsfixture::card("CRPIX1", "1"),
                                  fitsfixture::card("CDELT1", "1")});
}

TEST_F(BatchFixture, TheScriptsLeadingAnswersServeTheStartUpsWindowQuestion)
{
    const std::string input = write("long.fits", longFitsSpectrum());
    // Comment and blank lines in front do not stop the leading answer from being used by the
    // start-up import.
    ASSERT_EQ(batch("# the window of the start-up import\nanswer window 101 300\n\nclick Button11\n",
                    {"--each", input, "--out", outFolder().string()}),
              0)
        << out << progress;
    const std::string log = readFileBytes(outFolder() / "long.fits" / "session.log");
    EXPECT_THAT(log, HasSubstr("window: \"" + input + "\" has 30001 points; a table holds 30000."));
    EXPECT_THAT(log, HasSubstr("-> 101 300\r\n"));
}

TEST_F(BatchFixture, AFaultAmongTheLeadingAnswersIsReportedAfterTheStartUpAsBefore)
{
    // A single run: a batch checks every line before it starts.
    const std::string input =
        write("short.fits", fitsfixture::image({1, 2, 3, 4, 5}, {fitsfixture::card("CRVAL1", "1"),
                                                                 fitsfixture::card("CDELT1", "1")}));
    // A single session with its own drive and '.' as decimal separator; the script is read from a
    // stream.
    TempDrive drive;
    std::vector<std::string> seen;
    HeadlessSession session([&](const std::string& line) { seen.push_back(line); }, drive.mapping(), '.');
    std::istringstream script("answer save x.txt\nanswer maybe\n");
    std::ostringstream faults;
    EXPECT_EQ(session.startAndRun({input}, script, faults), ScriptFaulty);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().rfind("message: Imported 5 points", 0), 0u) << "the start-up ran";
    EXPECT_EQ(faults.str().rfind("script line 2: answer expects", 0), 0u) << faults.str();
}

// The option is used only when an input actually asks about its window; a short input never asks.
TEST_F(BatchFixture, WindowOptionAnswersTheWindowQuestionOfEveryLongInputOnly)
{
    const std::string longInput = write("long.fits", longFitsSpectrum());
    const std::string shortInput = write("short.txt", Spectrum);
    ASSERT_EQ(batch("click Button11\n", {"--window", "101", "300", "--each", longInput, shortInput, "--out",
                                         outFolder().string(), "--jobs", "1"}),
              0)
        << out << progress;
    EXPECT_THAT(out, HasSubstr("2 files: 2 ok\n"));
    EXPECT_THAT(readFileBytes(outFolder() / "long.fits" / "session.log"), HasSubstr("-> 101 300\r\n"));
    EXPECT_THAT(readFileBytes(outFolder() / "short.txt" / "session.log"), Not(HasSubstr("window:")));

    // A window with no point is asked again, and the option answers only once.
    ASSERT_EQ(batch("click Button11\n", {"--window", "-5", "-1", "--each", longInput, "--out",
                                         (place.root() / "empty").string()}),
              1);
    // The option answers one question. When the window holds no point the question comes again,
    // nothing is left to answer it, and that input fails.
    EXPECT_EQ(rowOf(out, longInput),
              longInput + " | failed | start-up: no answer queued for the form \"window\"");
    // The script's own answer comes first.
    ASSERT_EQ(batch("answer window 201 400\nclick Button11\n", {"--window", "101", "300", "--each", longInput,
                                                                "--out", (place.root() / "own").string()}),
              0)
        << out;
    // The script's answer 201 400 is used, not the option's 101 300.
    EXPECT_THAT(readFileBytes(place.root() / "own" / "long.fits" / "session.log"),
                HasSubstr("-> 201 400\r\n"));
}

/** Progress text whose first flush raises a signal, as if the user pressed Ctrl+C after the first input. */
class SignalOnFirstFlush : public std::stringbuf {
  public:
    explicit SignalOnFirstFlush(int signal) : signal_(signal) {}

  protected:
    // Called when the stream is flushed. std::exchange clears signal_, so only the first flush
    // raises; std::raise runs the handler before it returns.
    int sync() override
    {
        if (const int signal = std::exchange(signal_, 0); signal != 0)
            std::raise(signal);
        return std::stringbuf::sync();
    }

  private:
    int signal_;
};

// With one job the inputs run in order, so the first finishes and the other two are never started.
TEST_F(BatchFixture, ASignalStopsStartingInputsAndTheSummaryShowsWhatWasDone)
{
    std::vector<std::string> inputs;
    for (int i = 0; i < 3; ++i)
        inputs.push_back(write("s" + std::to_string(i) + ".txt", Spectrum));
    for (const int signal : {SIGINT, SIGTERM}) {
        // Built by hand rather than through batch(), so the progress stream can be the signalling
        // buffer.
        std::vector<std::string> options{write("script.txt", "click Button11\n"),
                                         "--jobs",
                                         "1",
                                         "--out",
                                         (place.root() / std::to_string(signal)).string(),
                                         "--catalogue",
                                         (place.root() / "cat.csv").string(),
                                         "--each"};
        options.insert(options.end(), inputs.begin(), inputs.end());
        std::ostringstream outText;
        SignalOnFirstFlush progressBuffer(signal);
        std::ostream progressText(&progressBuffer);
        // The exit status is 128 plus the signal number.
        EXPECT_EQ(runBatchCommand(options, outText, progressText, false), 128 + signal);
        const std::string summary = outText.str();
        EXPECT_EQ(rowOf(summary, inputs[0]), inputs[0] + " | ok") << summary;
        EXPECT_EQ(rowOf(summary, inputs[1]), inputs[1] + " | not run | the batch was stopped before it");
        EXPECT_THAT(summary, HasSubstr("3 files: 1 ok, 2 not run\n"));
        EXPECT_THAT(progressBuffer.str(), HasSubstr("specdesk-script: stopped by " +
                                                    std::string(signal == SIGINT ? "SIGINT" : "SIGTERM")));
        // The stopped inputs never got a working folder.
        EXPECT_FALSE(std::filesystem::exists(place.root() / std::to_string(signal) / "s1.txt"));
        // The catalogue and the manifest hold what was done.
        const std::string catalogue = readFileBytes(place.root() / "cat.csv");
        EXPECT_THAT(catalogue, HasSubstr("\r\n" + inputs[0] + ",1,0,ok,"));
        EXPECT_THAT(catalogue, Not(HasSubstr(inputs[1])));
        const std::string manifest =
            readFileBytes(place.root() / std::to_string(signal) / "specdesk-manifest.jsonl");
        // The manifest has a single line, one per finished input.
        EXPECT_EQ(std::count(manifest.begin(), manifest.end(), '\n'), 1) << manifest;
    }
    // The handlers are the program's own again.
    struct sigaction now {};
    ::sigaction(SIGINT, nullptr, &now);
    // After each run the SIGINT handler is back to the default, so the command restores what it
    // installed.
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(BatchFixture, AllGoodGivesExitZeroAndTheSameFilesOnOneJobOrTwo)
{
    std::vector<std::string> inputs;
    for (int i = 0; i < 4; ++i)
        inputs.push_back(write("s" + std::to_string(i) + ".txt", Spectrum));
    // The same four inputs and script are run into a separate folder for each job count.
    const auto run = [&](const char* jobs, const std::string& folder) {
        std::vector<std::string> options{
            "--out", (place.root() / folder).string(), "--jobs", jobs, "--keep", "all", "--each"};
        options.insert(options.end(), inputs.begin(), inputs.end());
        return batch("click Button11\nmouseup Image1 100 300\nmouseup Image1 700 280\nclick Button15\n",
                     options);
    };
    ASSERT_EQ(run("1", "one"), 0) << out << progress;
    EXPECT_THAT(out, HasSubstr("4 files: 4 ok\n"));
    ASSERT_EQ(run("2", "two"), 0) << out << progress;
    for (int i = 0; i < 4; ++i) {
        const auto an =
            std::filesystem::path("s" + std::to_string(i) + ".txt") / "VELK" / "KOLDAR" / "an.txt";
        EXPECT_NE(readFileBytes(place.root() / "one" / an), "<missing>");
        // Results must not depend on the number of jobs: each an.txt matches byte for byte.
        EXPECT_EQ(readFileBytes(place.root() / "two" / an), readFileBytes(place.root() / "one" / an)) << i;
    }
}

TEST_F(BatchFixture, AShardRunsOnlyItsInputsUnderTheNamesOfTheWholeList)
{
    // Shard 2 of 3 takes positions 1, 4 and 7. The folders keep the names they would have in the
    // whole list, and the manifest name carries the shard.
    std::vector<std::string> options{"--shard", "2/3", "--out", outFolder().string(), "--each"};
    for (int i = 0; i < 7; ++i)
        options.push_back(write(std::to_string(i) + ".txt", Spectrum));
    options.push_back(write("sub-spec.txt", Spectrum)); // 8th input: shard 2 takes inputs 2, 5 and 8
    ASSERT_EQ(batch("click Button11\n", options), 0) << out << progress;
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(outFolder()))
        folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders,
              (std::vector<std::string>{"1.txt", "4.txt", "specdesk-manifest-2-of-3.jsonl", "sub-spec.txt"}));
    EXPECT_THAT(out, HasSubstr("3 files: 3 ok\n"));
}

TEST_F(BatchFixture, AnUnknownScriptLineIsRefusedBeforeAnyFileIsTouched)
{
    const std::string input = write("a.txt", Spectrum);
    EXPECT_EQ(batch("click Button11\n\nclik Button15\n", {"--each", input, "--out", outFolder().string()}),
              2);
    EXPECT_EQ(progress, "specdesk-script: script line 3: unknown verb \"clik\"\n");
    EXPECT_EQ(out, "");
    EXPECT_FALSE(std::filesystem::exists(outFolder())) << "not even the output folder is made";
}

TEST_F(BatchFixture, AControlTheWindowDoesNotHaveIsRefusedBeforeAnyFileIsTouched)
{
    const std::string input = write("a.txt", Spectrum);
    // Each control fault is found while checking the script, before any input is opened.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"click Buton15\n", "script line 1: unknown control \"Buton15\""},
        {"click Button1\ntext Button15 1\n", "script line 2: Button15 is not an edit box"},
        {"check CheckBox3\nkey Ctrl+Q\n", "script line 2: unknown shortcut \"Ctrl+Q\""},
        {"mouseup Label10 1 1\n",
         "script line 1: a mouse release picks points only over Image1 or Label9, not Label10"},
        {"line Edit2 0 x\n", "script line 1: Edit2 is not a table (Memo1 or Memo2)"},
    };
    // progress holds only the one refusal line, prefixed with the program name.
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(batch(script, {"--each", input, "--out", outFolder().string()}), 2) << script;
        EXPECT_EQ(progress, "specdesk-script: " + message + "\n");
    }
    // No output folder was made by any of these runs.
    EXPECT_FALSE(std::filesystem::exists(outFolder()));
    // Hidden at start is no fault: the steps before may show it.
    EXPECT_EQ(batch("click FileRecordStop1\n", {"--each", input, "--out", outFolder().string()}), 1);
}

TEST_F(BatchFixture, AnOutputFolderThatCannotBeWrittenStopsAtOnce)
{
    const std::string input = write("a.txt", Spectrum);
    const std::string blocked = write("blocked", "a file where the folder should be");
    // A path under a regular file cannot become a folder, so the batch stops with exit 2.
    EXPECT_EQ(batch("click Button11\n", {"--each", input, "--out", blocked + "/out"}), 2);
    EXPECT_THAT(progress,
                HasSubstr("specdesk-script: the output folder \"" + blocked + "/out\" cannot be written: "));
    EXPECT_EQ(out, "");
    // No .norm.txt was saved beside the input, which shows that no input ran.
    EXPECT_EQ(readFileBytes(input + ".norm.txt"), "<missing>");
}

// A script line that fails on one input ends as that input's failed row with exit 1, not as exit
// 2.
TEST_F(BatchFixture, AFaultOfTheScriptOnOneInputIsThatInputsMessage)
{
    const std::string input = write("a.txt", Spectrum);
    // The save dialog comes only after a FIT; here the first input never asks for the answer.
    EXPECT_EQ(batch("answer save x.txt\nclick Button11\n", {"--each", input, "--out", outFolder().string()}),
              1);
    EXPECT_EQ(rowOf(out, input), input + " | failed | script line 1: the answer was never asked for");
}

} // namespace
