/*
 * Builds FITS byte streams in memory for tests. card formats one 80-character header record.
 * header joins cards, adds an END card and pads to a 2880-byte block. doubles writes each value as
 * eight big-endian bytes and pads with zeros. image, emptyPrimary, imageExtension and table put
 * their required cards first, then the caller's extra cards, so a test's own cards land after them
 * and may repeat or contradict them. Each builder returns one header-and-data unit, and a test
 * concatenates units, primary first, to form a file.
 */
#include "support/fits_fixture.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace fitsfixture {

namespace {

// Pads to the next multiple of 2880 bytes. The outer modulo leaves an exact multiple, including an
// empty string, unchanged. For example, 100 bytes gain (2880 - 100) % 2880 = 2780 fill bytes,
// while 2880 bytes gain 0.
std::string padded(std::string bytes, char fill)
{
    bytes.append((2880 - bytes.size() % 2880) % 2880, fill);
    return bytes;
}

} // namespace

std::string card(std::string_view key, std::string_view value)
{
    std::string text(key);
    // Cuts keys longer than eight characters and blank-pads shorter ones, so "= " always starts at
    // column 9.
    text.resize(8, ' ');
    text += "= ";
    // A quoted value is written as given from column 11. Any other value is right-aligned to end
    // in column 30: "T" gets 19 blanks before it, and a value of 20 characters or more gets none.
    if (!value.empty() && value.front() == '\'')
        text += value;
    else
        text += std::string(value.size() < 20 ? 20 - value.size() : 0, ' ') + std::string(value);
    // Cuts an overlong card to 80 characters, which can drop the end of a long value or its
    // closing quote.
    text.resize(80, ' ');
    return text;
}

std::string header(const std::vector<std::string>& cards)
{
    std::string bytes;
    for (const std::string& c : cards)
        bytes += c;
    // END is a card of its own, blank-padded to 80 characters, after the caller's cards; blanks
    // then fill the block.
    std::string end = "END";
    end.resize(80, ' ');
    return padded(bytes + end, ' ');
}

std::string doubles(const std::vector<double>& values)
{
    std::string bytes;
    for (double value : values) {
        // Takes the double's raw bits. Shifting from 56 down to 0 emits the most significant byte
        // first, giving big-endian order whatever the host order is.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>((bits >> shift) & 0xff);
    }
    // Data pads with zero bytes rather than the header's blanks. An empty vector gives an empty
    // string, with no block.
    return padded(bytes, '\0');
}

std::string image(const std::vector<double>& y, const std::vector<std::string>& cards)
{
    // BITPIX -64 declares 64-bit floats, matching what doubles() writes; NAXIS1 is the number of
    // values.
    std::vector<std::string> all{card("SIMPLE", "T"), card("BITPIX", "-64"), card("NAXIS", "1"),
                                 card("NAXIS1", std::to_string(y.size()))};
    all.insert(all.end(), cards.begin(), cards.end());
    return header(all) + doubles(y);
}

std::string emptyPrimary(const std::vector<std::string>& cards)
{
    // BITPIX 8 with NAXIS 0 declares no data, so only the header is returned.
    std::vector<std::string> all{card("SIMPLE", "T"), card("BITPIX", "8"), card("NAXIS", "0")};
    all.insert(all.end(), cards.begin(), cards.end());
    return header(all);
}

std::string imageExtension(const std::vector<double>& values, const std::vector<std::string>& cards)
{
    // The XTENSION value is quoted and blank-padded to eight characters; PCOUNT 0 and GCOUNT 1
    // follow the axis cards.
    std::vector<std::string> all{card("XTENSION", "'IMAGE   '"),
                                 card("BITPIX", "-64"),
                                 card("NAXIS", "1"),
                                 card("NAXIS1", std::to_string(values.size())),
                                 card("PCOUNT", "0"),
                                 card("GCOUNT", "1")};
    all.insert(all.end(), cards.begin(), cards.end());
    return header(all) + doubles(values);
}

std::string table(const std::vector<std::string>& names, const std::vector<std::vector<double>>& columns,
                  const std::vector<std::string>& cards)
{
    // Takes the row count from the first column only, so every other column needs at least that
    // many values for column[r] below. With no columns there are zero rows.
    const std::size_t rows = columns.empty() ? 0 : columns.front().size();
    // NAXIS1 is the row width in bytes, eight per name, since every column is declared TFORM 'D'.
    // For example, three names give NAXIS1 = 24.
    std::vector<std::string> all{card("XTENSION", "'BINTABLE'"),
                                 card("BITPIX", "8"),
                                 card("NAXIS", "2"),
                                 card("NAXIS1", std::to_string(8 * names.size())),
                                 card("NAXIS2", std::to_string(rows)),
                                 card("PCOUNT", "0"),
                                 card("GCOUNT", "1"),
                                 card("TFIELDS", std::to_string(names.size()))};
    // The header describes names.size() columns while the data loop below walks columns, so both
    // vectors are expected to have the same length. TTYPEn and TFORMn are numbered from 1.
    for (std::size_t i = 0; i < names.size(); ++i) {
        all.push_back(card("TTYPE" + std::to_string(i + 1), "'" + names[i] + "'"));
        all.push_back(card("TFORM" + std::to_string(i + 1), "'D       '"));
    }
    all.insert(all.end(), cards.begin(), cards.end());
    // Interleaves the columns into row order: columns a and b with two rows give a0 b0 a1 b1.
    std::vector<double> rowMajor;
    for (std::size_t r = 0; r < rows; ++r)
        for (const auto& column : columns)
            rowMajor.push_back(column[r]);
    return header(all) + doubles(rowMajor);
}

} // namespace fitsfixture
