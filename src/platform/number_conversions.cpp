#include "platform/number_conversions.h"

#include "platform/app_error.h"
#include "platform/number_c_locale.h"
#include "platform/number_decimal_digits.h"
#include "platform/visible_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int generalFormatDigits = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// The refused text as the message quotes it: a very long text (a whole file read as one line) is
// cut, so the message box stays readable. `text` may hold only the start of a text of `size` bytes.
constexpr std::size_t QuotedLength = 80;

std::string quoted(std::string_view text, std::size_t size)
{
    if (size <= QuotedLength)
        return "'" + withVisibleNul(text) + "'";
    return "'" + withVisibleNul(text.substr(0, QuotedLength)) + "...' (" + std::to_string(size) +
           " characters)";
}

std::string quoted(std::string_view text)
{
    return quoted(text, text.size());
}

// The refusal of `text` as read through `map`: only the part the message quotes is spelled out.
template <class Map> [[noreturn]] void refuseFloat(std::string_view text, Map map)
{
    std::string start(text.substr(0, QuotedLength + 1));
    for (char& c : start)
        c = map(c);
    throw ConversionError(quoted(start, text.size()) + " is not a valid floating point value");
}

[[noreturn]] void refuseInteger(std::string_view text)
{
    throw ConversionError(quoted(text) + " is not a valid integer value");
}

// Every decimal that lies exactly halfway between two neighbouring extended values has fewer
// significant digits than this (about 11520 for those among the smallest denormals). A number cut to
// this many digits, with one more nonzero digit standing for any nonzero rest, so rounds as the whole.
constexpr std::size_t decidingDigits = 12000;

