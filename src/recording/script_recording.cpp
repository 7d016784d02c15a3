#include "recording/script_recording.h"

#include "platform/app_error.h"
#include "platform/file_kind.h"
#include "platform/replacement_file.h"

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
    if (::fstat(descriptor, &info) != 0 ||
        (S_ISREG(info.st_mode) ? ::ftruncate(descriptor, 0) != 0 : !writtenInto) ||
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = S_ISREG(info.st_mode) || writtenInto ? errno : EINVAL;
        ::close(descriptor);
        throw FileError(fileMessage("Cannot create file", file, reason(error)));
    }
    descriptor_ = descriptor;
    regular_ = S_ISREG(info.st_mode);
    written_ = 0;
    path_ = file;
    startTable_ = std::move(startTable);
}

void ScriptRecording::writeLine(std::string_view line)
{
    if (descriptor_ < 0)
        return;
    // One write for the line and its end, so a pipe never sees them apart.
    std::string whole(line);
    whole += "\r\n";
    if (const int error = writeAll(descriptor_, whole); error != 0) {
        // Half a line would replay as another step: the recording keeps whole lines only.
        if (regular_ && ::ftruncate(descriptor_, written_) == 0)
            ::lseek(descriptor_, written_, SEEK_SET);
        throw FileError(fileMessage("Cannot write file", path_, reason(error)));
    }
    written_ += static_cast<off_t>(whole.size());
}

void ScriptRecording::stop()
{
    if (descriptor_ < 0)
        return;
    ::close(descriptor_);
    descriptor_ = -1;
    path_ = {};
    startTable_.clear();
}
