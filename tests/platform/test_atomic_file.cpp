/*
 * Exercises replaceFileWhole and readWholeFile on real files in a TempFolder, reading results back
 * with the plain helpers of file_fixtures.h and comparing FileError messages word for word. Writes
 * must replace the target whole, leave no second file in the folder, keep its permissions, and
 * report working files to the innermost live ReplacementWatch before their bytes change.
 * FileSizeLimit imitates a full disk by lowering RLIMIT_FSIZE for the scope of one write. Reads
 * are bounded by a byte limit and refuse pipes, devices, directories and missing files, naming the
 * reason.
 */
#include "platform/atomic_file.h"

#include "file_fixtures.h"
#include "platform/app_error.h"
#include "platform/replacement_watch.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

TEST(ReplaceFileWhole, WritesNewAndReplacesExistingFilesWhole)
{
    // The contents run from long to short to empty, so each write must drop the longer bytes
    // written before it; the explicit length 11 keeps the leading NUL byte in the last content.
    const std::string contents[] = {"first content, longer than the next\r\n", "short", "",
                                    std::string("\0\xFF\r\n binary", 11)};
    TempFolder folder;
    const FilePath file = pathIn(folder, "F.txt");
    for (const auto& content : contents) {
        replaceFileWhole(file, content);
        EXPECT_EQ(readPlain(file.native), content);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"F.txt"}) << "no temporary file is left";
    }
}

// Undo learns of every working file a command replaces before its bytes change; files the user named
// are not working files.
TEST(ReplaceFileWhole, TheInnermostWatchLearnsOfWorkingFilesBeforeTheyChange)
{
    TempFolder folder;
    const FilePath working = pathIn(folder, "an.txt");
    const FilePath user = pathIn(folder, "mine.txt");
    writePlain(working.native, "old");
    // Each callback records what the file holds at the moment it is called, so the lists show the
    // content before each watched change.
    std::vector<std::string> outer;
    std::vector<std::string> inner;
    {
        ReplacementWatch outerWatch(
            [&outer](const FilePath& file) { outer.push_back(readPlain(file.native)); });
        {
            ReplacementWatch innerWatch(
                [&inner](const FilePath& file) { inner.push_back(readPlain(file.native)); });
            // Only the innermost watch is told, and it reads "old", the content before this write.
            replaceFileWhole(working, "new");
            // A SaveKind::User write reaches neither watch.
            replaceFileWhole(user, "saved", SaveKind::User);
        }
        // With the inner watch gone, the outer one is innermost and reads "new".
        replaceFileWhole(working, "newer");
    }
    // No watch is alive, so nothing is recorded.
    replaceFileWhole(working, "unwatched");
    EXPECT_EQ(inner, std::vector<std::string>{"old"});
    EXPECT_EQ(outer, std::vector<std::string>{"new"});
}

TEST(ReplaceFileWhole, KeepsThePermissionsOfTheReplacedFile)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "an.txt");
    writePlain(file.native, "old");
    // Owner read and write only; the check masks with perms::all so that only permission bits are
    // compared.
    fs::permissions(file.native, fs::perms::owner_read | fs::perms::owner_write);
    replaceFileWhole(file, "new");
    EXPECT_EQ(fs::status(file.native).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFileWhole, MissingFolderIsRefused)
{
    TempFolder folder;
    // The program-style name and the native path both lead into a KOLDAR folder that is never
    // created.
    const FilePath file{"C://VELK//KOLDAR//an.txt", folder / "KOLDAR" / "an.txt"};
    EXPECT_EQ(messageOf([&] { replaceFileWhole(file, "x"); }),
              "Cannot create file \"" + file.native.string() + "\". No such file or directory");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(ReplaceFileWhole, FolderAsTargetIsRefusedAndLeftAlone)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "xxxx.bmp");
    // A folder with content sits where the file would go; the refusal must leave it and its
    // content whole.
    fs::create_directory(file.native);
    writePlain(file.native / "inside.txt", "keep");
    EXPECT_EQ(messageOf([&] { replaceFileWhole(file, "x"); }),
              "Cannot create file \"" + file.native.string() + "\". Is a directory");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"xxxx.bmp"});
    EXPECT_EQ(readPlain(file.native / "inside.txt"), "keep");
}

TEST(ReplaceFileWhole, FileUnderAFileIsRefused)
{
    TempFolder folder;
    // VELK is made a plain file, so the path below it cannot exist.
    writePlain(folder / "VELK", "a file, not a folder");
    const FilePath file{"C://VELK//TEMP.txt", folder / "VELK" / "TEMP.txt"};
    EXPECT_EQ(messageOf([&] { replaceFileWhole(file, "x"); }),
              "Cannot create file \"" + file.native.string() + "\". Not a directory");
}

/** Limits the size of files this process may write, as a full disk would; restored on leaving. */
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored first so that passing the limit makes the write fail with "File too
    // large" instead of ending the process; only the soft limit changes.
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit, then the signal handler, undoing the constructor in reverse order.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(ReplaceFileWhole, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "C2.txt");
    writePlain(file.native, "old content");
    std::string message;
    {
        // 16 bytes allowed against 4096 to write; the limit ends with the block, before the file
        // is read back.
        FileSizeLimit limit(16);
        message = messageOf([&] { replaceFileWhole(file, std::string(4096, 'n')); });
    }
    EXPECT_EQ(message, "Cannot create file \"" + file.native.string() + "\". File too large");
    EXPECT_EQ(readPlain(file.native), "old content");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"C2.txt"});
}

