/*
 * Copies the text byte by byte, writing each NUL as a backslash and "0".
 */
#include "platform/visible_text.h"

std::string withVisibleNul(std::string_view text)
{
    std::string visible;
    visible.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            visible += "\\0";
        else
            visible += c;
    }
    return visible;
}
