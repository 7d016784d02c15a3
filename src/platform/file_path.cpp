/*
 * Builds a file error message around the native path, then appends the drive note, adding a full
 * stop only when the reason lacks one.
 */
#include "platform/file_path.h"

std::string fileMessage(std::string_view what, const FilePath& file, std::string_view reason)
{
    std::string message(what);
    message += " \"";
    message += file.native.string();
    message += "\". ";
    message += reason;
    if (!file.driveNote.empty()) {
        message += reason.ends_with('.') ? " " : ". ";
        message += file.driveNote;
    }
    return message;
}