TEST(ReadWholeFile, ReadsEveryByte)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "F.txt");
    std::string content(200000, '\0');
    // i · 7 mod 256 runs through every byte value, since 7 and 256 share no factor.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7 % 256);
    writePlain(file.native, content);
    EXPECT_EQ(readWholeFile(file, content.size()), content);
    writePlain(file.native, "");
    // An empty file reads as empty even with a limit of 0.
    EXPECT_EQ(readWholeFile(file, 0), "");
}

TEST(ReadWholeFile, MissingFileAndFolderAreRefused)
{
    TempFolder folder;
    // A missing file is refused at opening, with the native path in the message.
    EXPECT_EQ(messageOf([&] { readWholeFile(pathIn(folder, "initialBMP.bmp"), 100); }),
              "Cannot open file \"" + (folder / "initialBMP.bmp").string() + "\". No such file or directory");
    fs::create_directory(folder / "KOLDAR");
    EXPECT_EQ(messageOf([&] { readWholeFile(pathIn(folder, "KOLDAR"), 100); }),
              "Cannot open file \"" + (folder / "KOLDAR").string() + "\". Is a directory");
}

} // namespace

namespace {

TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    TempFolder folder;
    // A plain open for reading blocks on a named pipe until a writer appears, so this case ends
    // only if the pipe is refused without waiting for one.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
    // The link leads to /dev/zero, a character device with no end; the reason names the device
    // kind, not the link.
    fs::create_symlink("/dev/zero", folder / "zero.bmp");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe.txt", "It is a named pipe, not a regular file"},
        {"zero.bmp", "It is a character device, not a regular file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf([&] { readWholeFile(pathIn(folder, c.name), 1000); }),
                  "Cannot open file \"" + (folder / c.name).string() + "\". " + c.reason);
    }
}

TEST(ReadWholeFile, StopsAtTheSizeLimit)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "F.txt");
    writePlain(file.native, std::string(1000, 'x'));
    EXPECT_EQ(readWholeFile(file, 1000).size(), 1000u) << "a file of exactly the limit is read";
    const std::string tooLarge = "\". It is larger than 999 bytes, more than the program can use";
    EXPECT_EQ(messageOf([&] { readWholeFile(file, 999); }),
              "Cannot read file \"" + file.native.string() + tooLarge);

    // A huge sparse file is refused at once, and so is a file that claims no size but goes on.
    fs::resize_file(file.native, std::uintmax_t{1} << 40);
    // The file is 2^40 bytes but sparse; its size alone exceeds 999, so it is refused without its
    // bytes being read.
    EXPECT_EQ(messageOf([&] { readWholeFile(file, 999); }),
              "Cannot read file \"" + file.native.string() + tooLarge);
    // The same string serves as program name and native path, and the message names it.
    const FilePath endless{"/proc/self/maps", "/proc/self/maps"};
    EXPECT_EQ(messageOf([&] { readWholeFile(endless, 999); }),
              "Cannot read file \"/proc/self/maps" + tooLarge);
}

// The working folder holds a symbolic link and a hard link to a file outside it, and a symbolic
// link to /dev/null.
TEST(ReplaceFileWhole, WorkingFileNeverFollowsAPlantedLink)
{
    TempFolder outside;
    TempFolder working;
    writePlain(outside / "victim.txt", "outside");
    fs::create_symlink(outside / "victim.txt", working / "F.txt");
    fs::create_hard_link(outside / "victim.txt", working / "TEMP.txt");
    fs::create_symlink("/dev/null", working / "an.txt");
    for (const char* name : {"F.txt", "TEMP.txt", "an.txt"}) {
        SCOPED_TRACE(name);
        replaceFileWhole(pathIn(working, name), "working");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(working / name))) << "the link itself is replaced";
        EXPECT_EQ(readPlain(working / name), "working");
    }
    EXPECT_EQ(readPlain(outside / "victim.txt"), "outside");
    // A count of 1 shows the hard link was replaced by a new file rather than written through.
    EXPECT_EQ(fs::hard_link_count(outside / "victim.txt"), 1u);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A FIFO as target is refused with its kind named, stays a FIFO, and no other file appears beside
// it.
TEST(ReplaceFileWhole, WorkingFileRefusesASpecialFileAndKeepsIt)
{
    TempFolder working;
    const FilePath file = pathIn(working, "C2.txt");
    ASSERT_EQ(::mkfifo(file.native.c_str(), 0600), 0);
    EXPECT_EQ(messageOf([&] { replaceFileWhole(file, "x"); }),
              "Cannot create file \"" + file.native.string() + "\". It is a named pipe, not a regular file");
    EXPECT_TRUE(fs::is_fifo(file.native));
    EXPECT_EQ(namesIn(working.path()), std::set<std::string>{"C2.txt"});
}

TEST(ReplaceFileWhole, NamesUpToTheLongestValidOneAreSaved)
{
    TempFolder folder;
    // Names of 243 to 255 bytes are saved under both SaveKinds and removed again; a 256-byte name
    // is refused with the system's message and leaves the folder empty.
    for (const std::size_t length : {std::size_t{243}, std::size_t{250}, std::size_t{255}}) {
        const std::string name(length, 'n');
        for (const SaveKind kind : {SaveKind::Working, SaveKind::User}) {
            replaceFileWhole(pathIn(folder, name), "saved", kind);
            EXPECT_EQ(readPlain(folder / name), "saved") << length;
            fs::remove(folder / name);
        }
    }
    const FilePath tooLong = pathIn(folder, std::string(256, 'n'));
    EXPECT_EQ(messageOf([&] { replaceFileWhole(tooLong, "x"); }),
              "Cannot create file \"" + tooLong.native.string() + "\". File name too long");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

} // namespace
