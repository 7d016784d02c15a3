/*
 * A file's replacement is written beside it and then renamed over it, and temporaries left by
 * killed writers are cleared away. A ReplacementFile is used in order: create, optionally reserve,
 * writes to descriptor() (for instance with writeAll), then replace. Its destructor closes the
 * file and removes the temporary name unless the rename succeeded. Temporary names carry the
 * writer's process id and a counter, which writerOf parses back so that only files of ended
 * processes are removed.
 */
#include "platform/replacement_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prefix = ".specdesk-";
constexpr std::string_view Suffix = ".tmp";

std::string temporaryName()
{
    // The atomic counter keeps names unique among this process's threads, and the pid keeps them
    // unique among processes: ".specdesk-4321-0.tmp", then ".specdesk-4321-1.tmp".
    static std::atomic<unsigned long> counter{0};
    return std::string(Prefix) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) +
           std::string(Suffix);
}

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/** The process id of "<pid>-<n>", or 0 when the text has another form. */
pid_t processOf(std::string_view pidAndCounter)
{
    // Both parts must be non-empty digits, and the pid is at most 9 digits, so it fits a 32-bit
    // pid.
    const std::size_t dash = pidAndCounter.find('-');
    if (dash == std::string_view::npos || !allDigits(pidAndCounter.substr(0, dash)) ||
        !allDigits(pidAndCounter.substr(dash + 1)) || dash > 9)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(pidAndCounter.substr(0, dash))));
}

/** The process that wrote a temporary file of this program, or 0 for any other name. */
pid_t writerOf(std::string_view name)
{
    // For ".specdesk-77-3.tmp" the middle "77-3" is parsed, giving 77.
    if (name.starts_with(Prefix) && name.ends_with(Suffix))
        return processOf(name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size()));
    // The older form, named after its target: ".<name>.tmp-<pid>-<n>".
    const std::size_t tmp = name.rfind(".tmp-");
    // At least one name character must lie between the leading dot and ".tmp-": ".table.tmp-77-3"
    // gives 77.
    if (name.starts_with('.') && tmp != std::string_view::npos && tmp > 1)
        return processOf(name.substr(tmp + 5));
    return 0;
}

bool hasEnded(pid_t process)
{
    // Signal 0 only tests for the process; only ESRCH counts as ended, so EPERM (a process of
    // another user) keeps its files.
    return process != ::getpid() && ::kill(process, 0) != 0 && errno == ESRCH;
}

} // namespace

int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Nothing written and no error would loop for ever.
        if (written == 0)
            return EIO;
        // After a partial write the remaining bytes are written again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

ReplacementFile::~ReplacementFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!named_.empty() && !replaced_)
        ::unlink(named_.c_str());
}

int ReplacementFile::create(const std::filesystem::path& folder)
{
    folder_ = folder;
    // An unnamed file needs /proc to be given its name at the end; without either, a named one.
    descriptor_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor_ >= 0 && ::access("/proc/self/fd", X_OK) == 0)
        return 0;
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // The three errors above mean O_TMPFILE is not available, so a named file is tried; any
        // other error is returned.
        return errno;
    }
    named_ = folder / temporaryName();
    // O_EXCL refuses an existing name, so a leftover file is never written into.
    descriptor_ = ::open(named_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ < 0) {
        // Cleared so the destructor never unlinks a file that this call did not create.
        named_.clear();
        return errno;
    }
    return 0;
}

int ReplacementFile::reserve(std::uint64_t size)
{
    if (size == 0 || ::fallocate(descriptor_, 0, 0, static_cast<off_t>(size)) == 0)
        return 0;
    // These errors mean the file system cannot allocate ahead, which is not a failure.
    return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL ? 0 : errno;
}

int ReplacementFile::replace(const std::filesystem::path& target)
{
    if (named_.empty()) {
        const std::filesystem::path name = folder_ / temporaryName();
        const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
        // AT_SYMLINK_FOLLOW links the file the descriptor refers to, giving the unnamed file a
        // name that rename can move.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return errno;
        named_ = name;
    }
    const int closed = ::close(descriptor_);
    // Set to -1 before the result is checked, so the destructor never closes it a second time.
    descriptor_ = -1;
    if (closed != 0)
        return errno;
    // A rename within one folder replaces the target at once: readers see either the old file or
    // the new one.
    if (::rename(named_.c_str(), target.c_str()) != 0)
        return errno;
    // From here on the destructor leaves named_ alone, because that name now belongs to the
    // target.
    replaced_ = true;
    return 0;
}

void removeStaleReplacementFiles(const std::filesystem::path& folder)
{
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const pid_t writer = writerOf(entry->d_name);
        // A writer of 0 means the name has another form, and a writer that still runs may still be
        // saving.
        if (writer > 0 && hasEnded(writer))
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}