// Checks the form of a floating point text and gives the number in C form (significant digits and a
// decimal exponent, no separator or blanks), or nothing when the form is wrong. The digits beyond
// those that decide the rounding are left out, so a number of any length makes a short text.
template <class Map> std::optional<std::string> numberInCForm(std::string_view text, char separator, Map map)
{
    std::string number;
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && map(text[i]) == ' ') {
        ++i;
    }
    if (i < end && isSign(map(text[i]))) {
        number += text[i++];
    }
    bool separatorSeen = false;
    std::size_t mantissaDigits = 0;
    std::size_t keptDigits = 0;
    bool nonzeroLeftOut = false;
    // The decimal exponent of the kept digits read as an integer.
    std::int64_t scale = 0;
    for (; i < end; ++i) {
        if (isDigit(map(text[i]))) {
            ++mantissaDigits;
            if (keptDigits == 0 && map(text[i]) == '0') {
                scale -= separatorSeen ? 1 : 0; // a leading zero
            } else if (keptDigits < decidingDigits) {
                number += map(text[i]);
                ++keptDigits;
                scale -= separatorSeen ? 1 : 0;
            } else {
                nonzeroLeftOut = nonzeroLeftOut || map(text[i]) != '0';
                scale += separatorSeen ? 0 : 1;
            }
        } else if (map(text[i]) == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (nonzeroLeftOut) {
        number += '1';
        --scale;
    }
    if (keptDigits == 0) {
        number += '0';
    }
    if (i < end && (map(text[i]) == 'E' || map(text[i]) == 'e')) {
        ++i;
        const bool negative = i < end && map(text[i]) == '-';
        if (i < end && isSign(map(text[i]))) {
            ++i;
        }
        // Beyond a million the value is infinite or zero whatever the digits: the sum stays small.
        std::int64_t exponent = 0;
        std::size_t exponentDigits = 0;
        for (; i < end && isDigit(map(text[i])); ++i) {
            exponent = std::min<std::int64_t>(exponent * 10 + (map(text[i]) - '0'), 1000000000);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
        scale += negative ? -exponent : exponent;
    }
    while (i < end && map(text[i]) == ' ') {
        ++i;
    }
    if (i != end) {
        return std::nullopt;
    }
    return number + 'e' + std::to_string(scale);
}

// 10^0 to 10^27: every power of ten an extended value holds exactly (5^27 < 2^64).
constexpr int exactPowersOfTen = 28;
constexpr auto powersOfTen = [] {
    std::array<Extended, exactPowersOfTen> powers{};
    powers[0] = 1;
    for (int i = 1; i < exactPowersOfTen; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The value of a number text in the form StrToFloat accepts when one multiplication or division of
// exact operands gives it: at most 19 significant digits (exact in the 64-bit mantissa) scaled by a
// power of ten up to 27. That single operation rounds correctly, so the value is the one strtold gives.
// Nothing when the text needs the full conversion (or is not a number: the full path refuses it).
template <class Map> std::optional<Extended> quickValue(std::string_view text, char separator, Map map)
{
    constexpr int mostDigits = 19;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end && map(*at) == ' ')
        ++at;
    const bool negative = at < end && map(*at) == '-';
    if (at < end && isSign(map(*at)))
        ++at;

    // Leading zeros add no significant digit; the mantissa may wrap past 19 digits, which are refused.
    const char* const mantissaStart = at;
    while (at < end && map(*at) == '0')
        ++at;
    const char* significantStart = at;
    std::uint64_t mantissa = 0;
    for (; at < end && isDigit(map(*at)); ++at)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(map(*at) - '0');
    std::ptrdiff_t significantDigits = at - significantStart;
    std::ptrdiff_t mantissaDigits = at - mantissaStart;
    std::ptrdiff_t scale = 0; // the power of ten the mantissa is multiplied by
    if (at < end && map(*at) == separator) {
        ++at;
        const char* const fractionStart = at;
        if (mantissa == 0)
            while (at < end && map(*at) == '0')
                ++at;
        significantStart = at;
        for (; at < end && isDigit(map(*at)); ++at)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(map(*at) - '0');
        significantDigits += at - significantStart;
        mantissaDigits += at - fractionStart;
        scale = -(at - fractionStart);
    }
    if (mantissaDigits == 0 || significantDigits > mostDigits)
        return std::nullopt;
    if (at < end && (map(*at) == 'E' || map(*at) == 'e')) {
        ++at;
        const bool negativeExponent = at < end && map(*at) == '-';
        if (at < end && isSign(map(*at)))
            ++at;
        int exponent = 0;
        const char* const exponentStart = at;
        for (; at < end && isDigit(map(*at)); ++at)
            exponent = std::min(exponent * 10 + (map(*at) - '0'), 100000);
        if (at == exponentStart)
            return std::nullopt;
        scale += negativeExponent ? -exponent : exponent;
    }
    while (at < end && map(*at) == ' ')
        ++at;
    if (at != end)
        return std::nullopt;
    Extended value = static_cast<Extended>(mantissa);
    if (mantissa != 0) {
        if (scale <= -exactPowersOfTen || scale >= exactPowersOfTen)
            return std::nullopt;
        value = scale < 0 ? value / powersOfTen[-scale] : value * powersOfTen[scale];
    }
    return negative ? -value : value;
}

} // namespace

namespace {

/** The conversion of `text` read through `map` (each byte stands for what `map` gives for it). */
template <class Map> Extended convertFloat(std::string_view text, char separator, Map map)
{
    if (const std::optional<Extended> value = quickValue(text, separator, map))
        return *value;
    const std::optional<std::string> number = numberInCForm(text, separator, map);
    if (!number)
        refuseFloat(text, map);
    // glibc's strtold rounds correctly; values below the extended range become denormals or zero.
    const Extended value = strtold_l(number->c_str(), nullptr, cLocale());
    if (std::isinf(value))
        refuseFloat(text, map);
    return value;
}

} // namespace

Extended StrToFloat(std::string_view text, char separator)
{
    return convertFloat(text, separator, [](char c) { return c; });
}

Extended StrToFloat(std::string_view bytes, const CharacterMap& map, char separator)
{
    return convertFloat(bytes, separator, [&map](char c) { return map[static_cast<unsigned char>(c)]; });
}

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && isSign(text[0])) {
        negative = text[0] == '-';
        ++i;
    }
    if (i == text.size()) {
        refuseInteger(text);
    }
    constexpr std::int64_t mostNegative = -std::int64_t{std::numeric_limits<std::int32_t>::min()};
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            refuseInteger(text);
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > mostNegative) {
            refuseInteger(text);
        }
    }
    if (!negative && magnitude > std::numeric_limits<std::int32_t>::max()) {
        refuseInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string FloatToStr(Extended value, char separator)
{
    std::string text;
    appendFloatText(text, value, separator);
    return text;
}

namespace {

__extension__ typedef unsigned __int128 UInt128;

/**
 * The 8 decimal digits of `n` (below 10^8) as byte values 0 to 9, the first digit in the lowest byte:
 * the number is split into halves of 4 digits, then 2, then 1, all lanes of one 64-bit word at a time.
 */
std::uint64_t eightDigitBytes(std::uint32_t n)
{
    std::uint64_t lanes = n / 10000 | std::uint64_t{n % 10000} << 32;
    const std::uint64_t hundreds = (lanes * 10486) >> 20 & 0x0000007F0000007FULL; // lane / 100
    lanes = hundreds | (lanes - hundreds * 100) << 16;
    const std::uint64_t tens = (lanes * 103) >> 10 & 0x000F000F000F000FULL; // lane / 10
    return tens | (lanes - tens * 10) << 8;
}

/**
 * The 15 digits of `digits` (10^14 to 10^15 - 1) as byte values, the first digit in the lowest byte and a
 * zero byte after the last; kept in registers, so the text is only ever stored, never read back.
 */
UInt128 fifteenDigitBytes(std::uint64_t digits)
{
    static_assert(generalFormatDigits == 15);
    const std::uint64_t first7 = eightDigitBytes(static_cast<std::uint32_t>(digits / 100000000)) >> 8;
    const std::uint64_t last8 = eightDigitBytes(static_cast<std::uint32_t>(digits % 100000000));
    return first7 | UInt128{last8} << 56;
}

/** The count of bytes up to the highest nonzero byte of `bytes`, which is not 0. */
int significantBytes(UInt128 bytes)
{
    const auto high = static_cast<std::uint64_t>(bytes >> 64);
    const int leadingZeros =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(bytes));
    return (127 - leadingZeros) / 8 + 1;
}

/** Stores the 16 bytes of `bytes` at `out`, lowest byte first. */
void storeBytes(char* out, UInt128 bytes)
{
    std::memcpy(out, &bytes, sizeof bytes);
}

} // namespace

