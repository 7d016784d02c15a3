#include "recording/script_recording.h"

#include "platform/app_error.h"
#include "platform/file_kind.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string reason(int error)
{
    return std::strerror(error);
}

} // namespace

void ScriptRecording::start(const FilePath& file, std::string startTable)
{
    stop();
    // Never waits on a pipe nobody reads; a folder, a block device or a socket is refused.
    struct stat info {};
    const bool exists = ::stat(file.native.c_str(), &info) == 0;
    const bool writtenInto = exists && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)); // as any user save
    if (exists && !S_ISREG(info.st_mode) && !writtenInto)
        throw FileError(
            fileMessage("Cannot create file", file,
                        S_ISDIR(info.st_mode) ? reason(EISDIR) : notRegularFileReason(info.st_mode)));
    // A write-protected file stays protected, as for every save the user makes.
    if (exists && !writtenInto && (::access(file.native.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0))
        throw FileError(fileMessage("Cannot create file", file, reason(EACCES)));
    const int descriptor =
        ::open(file.native.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw FileError(
            fileMessage("Cannot create file", file,
                        errno == ENXIO ? "It is a named pipe that no program reads" : reason(errno)));
    std::FILE* opened = nullptr;
    if (::fstat(descriptor, &info) != 0 ||
        (S_ISREG(info.st_mode) ? ::ftruncate(descriptor, 0) != 0 : !writtenInto) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 ||
        (opened = ::fdopen(descriptor, "wb")) == nullptr) {
        const int error = S_ISREG(info.st_mode) || writtenInto ? errno : EINVAL;
        ::close(descriptor);
        throw FileError(fileMessage("Cannot create file", file, reason(error)));
    }
    file_ = opened;
    path_ = file;
    startTable_ = std::move(startTable);
}

void ScriptRecording::writeLine(std::string_view line)
{
    if (file_ == nullptr)
        return;
    errno = 0;
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fwrite("\r\n", 1, 2, file_) == 2 && std::fflush(file_) == 0;
    if (!written)
        throw FileError(fileMessage("Cannot write file", path_, reason(errno != 0 ? errno : EIO)));
}

void ScriptRecording::stop()
{
    if (file_ == nullptr)
        return;
    std::fclose(file_);
    file_ = nullptr;
    path_ = {};
    startTable_.clear();
}
