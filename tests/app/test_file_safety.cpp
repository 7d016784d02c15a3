// Hostile files at every place the program reads or the user saves: pipes and devices are refused
// without waiting, endless input is not read, and a save never destroys what the user protected.

#include "app/startup.h"
#include "core/command_runner.h"
#include "exchange/table_transfer.h"
#include "plot/draw_plot.h"
#include "support/test_app.h"
#include "table/axis_ranging.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Seen = std::vector<std::string>;

/** A named pipe and a link to the endless /dev/zero, and what reading each says. */
struct SpecialFile {
    // The file's name inside the test drive.
    const char* name;
    // True makes a FIFO with mkfifo; false makes a symlink to /dev/zero.
    bool pipe;
    // Text the refusal ends with; it names the kind of the link's target, so the link is judged by
    // the character device it leads to.
    const char* reason;
};

const SpecialFile specialFiles[] = {
    {"pipe.txt", true, "It is a named pipe, not a regular file"},
    {"zero.txt", false, "It is a character device, not a regular file"},
};

// The FIFO gets mode 0600. The path is returned so a caller can create the file and keep its path
// in one line.
fs::path makeSpecialFile(const fs::path& path, const SpecialFile& kind)
{
    if (kind.pipe)
        ::mkfifo(path.c_str(), 0600);
    else
        fs::create_symlink("/dev/zero", path);
    return path;
}

// Builds the exact line the recording UI logs, e.g. error: Cannot open file "/tmp/d/pipe.txt". It
// is a named pipe, not a regular file
std::string refusal(const fs::path& path, const char* reason)
{
    return "error: Cannot open file \"" + path.string() + "\". " + reason;
}

TEST(FileSafety, TableArgumentThatIsNoRegularFileIsRefusedAtOnce)
{
    // Each case gets a fresh TestApp. Opening a FIFO that has no writer, or reading /dev/zero,
    // would not end, so the test returning at all shows the file was refused before any read.
    for (const SpecialFile& c : specialFiles) {
        TestApp t;
        const fs::path file = makeSpecialFile(t.drive.root() / c.name, c);
        runCommand(*t.app, [&file](App& app) { startpart(app, {file.string()}); });
        EXPECT_EQ(t.takeSeen(), Seen{refusal(file, c.reason)});
        EXPECT_EQ(t.controls.Memo1.lines.text(), "Memo1");
        // A refused start-up argument leaves no working copy, so F0.txt reads as "<missing>".
        EXPECT_EQ(readFileBytes(t.drive.native("C://VELK//KOLDAR//F0.txt")), "<missing>");
    }
}

TEST(FileSafety, FileOpenOfNoRegularFileIsRefusedAtOnce)
{
    for (const SpecialFile& c : specialFiles) {
        TestApp t;
        const fs::path file = makeSpecialFile(t.drive.root() / c.name, c);
        t.ui.queue({QueuedAnswer::Kind::Open, file.string()});
        t.run(FileOpen1Execute);
        const Seen seen = t.takeSeen();
        // Two lines are seen, and only the second, the refusal, is checked.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1], refusal(file, c.reason));
        EXPECT_EQ(t.controls.Memo1.lines.text(), "Memo1");
    }
}

TEST(FileSafety, BackgroundThatIsNoRegularFileStopsThePlotAtOnce)
{
    for (const SpecialFile& c : specialFiles) {
        TestApp t;
        const fs::path background = t.drive.native("C://VELK//initialBMP.bmp");
        fs::remove(background);
        makeSpecialFile(background, c);
        const Raster before = t.controls.Image1.picture.raster();
        t.run(DrawPlot);
        // For the background, the refusal is followed by the folder that drive C: maps to, and
        // Image1 keeps its raster.
        EXPECT_EQ(t.takeSeen(), Seen{refusal(background, c.reason) + ". Drive C: is the folder \"" +
                                     t.drive.root().string() + "\""});
        EXPECT_EQ(t.controls.Image1.picture.raster(), before);
    }
}

TEST(FileSafety, ATableLineWithANulByteIsQuotedWhole)
{
    TestApp t;
    // The length 11 keeps the NUL and the bytes after it; constructing from the literal without a
    // length would stop at the NUL.
    t.setTable(t.controls.Memo1, std::string("1 2\r\n3\0 4\r\n", 11));
    t.run(Button1Click);
    const Seen seen = t.takeSeen();
    const auto error = std::find_if(seen.begin(), seen.end(),
                                    [](const std::string& line) { return line.rfind("error: ", 0) == 0; });
    ASSERT_NE(error, seen.end());
    // The error quotes the line with its NUL written as \0, so "'3\0" appears instead of the quote
    // stopping after 3.
    EXPECT_NE(error->find("'3\\0"), std::string::npos) << *error;
}

TEST(FileSafety, SaveButtonRespectsAProtectedFileAndFollowsALink)
{
    TestApp t;
    t.setTable(t.controls.Memo2, "1 2\r\n");
    const fs::path protectedFile = t.drive.root() / "protected.txt";
    writeFileBytes(protectedFile, "keep");
    // Read-only for the owner: the save must fail with "Permission denied" and the file must still
    // hold "keep".
    fs::permissions(protectedFile, fs::perms::owner_read);
    t.ui.queue({QueuedAnswer::Kind::Save, protectedFile.string()});
    t.run(Button16Click);
    EXPECT_EQ(t.takeSeen().back(),
              "error: Cannot create file \"" + protectedFile.string() + "\". Permission denied");
    EXPECT_EQ(readFileBytes(protectedFile), "keep");

    const fs::path target = t.drive.root() / "target.txt";
    writeFileBytes(target, "old");
    // Saving through link.txt puts the table in target.txt and leaves link.txt a symlink, so the
    // save writes through the link rather than replacing it with a file.
    fs::create_symlink(target, t.drive.root() / "link.txt");
    t.ui.queue({QueuedAnswer::Kind::Save, (t.drive.root() / "link.txt").string()});
    t.run(Button16Click);
    EXPECT_EQ(readFileBytes(target), "1 2\r\n");
    EXPECT_TRUE(fs::is_symlink(t.drive.root() / "link.txt"));
}

} // namespace
