/*
 * Turns the program's paths into paths on this machine. On builds other than Windows, a path that
 * starts with C: and a slash or backslash is rebuilt under the drive-C folder, and the FilePath
 * gets a note naming that folder and why it was chosen. Every other path passes through unchanged.
 * fromEnvironment picks the folder from SPECDESK_DRIVE_C, then HOME, then the current folder, and
 * it skips a variable that is unset or empty.
 */
#include "platform/drive_mapping.h"

#include <cstdlib>
#include <string>

namespace {

bool startsWithDriveC(std::string_view path)
{
    return path.size() >= 3 && (path[0] == 'C' || path[0] == 'c') && path[1] == ':' &&
           (path[2] == '/' || path[2] == '\\');
}

} // namespace

DriveMapping DriveMapping::fromEnvironment()
{
    if (const char* drive = std::getenv("SPECDESK_DRIVE_C"); drive != nullptr && *drive != '\0')
        return DriveMapping(drive, "set by SPECDESK_DRIVE_C");
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return DriveMapping(home, "the home folder; SPECDESK_DRIVE_C names another");
    return DriveMapping(std::filesystem::current_path(),
                        "the current folder, as neither SPECDESK_DRIVE_C nor HOME is set");
}

FilePath DriveMapping::map(std::string_view programPath) const
{
#ifdef _WIN32
    return {std::string(programPath), std::filesystem::path(programPath)};
#else
    if (!startsWithDriveC(programPath))
        return {std::string(programPath), std::filesystem::path(programPath)};
    // The rest of the path, with runs of '/' or '\' taken as one separator.
    std::filesystem::path native = driveC_;
    std::string part;
    for (char c : programPath.substr(3)) {
        if (c == '/' || c == '\\') {
            if (!part.empty())
                native /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        native /= part;
    std::string note = "Drive C: is the folder \"" + driveC_.string() + "\"";
    if (!chosenBy_.empty())
        note += " (" + chosenBy_ + ")";
    return {std::string(programPath), native, note};
#endif
}
