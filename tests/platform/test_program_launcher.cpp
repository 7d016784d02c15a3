#include "platform/program_launcher.h"
#include "support/fake_program.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// One case: the line to split and the program and arguments it must give.
struct SplitCase {
    const char* line;
    std::string program;
    std::vector<std::string> arguments;
};

TEST(SplitCommandLine, SplitsAtBlanksOnly)
{
    // Quotes do not group, so "b c" in quotes yields two words that keep their quote marks; runs
    // of blanks give no empty words, and an empty or blank-only line gives an empty program and no
    // arguments.
    const SplitCase cases[] = {
        {"C://VELK//Zantrel.exe xsx", "C://VELK//Zantrel.exe", {"xsx"}},
        {"C://VELK//KOLDAR//ORVENT", "C://VELK//KOLDAR//ORVENT", {}},
        {"  prog   a  \"b c\"  ", "prog", {"a", "\"b", "c\""}},
        {"prog a;b $HOME", "prog", {"a;b", "$HOME"}},
        {"", "", {}},
        {"   ", "", {}},
    };
    for (const SplitCase& c : cases) {
        const CommandLine parts = splitCommandLine(c.line);
        EXPECT_EQ(parts.program, c.program) << c.line;
        EXPECT_EQ(parts.arguments, c.arguments) << c.line;
    }
}

// waitpid(-1, ..., WNOHANG) fails with ECHILD only when the process has no children at all, so an
// ended but unreaped child still counts as one.
bool hasChildren()
{
    int status = 0;
    return !(waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD);
}

TEST(LaunchProgram, StartsTheProgramWithoutWaitingAndLeavesNoChild)
{
    TempFolder drive;
    const FakeProgram program(drive / "VELK" / "Zantrel.exe", drive.path(), "calibrator");
    ASSERT_TRUE(launchProgram("C://VELK//Zantrel.exe xsx", 1, DriveMapping(drive.path())));
    // The program has recorded nothing yet, so launchProgram returned while the program was still
    // waiting to be released.
    EXPECT_FALSE(program.recorded()) << "still waiting for its release";
    EXPECT_FALSE(hasChildren()) << "the program is not a child of ours: nothing to wait for, no zombie";
    EXPECT_EQ(program.releaseAndTakeRecord(), "released\nxsx\n");
    EXPECT_FALSE(hasChildren());
}

TEST(LaunchProgram, AddsExeToAProgramWithoutExtension)
{
    TempFolder drive;
    const FakeProgram program(drive / "VELK" / "KOLDAR" / "ORVENT.exe", drive.path(), "cutter");
    // The line names ORVENT without an extension, yet the program at ORVENT.exe ran; with no
    // arguments the record holds only "released".
    ASSERT_TRUE(launchProgram("C://VELK//KOLDAR//ORVENT", 0, DriveMapping(drive.path())));
    EXPECT_EQ(program.releaseAndTakeRecord(), "released\n");
}

TEST(LaunchProgram, PassesEveryWordLiterallyWithNoShell)
{
    TempFolder drive;
    const FakeProgram program(drive / "VELK" / "$HOME" / "p;q.exe", drive.path(), "odd");
    // The path and the arguments contain shell characters; each reaches the program unchanged in
    // the record, so nothing expanded, split or ran them.
    ASSERT_TRUE(
        launchProgram("C://VELK//$HOME//p;q.exe a;b $HOME `id` $(id) 'x' *", 1, DriveMapping(drive.path())));
    EXPECT_EQ(program.releaseAndTakeRecord(), "released\na;b\n$HOME\n`id`\n$(id)\n'x'\n*\n");
}

TEST(LaunchProgram, GivesTheProgramInputOutputAndErrorOutputFromTheNullDevice)
{
    TempFolder drive;
    const fs::path record = drive / "streams";
    fs::create_directories(drive / "VELK");
    // The script records where its descriptors 0, 1 and 2 point by reading their /proc links; it
    // writes to a .part file and renames it, so the test never reads a half-written record.
    std::ofstream(drive / "VELK" / "streams.exe")
        << "#!/bin/sh\nstreams=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
        << "printf '%s\\n' \"$streams\" > '" << record.string() << ".part'\n"
        << "mv '" << record.string() << ".part' '" << record.string() << "'\n";
    fs::permissions(drive / "VELK" / "streams.exe", fs::perms::owner_all);
    ASSERT_TRUE(launchProgram("C://VELK//streams.exe", 1, DriveMapping(drive.path())));
    // launchProgram does not wait, so the test polls up to 400 times at 25 ms, about ten seconds,
    // for the record to appear.
    for (int i = 0; i < 400 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(record);
    const std::string streams{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(streams, "/dev/null\n/dev/null\n/dev/null\n");
}

TEST(LaunchProgram, ReportsWhatCannotBeStarted)
{
    TempFolder drive;
    fs::create_directories(drive / "VELK");
    std::ofstream(drive / "VELK" / "plain.exe") << "not a program\n";
    // The file exists but has only owner read and write, with no execute bit.
    fs::permissions(drive / "VELK" / "plain.exe", fs::perms::owner_read | fs::perms::owner_write);
    const DriveMapping mapping(drive.path());
    EXPECT_FALSE(launchProgram("C://VELK//Zantrel.exe xsx", 1, mapping)) << "missing";
    EXPECT_FALSE(launchProgram("C://VELK//plain.exe", 1, mapping)) << "not executable";
    EXPECT_FALSE(launchProgram("", 1, mapping)) << "empty";
    // Failed launches leave no child process either.
    EXPECT_FALSE(hasChildren());
}

} // namespace
