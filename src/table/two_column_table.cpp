#include "table/two_column_table.h"

#include "platform/memory_pages.h"
#include "platform/number_conversions.h"

#include <algorithm>
#include <iterator>

namespace {

// Two or three columns: `third` empty gives two.
std::string formatColumns(std::span<const Extended> x, std::span<const Extended> y,
                          std::span<const Extended> third, char separator)
{
    // Two numbers of at most 23 characters, four blanks and CR LF: about 50 bytes a line (75 with σ).
    const std::size_t count = std::min(x.size(), y.size());
    std::string text;
    text.reserve(count * (third.empty() ? 50 : 75));
    // A number's only possible comma is its separator: writing '.' in its place is CommaToDot done
    // as the text is made.
    const char written = separator == ',' ? '.' : separator;
    // Lines are made in a small buffer and appended to the text a few dozen at a time; the text's
    // pages are readied an eighth of a megabyte ahead of what is appended.
    char lines[4096];
    char* next = lines;
    std::size_t ready = 0;
    const auto append = [&] {
        if (text.size() + sizeof lines > ready && ready < text.capacity()) {
            const std::size_t more = std::min<std::size_t>(128 * 1024, text.capacity() - ready);
            populateForWriting(text.data() + ready, more);
            ready += more;
        }
        text.append(lines, next);
        next = lines;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(std::end(lines) - next) < 3 * MaxFloatTextSpace + 10)
            append();
        next = writeFloatText(next, x[i], written);
        next = std::copy_n("    ", 4, next);
        next = writeFloatText(next, y[i], written);
        if (i < third.size()) {
            next = std::copy_n("    ", 4, next);
            next = writeFloatText(next, third[i], written);
        }
        next = std::copy_n("\r\n", 2, next);
    }
    append();
    return text;
}

} // namespace

std::string formatTwoColumnTable(std::span<const Extended> x, std::span<const Extended> y, char separator)
{
    return formatColumns(x, y, {}, separator);
}

std::string formatThreeColumnTable(std::span<const Extended> x, std::span<const Extended> y,
                                   std::span<const Extended> third, char separator)
{
    return formatColumns(x, y, third, separator);
}
