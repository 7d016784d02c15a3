/*
 * Small text helpers for reading and writing numbers: trimming codes 0 to 32 from both ends,
 * swapping ',' and '.', and turning separators or tabs into blanks in a work line.
 */
#include "table/table_format.h"

#include <algorithm>

namespace {

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string_view trimmedView(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlankOrControl(text[first]))
        ++first;
    while (last > first && isBlankOrControl(text[last - 1]))
        --last;
    // All-blank input leaves first equal to last and gives an empty view, while "  a " gives "a".
    return text.substr(first, last - first);
}

std::string CommaToDot(std::string_view text)
{
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    return copy;
}

std::string DotToComma(std::string_view text)
{
    std::string copy(text);
    dotToCommaInPlace(copy);
    return copy;
}

void dotToCommaInPlace(std::string& text)
{
    std::replace(text.begin(), text.end(), '.', ',');
}

void readyCommaNumber(App& app, WorkText& text)
{
    readyCommaNumber(app.DecimalSeparator, text);
}

void readyCommaNumber(char& separator, WorkText& text)
{
    // The separator is set to ',' before the replacement, so it is ',' after the call even for
    // text without '.'.
    separator = ',';
    text.replace(".", ',');
}

std::string trimBlanksAndControls(std::string_view text)
{
    return std::string(trimmedView(text));
}

void cleanHiddenCharacters(WorkText& line, bool separatorsToBlanks, bool tabsToBlanks)
{
    if (separatorsToBlanks)
        line.replace(",;", ' ');
    if (tabsToBlanks)
        line.replace("\t", ' ');
}
