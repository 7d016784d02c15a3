#include "platform/atomic_file.h"

#include "platform/app_error.h"
#include "platform/file_kind.h"
#include "platform/memory_pages.h"
#include "platform/replacement_file.h"
#include "platform/replacement_watch.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwFileError(const char* what, const FilePath& file, const std::string& reason)
{
    throw FileError(fileMessage(what, file, reason));
}

[[noreturn]] void throwFileError(const char* what, const FilePath& file, int error)
{
    throwFileError(what, file, std::strerror(error));
}

[[noreturn]] void refuseToCreate(const FilePath& file, int error)
{
    throwFileError("Cannot create file", file, error);
}

/** Closes a descriptor when leaving the scope. */
struct Descriptor {
    int value;
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
};

/** The file a chain of symbolic links ends at (it may not exist yet); `path` itself if it is no link. */
std::filesystem::path linkTarget(std::filesystem::path path, const FilePath& file)
{
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (hops == 40)
            refuseToCreate(file, ELOOP);
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error)
            refuseToCreate(file, error.value());
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

int writeAllPieces(int descriptor, const FileBytes& bytes)
{
    return bytes.writeEach([descriptor](std::string_view piece) { return writeAll(descriptor, piece); });
}

void syncFolder(const std::filesystem::path& folder, const FilePath& file)
{
    const Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.value < 0 || ::fsync(directory.value) != 0)
        refuseToCreate(file, errno);
}

/**
 * Writes into an existing file's own storage: the way to update a file with several names, or one in a
 * folder this process may not write. Space is reserved first, so a full disk refuses before a byte changes.
 */
void writeInPlace(const std::filesystem::path& target, const FilePath& file, const FileBytes& bytes)
{
    const Descriptor out{::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC)};
    if (out.value < 0)
        refuseToCreate(file, errno);
    if (bytes.size != 0) {
        const int reserved = ::posix_fallocate(out.value, 0, static_cast<off_t>(bytes.size));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            refuseToCreate(file, reserved);
    }
    if (const int error = writeAllPieces(out.value, bytes))
        refuseToCreate(file, error);
    if (::ftruncate(out.value, static_cast<off_t>(bytes.size)) != 0 || ::fsync(out.value) != 0)
        refuseToCreate(file, errno);
}

/** Writes into a character device, or a pipe that a program reads; a pipe nobody reads is refused. */
void writeIntoSpecialFile(const std::filesystem::path& target, const FilePath& file, const FileBytes& bytes)
{
    const Descriptor out{::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    if (out.value < 0) {
        if (errno == ENXIO)
            throwFileError("Cannot create file", file, "It is a named pipe that no program reads");
        refuseToCreate(file, errno);
    }
    ::fcntl(out.value, F_SETFL, ::fcntl(out.value, F_GETFL) & ~O_NONBLOCK);
    if (const int error = writeAllPieces(out.value, bytes))
        refuseToCreate(file, error);
}

/**
 * Gives the new file the owner, group and mode of the one it replaces; returns 0 or the error number,
 * that of the owner when only the mode could be kept.
 */
int copyAttributes(int descriptor, const struct stat& old)
{
    int ownerError = 0;
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        ownerError = errno;
    // After the owner, as a change of owner clears them; set-ID bits only for the file's own owner.
    const mode_t mode = old.st_mode & (ownerError == 0 ? 07777 : 0777);
    if (::fchmod(descriptor, mode) != 0)
        return errno;
    return ownerError;
}

enum class Outcome { Replaced, NeedsWriteInPlace };

/** The new file renamed over `target`; for a user save flushed first, file and then folder. */
Outcome replaceByRename(const std::filesystem::path& target, const FilePath& file, const FileBytes& bytes,
                        const struct stat* old, SaveKind kind)
{
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    removeStaleReplacementFiles(folder);
    ReplacementFile replacement;
    if (const int error = replacement.create(folder)) {
        if (old != nullptr && kind == SaveKind::User && error == EACCES)
            return Outcome::NeedsWriteInPlace; // a writable file in a folder this process cannot write
        refuseToCreate(file, error);
    }
    if (old != nullptr) {
        if (const int error = copyAttributes(replacement.descriptor(), *old)) {
            if (kind == SaveKind::User)
                return Outcome::NeedsWriteInPlace; // only the owner's file itself keeps its owner
            if (error != EPERM)
                refuseToCreate(file, error);
        }
    }
    if (const int error = replacement.reserve(bytes.size))
        refuseToCreate(file, error);
    if (const int error = writeAllPieces(replacement.descriptor(), bytes))
        refuseToCreate(file, error);
    // Working files are not synced: the rename alone guarantees that a reader sees the old file or the
    // new one whole, and syncing each of them would make every command wait for the disk.
    if (kind == SaveKind::User && ::fsync(replacement.descriptor()) != 0)
        refuseToCreate(file, errno);
    if (const int error = replacement.replace(target))
        refuseToCreate(file, error);
    if (kind == SaveKind::User)
        syncFolder(folder, file);
    return Outcome::Replaced;
}

void replaceUserFile(const FilePath& file, const FileBytes& bytes)
{
    const std::filesystem::path target = linkTarget(file.native, file);
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            refuseToCreate(file, errno);
        replaceByRename(target, file, bytes, nullptr, SaveKind::User);
        return;
    }
    if (S_ISDIR(old.st_mode))
        refuseToCreate(file, EISDIR);
    if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode)) {
        writeIntoSpecialFile(target, file, bytes);
        return;
    }
    if (!S_ISREG(old.st_mode))
        throwFileError("Cannot create file", file, notRegularFileReason(old.st_mode));
    // A file nobody may write stays protected, even from a user whom the system would let write it.
    if (::access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)
        refuseToCreate(file, EACCES);
    if (old.st_nlink > 1 ||
        replaceByRename(target, file, bytes, &old, SaveKind::User) == Outcome::NeedsWriteInPlace)
        writeInPlace(target, file, bytes);
}

