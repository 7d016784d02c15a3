/*
 * Script lines are recorded into a file that start opens and stop closes, and start stops any
 * earlier recording first. Each line is ended with CR LF and flushed at once, and every failure
 * throws FileError with the system's reason.
 */
#include "platform/script_recording.h"

#include "platform/app_error.h"

#include <cerrno>
#include <cstring>

namespace {

std::string reason(int error)
{
    return std::strerror(error);
}

} // namespace

void ScriptRecording::start(const FilePath& file, std::string startTable)
{
    stop();
    std::FILE* opened = std::fopen(file.native.c_str(), "wb");
    if (opened == nullptr)
        throw FileError("Cannot create file \"" + file.shown + "\". " + reason(errno));
    file_ = opened;
    path_ = file;
    startTable_ = std::move(startTable);
}

void ScriptRecording::writeLine(std::string_view line)
{
    if (file_ == nullptr)
        return;
    // errno is cleared so that a failure which sets none is reported as EIO rather than a stale
    // error.
    errno = 0;
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fwrite("\r\n", 1, 2, file_) == 2 && std::fflush(file_) == 0;
    if (!written)
        throw FileError("Cannot write file \"" + path_.shown + "\". " + reason(errno != 0 ? errno : EIO));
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
