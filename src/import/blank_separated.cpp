/*
 * Splits on space characters only, so tabs stay inside words. "  a  bc " gives "a" and "bc"; a
 * text made only of blanks gives no words.
 */
#include "import/blank_separated.h"

std::vector<std::string_view> blankSeparated(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(' ', end);
    }
    return words;
}
