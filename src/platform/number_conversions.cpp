#include "platform/number_conversions.h"

#include "platform/app_error.h"
#include "platform/number_c_locale.h"
#include "platform/number_decimal_digits.h"
#include "platform/visible_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
// cut, so the message box stays readable.
std::string quoted(std::string_view text)
{
    constexpr std::size_t longest = 80;
    if (text.size() <= longest)
        return "'" + withVisibleNul(text) + "'";
    return "'" + withVisibleNul(text.substr(0, longest)) + "...' (" + std::to_string(text.size()) +
           " characters)";
}

[[noreturn]] void refuseFloat(std::string_view text)
{
    throw ConversionError(quoted(text) + " is not a valid floating point value");
}

[[noreturn]] void refuseInteger(std::string_view text)
{
    throw ConversionError(quoted(text) + " is not a valid integer value");
}

// Checks the form of a floating point text and gives the number in C form ('.' as separator, no blanks),
// or nothing when the form is wrong.
std::optional<std::string> numberInCForm(std::string_view text, char separator)
{
    std::string number;
    number.reserve(text.size());
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') {
        ++i;
    }
    if (i < end && isSign(text[i])) {
        number += text[i++];
    }
    bool separatorSeen = false;
    std::size_t mantissaDigits = 0;
    for (; i < end; ++i) {
        if (isDigit(text[i])) {
            number += text[i];
            ++mantissaDigits;
        } else if (text[i] == separator && !separatorSeen) {
            number += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        number += 'e';
        ++i;
        if (i < end && isSign(text[i])) {
            number += text[i++];
        }
        std::size_t exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i) {
            number += text[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    while (i < end && text[i] == ' ') {
        ++i;
    }
    if (i != end) {
        return std::nullopt;
    }
    return number;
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
std::optional<Extended> quickValue(std::string_view text, char separator)
{
    constexpr int mostDigits = 19;
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    const bool negative = i < end && text[i] == '-';
    if (i < end && isSign(text[i]))
        ++i;
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    int mantissaDigits = 0;
    int scale = 0; // the power of ten the mantissa is multiplied by
    bool separatorSeen = false;
    for (; i < end; ++i) {
        if (isDigit(text[i])) {
            ++mantissaDigits;
            if (mantissa != 0 || text[i] != '0')
                ++significantDigits;
            if (significantDigits > mostDigits)
                return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
            scale -= separatorSeen ? 1 : 0;
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < end && text[i] == '-';
        if (i < end && isSign(text[i]))
            ++i;
        int exponent = 0;
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000);
        if (exponentDigits == 0)
            return std::nullopt;
        scale += negativeExponent ? -exponent : exponent;
    }
    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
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

Extended StrToFloat(std::string_view text, char separator)
{
    if (const std::optional<Extended> value = quickValue(text, separator))
        return *value;
    const std::optional<std::string> number = numberInCForm(text, separator);
    if (!number) {
        refuseFloat(text);
    }
    // glibc's strtold rounds correctly; values below the extended range become denormals or zero.
    const Extended value = strtold_l(number->c_str(), nullptr, cLocale());
    if (std::isinf(value)) {
        refuseFloat(text);
    }
    return value;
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

void appendFloatText(std::string& out, Extended value, char separator)
{
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    const DecimalDigits rounded = decimalDigits(std::fabs(value), generalFormatDigits);

    // Two digits per division, from the text of 00 to 99; the odd first digit is what remains.
    static_assert(generalFormatDigits % 2 == 1);
    static constexpr auto digitPairs = [] {
        std::array<char, 200> pairs{};
        for (int i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    char digits[generalFormatDigits];
    std::uint64_t rest = rounded.digits;
    for (int i = generalFormatDigits - 2; i > 0; i -= 2) {
        std::copy_n(&digitPairs[2 * (rest % 100)], 2, digits + i);
        rest /= 100;
    }
    digits[0] = static_cast<char>('0' + rest);
    int length = generalFormatDigits;
    while (digits[length - 1] == '0') {
        --length; // the first digit is never 0
    }

    // Longest text: sign, "0", separator, 4 zeros and 15 digits; or sign, 15 digits, separator, "E-4951".
    char text[32];
    char* next = text;
    if (value < 0) {
        *next++ = '-';
    }
    const int exponent = rounded.exponent;
    if (exponent > -5 && exponent < generalFormatDigits) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i) {
                *next++ = i < length ? digits[i] : '0';
            }
            if (length > exponent + 1) {
                *next++ = separator;
                next = std::copy(digits + exponent + 1, digits + length, next);
            }
        } else {
            *next++ = '0';
            *next++ = separator;
            next = std::fill_n(next, -exponent - 1, '0');
            next = std::copy(digits, digits + length, next);
        }
    } else {
        *next++ = digits[0];
        if (length > 1) {
            *next++ = separator;
            next = std::copy(digits + 1, digits + length, next);
        }
        *next++ = 'E';
        next = std::to_chars(next, text + sizeof text, exponent).ptr;
    }
    out.append(text, next);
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