void replaceWorkingFile(const FilePath& file, const FileBytes& bytes)
{
    const std::filesystem::path& target = file.native;
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        refuseToCreate(file, EISDIR);
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        throwFileError("Cannot create file", file, notRegularFileReason(old.st_mode));
    ReplacementWatch::aboutToReplace(file);
    // A link planted here is replaced like a file; the new file keeps only a regular file's mode.
    replaceByRename(target, file, bytes, exists && S_ISREG(old.st_mode) ? &old : nullptr, SaveKind::Working);
}

} // namespace

void replaceFileWhole(const FilePath& file, std::string_view bytes, SaveKind kind)
{
    replaceFileWhole(
        file, FileBytes{bytes.size(), [bytes](const FileBytes::Sink& sink) { return sink(bytes); }}, kind);
}

void replaceFileWhole(const FilePath& file, const FileBytes& bytes, SaveKind kind)
{
    if (file.native.filename().empty())
        refuseToCreate(file, EISDIR);
    if (kind == SaveKind::User)
        replaceUserFile(file, bytes);
    else
        replaceWorkingFile(file, bytes);
}

namespace {

/** Opened without blocking, so that a named pipe is refused instead of waiting for a writer. */
int openForReading(const FilePath& file)
{
    return ::open(file.native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

} // namespace

std::string readFileStart(const FilePath& file, std::size_t count)
{
    const Descriptor in{openForReading(file)};
    struct stat info {};
    if (in.value < 0 || ::fstat(in.value, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    std::string start(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::read(in.value, start.data() + filled, count - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    start.resize(filled);
    return start;
}

std::string readWholeFile(const FilePath& file, std::uint64_t maxBytes)
{
    const Descriptor in{openForReading(file)};
    if (in.value < 0)
        throwFileError("Cannot open file", file, errno);
    struct stat info {};
    if (::fstat(in.value, &info) != 0)
        throwFileError("Cannot open file", file, errno);
    if (S_ISDIR(info.st_mode))
        throwFileError("Cannot open file", file, EISDIR);
    if (!S_ISREG(info.st_mode))
        throwFileError("Cannot open file", file, notRegularFileReason(info.st_mode));
    ::fcntl(in.value, F_SETFL, ::fcntl(in.value, F_GETFL) & ~O_NONBLOCK);

    const std::string tooLarge =
        "It is larger than " + std::to_string(maxBytes) + " bytes, more than the program can use";
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        throwFileError("Cannot read file", file, tooLarge);
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    populateForWriting(content.data(), content.capacity());
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.value, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwFileError("Cannot read file", file, errno);
        }
        if (got == 0)
            break;
        // A file may grow while it is read, or report no size at all (as those under /proc do).
        if (content.size() + static_cast<std::size_t>(got) > maxBytes)
            throwFileError("Cannot read file", file, tooLarge);
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}
