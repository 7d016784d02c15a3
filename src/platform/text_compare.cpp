/*
 * Trims blanks from both ends of a text, compares texts while ignoring ASCII case, and splits a
 * line into trimmed fields. The trimmed text and the fields are views into the caller's text and
 * stay valid only while that text lives.
 */
#include "platform/text_compare.h"

#include <algorithm>
#include <cctype>

std::string_view trimmed(std::string_view text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // A non-blank exists here, so the last one exists too: "  ab " gives first 2, last 3, length
    // 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string_view> splitTrimmed(std::string_view line, char separator, std::string_view blanks)
{
    std::vector<std::string_view> fields;
    // An empty field is kept, so "a,,b" gives three fields and an empty line gives one empty
    // field.
    for (std::size_t at; (at = line.find(separator)) != std::string_view::npos; line.remove_prefix(at + 1))
        fields.push_back(trimmed(line.substr(0, at), blanks));
    fields.push_back(trimmed(line, blanks));
    return fields;
}
