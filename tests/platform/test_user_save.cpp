// Saves of files the user chose: protected files stay protected, links lead to the file they name,
// attributes survive, special files are written into or refused, and every save is on the disk before
// it is reported done.

#include "platform/atomic_file.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <vector>

namespace {

// Every save in these tests goes through replaceFileWhole as a user save.
void saveAsUser(const FilePath& file, const std::string& bytes)
{
    replaceFileWhole(file, bytes, SaveKind::User);
}

// lstat describes a symbolic link itself, not its target; if the call fails, the zero-initialised
// struct is returned.
struct stat statusOf(const fs::path& path)
{
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

TEST(UserSave, WriteProtectedFileIsRefusedAndUnchanged)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "table.txt");
    writePlain(file.native, "protected");
    fs::permissions(file.native, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Besides the message, the file keeps its content and the folder holds nothing else, so no
    // temporary file is left behind.
    EXPECT_EQ(messageOf([&] { saveAsUser(file, "new"); }),
              "Cannot create file \"" + file.native.string() + "\". Permission denied");
    EXPECT_EQ(readPlain(file.native), "protected");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"table.txt"});
}

TEST(UserSave, KeepsOwnerGroupAndModeOfTheReplacedFile)
{
    // Only root can give a file to another owner, so the test is skipped for other users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another owner for this test";
    TempFolder folder;
    const FilePath file = pathIn(folder, "picture.bmp");
    writePlain(file.native, "old");
    ASSERT_EQ(::chown(file.native.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.native.c_str(), 0640), 0);
    saveAsUser(file, "new");
    const struct stat info = statusOf(file.native);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    // The mask 07777 keeps the permission, set-id and sticky bits and drops the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(readPlain(file.native), "new");
}

TEST(UserSave, ThroughSymbolicLinksUpdatesTheFileTheyName)
{
    TempFolder folder;
    fs::create_directory(folder / "data");
    writePlain(folder / "data" / "spectrum.txt", "old");
    // The first link is relative to its own folder, the second leads to a link, and the third
    // names a file that does not exist yet; the save through it creates data/new.txt.
    fs::create_symlink("data/spectrum.txt", folder / "relative.txt");
    fs::create_symlink(folder / "relative.txt", folder / "chain.txt");
    fs::create_symlink("data/new.txt", folder / "dangling.txt");

    saveAsUser(pathIn(folder, "relative.txt"), "one");
    EXPECT_EQ(readPlain(folder / "data" / "spectrum.txt"), "one");
    saveAsUser(pathIn(folder, "chain.txt"), "two");
    EXPECT_EQ(readPlain(folder / "data" / "spectrum.txt"), "two");
    saveAsUser(pathIn(folder, "dangling.txt"), "three");
    EXPECT_EQ(readPlain(folder / "data" / "new.txt"), "three");
    for (const char* link : {"relative.txt", "chain.txt", "dangling.txt"})
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link << " is still a link";
    // data holds only the two saved files, so no temporary file is left there.
    EXPECT_EQ(namesIn(folder / "data"), (std::set<std::string>{"new.txt", "spectrum.txt"}));
}

TEST(UserSave, ThroughAHardLinkUpdatesEveryName)
{
    TempFolder folder;
    writePlain(folder / "first.txt", "old content");
    fs::create_hard_link(folder / "first.txt", folder / "second.txt");
    saveAsUser(pathIn(folder, "second.txt"), "new");
    EXPECT_EQ(readPlain(folder / "first.txt"), "new");
    EXPECT_EQ(readPlain(folder / "second.txt"), "new");
    // A save that put a new file under second.txt would leave each name with one link; a count of
    // 2 with both names reading "new" shows the one file was written.
    EXPECT_EQ(fs::hard_link_count(folder / "first.txt"), 2u);
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"first.txt", "second.txt"}));
}

TEST(UserSave, WritesIntoADeviceOrAPipeThatIsReadButRefusesAnUnreadPipe)
{
    // /dev/null is written into and stays a character device.
    saveAsUser({"/dev/null", "/dev/null"}, "discarded");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    TempFolder folder;
    const FilePath pipe = pathIn(folder, "pipe.txt");
    ASSERT_EQ(::mkfifo(pipe.native.c_str(), 0600), 0);
    // With no reader the save refuses with this message instead of blocking.
    EXPECT_EQ(messageOf([&] { saveAsUser(pipe, "nobody reads"); }),
              "Cannot create file \"" + pipe.native.string() +
                  "\". It is a named pipe that no program reads");
    EXPECT_TRUE(fs::is_fifo(pipe.native));

    std::string received;
    // O_NONBLOCK lets the read end open without a writer; while it is open, the save writes
    // through the pipe.
    const int reader = ::open(pipe.native.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    saveAsUser(pipe, "through the pipe");
    char buffer[64];
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    // read may return -1, so the length is clamped at zero before the string is built.
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe.native)) << "never unlinked";
}

// Every fsync of this test program, by the path of what was synced: the program's own fsync comes first.
std::vector<fs::path>* syncedPaths = nullptr;

} // namespace

// Replaces fsync for the whole test program. While syncedPaths is set, each call records the
// descriptor's path from its /proc/self/fd link, then the call goes on to the next fsync, found
// once through dlsym with RTLD_NEXT.
extern "C" int fsync(int descriptor)
{
    if (syncedPaths != nullptr)
        syncedPaths->push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    static const auto realFsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return realFsync(descriptor);
}

namespace {

TEST(UserSave, IsOnTheDiskBeforeItIsReportedDone)
{
    TempFolder folder;
    const FilePath file = pathIn(folder, "saved.txt");
    std::vector<fs::path> synced;
    syncedPaths = &synced;
    // A working save must make no fsync call, and the later user save must make exactly two, the
    // second on the folder.
    replaceFileWhole(file, "working", SaveKind::Working);
    EXPECT_TRUE(synced.empty()) << "working files are not synced";
    saveAsUser(file, "user");
    syncedPaths = nullptr;
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(synced[1], folder.path()) << "the folder, after the file was put in place";
    EXPECT_EQ(readPlain(file.native), "user");
}

// Forks a child that exits at once and reaps it, so the returned pid is that of a process that has
// ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(ReplaceFileWhole, RemovesTemporaryFilesOfKilledSaves)
{
    TempFolder folder;
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    // Kept are a temporary name carrying a running pid (the parent's), names of other forms, and
    // the target itself.
    const std::set<std::string> kept{".specdesk-" + running + "-0.tmp", ".hidden", ".x.tmp-1-x", "an.txt"};
    for (const std::string& name : kept)
        writePlain(folder / name, "keep");
    // Temporary files of the ended process, in both the current and the older name form, must be
    // gone after the next save into this folder.
    writePlain(folder / (".specdesk-" + ended + "-4.tmp"), "stale");
    writePlain(folder / (".an.txt.tmp-" + ended + "-12"), "stale, of the older form");
    replaceFileWhole(pathIn(folder, "an.txt"), "new");
    EXPECT_EQ(namesIn(folder.path()), kept);
}

TEST(ReplaceFileWhole, ASaveKilledWhileWritingLeavesNothing)
{
    TempFolder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        // Killed by the file size limit in the middle of writing, as by a kill at the worst moment.
        std::signal(SIGXFSZ, SIG_DFL);
        // The 4096-byte limit is far below the 1 MiB being written, so the write raises SIGXFSZ,
        // and with the default action restored the child dies mid-save.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        replaceFileWhole(pathIn(folder, "xxxx.bmp"), std::string(1 << 20, 'p'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died by a signal, and the folder must then be empty: neither the target
    // nor a temporary file remains.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

} // namespace
