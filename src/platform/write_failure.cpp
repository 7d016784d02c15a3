#include "platform/write_failure.h"

#include <cctype>

std::string writeFailureMessage(std::string_view programPath)
{
    std::string message = " ERROR ON WRITING ";
    for (std::size_t i = 0; i < programPath.size(); ++i) {
        if (programPath.substr(i, 2) == "//") {
            // The drive keeps no separator ("c:velk"); each folder's becomes a backslash.
            if (i == 0 || programPath[i - 1] != ':')
                message += '\\';
            ++i;
            continue;
        }
        message += static_cast<char>(std::tolower(static_cast<unsigned char>(programPath[i])));
    }
    return message;
}
