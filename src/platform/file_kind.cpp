/*
 * Turns a stat file mode into the reason for refusing anything but a regular file, naming pipes,
 * devices, sockets and folders; a regular file gives an empty string.
 */
#include "platform/file_kind.h"

#include <sys/stat.h>

std::string notRegularFileReason(mode_t mode)
{
    const char* kind = nullptr;
    if (S_ISREG(mode))
        return {};
    if (S_ISFIFO(mode))
        kind = "a named pipe";
    else if (S_ISCHR(mode))
        kind = "a character device";
    else if (S_ISBLK(mode))
        kind = "a block device";
    else if (S_ISSOCK(mode))
        kind = "a socket";
    else
        kind = S_ISDIR(mode) ? "a folder" : "a special file";
    return std::string("It is ") + kind + ", not a regular file";
}