char* writeFloatText(char* out, Extended value, char separator)
{
    if (std::isnan(value)) {
        std::memcpy(out, "NAN", 3);
        return out + 3;
    }
    if (std::isinf(value)) {
        const std::string_view text = value < 0 ? "-INF" : "INF";
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    const DecimalDigits rounded = decimalDigits(value, generalFormatDigits);
    const UInt128 digitBytes = fifteenDigitBytes(rounded.digits);
    // The digits without the trailing zeros (the first digit is never 0). As text every byte gains '0',
    // so the bytes past the last digit read as zeros.
    const int length = significantBytes(digitBytes);
    const UInt128 text = digitBytes + UInt128{0x3030303030303030ULL} * ((UInt128{1} << 64) + 1);

    const int exponent = rounded.exponent;
    if (exponent >= 0 && exponent < generalFormatDigits) {
        // The integer part (zeros past the last digit included), then the fraction that remains.
        storeBytes(out, text);
        if (length <= exponent + 1)
            return out + exponent + 1;
        out[exponent + 1] = separator;
        storeBytes(out + exponent + 2, text >> (8 * (exponent + 1)));
        return out + length + 1;
    }
    if (exponent < 0 && exponent > -5) {
        // "0", the separator, up to 3 zeros, the digits.
        std::memcpy(out, "0.000", 5);
        out[1] = separator;
        storeBytes(out + 1 - exponent, text);
        return out + 1 - exponent + length;
    }
    out[0] = static_cast<char>(text);
    out += 1;
    if (length > 1) {
        out[0] = separator;
        storeBytes(out + 1, text >> 8);
        out += length;
    }
    *out++ = 'E';
    return std::to_chars(out, out + 8, exponent).ptr;
}

void appendFloatText(std::string& out, Extended value, char separator)
{
    char text[MaxFloatTextSpace];
    out.append(text, writeFloatText(text, value, separator));
}

std::optional<double> readCNumber(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string shortestNumberText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string IntToStr(std::int64_t value)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

Extended roundToSignificantDigits(Extended value, int digits)
{
    if (!std::isfinite(value)) {
        return value;
    }
    // Beyond 21 digits every extended value comes back unchanged; the cap keeps the text short.
    const int count = std::clamp(digits, 1, 40);
    char text[64];
    {
        const CLocaleScope cNumbers;
        std::snprintf(text, sizeof text, "%.*Le", count - 1, value);
    }
    return strtold_l(text, nullptr, cLocale());
}
