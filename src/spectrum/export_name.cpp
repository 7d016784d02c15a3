/*
 * Builds an export file name from the trimmed object name: characters outside a fixed set become
 * '_', and an empty or dots-only result takes `fallback`.
 */
#include "spectrum/export_name.h"

#include "platform/text_compare.h"

#include <cctype>

std::string exportFileName(const SpectrumModel& model, std::string_view fallback, std::string_view extension)
{
    std::string name(trimmed(model.observation.object));
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up fail even where the locale calls them letters, so a two-byte UTF-8
        // letter becomes "__".
        if (!(std::isalnum(byte) != 0 && byte < 0x80) && c != '+' && c != '-' && c != '_' && c != '.')
            c = '_';
    }
    // A name of dots alone would name a folder.
    if (name.find_first_not_of('.') == std::string::npos)
        name = fallback;
    return name + "." + std::string(extension);
}
