/*
 * Tests the number conversions between text and the extended type. StrToFloat and StrToInt read
 * text with a decimal separator chosen by the caller and throw ConversionError with a message that
 * quotes the text. FloatToStr writes a 15-digit general format, roundToSignificantDigits rounds to
 * decimal digits, and decimalDigitsFast is held against decimalDigitsExact. Expected values come
 * from the C library's strtold compared bit for bit, from a digit-by-digit reference, and from
 * seeded random values, so any failure repeats. A fixture repeats conversions under a
 * decimal-comma locale, and the last tests cover readCNumber and shortestNumberText on doubles.
 */
#include "platform/app_error.h"
#include "platform/number_conversions.h"
#include "platform/number_decimal_digits.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <ostream>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The two ends of the extended range that the tests probe: the largest finite value and the
// smallest positive denormal.
constexpr Extended largestExtended = std::numeric_limits<Extended>::max();
constexpr Extended smallestDenormal = std::numeric_limits<Extended>::denorm_min();

// An extended value from its parts: 64-bit mantissa, biased 15-bit exponent and sign.
Extended makeExtended(std::uint64_t mantissa, int biasedExponent, bool negative)
{
    // Starting from zero leaves any bytes past the ten written below at zero.
    Extended value = 0;
    const auto signAndExponent = static_cast<std::uint16_t>(biasedExponent | (negative ? 0x8000 : 0));
    // Writes the x87 80-bit layout in little-endian order: eight bytes of mantissa, including its
    // explicit leading bit, then two bytes of sign and exponent. For example, mantissa 1 << 63
    // with biased exponent 16383 is 1.0.
    std::memcpy(&value, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof mantissa, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

// The exact message StrToFloat must produce; the refusal tests compare whole strings, not
// substrings.
std::string floatMessage(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

// The integer counterpart of floatMessage, for StrToInt.
std::string integerMessage(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

// ---------------------------------------------------------------------------------------------------
// Text to extended

struct AcceptedFloat {
    const char* text;
    char separator;
    Extended expected;

    // Printed by name: the raw bytes would include padding that was never set.
    friend void PrintTo(const AcceptedFloat& c, std::ostream* out)
    {
        *out << "\"" << c.text << "\" with '" << c.separator << "'";
    }
};

class StrToFloatAccepts : public testing::TestWithParam<AcceptedFloat> {};

// The sign bit is compared separately because -0 == 0 under ==. This check is what catches "-0" or
// "-1e-5000" coming back as positive zero.
TEST_P(StrToFloatAccepts, GivesTheCorrectlyRoundedValue)
{
    const AcceptedFloat& c = GetParam();
    Extended value = 0;
    ASSERT_NO_THROW(value = StrToFloat(c.text, c.separator)) << c.text;
    EXPECT_EQ(value, c.expected) << "'" << c.text << "' with separator '" << c.separator << "'";
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << c.text;
}

// The cases cover either separator, signs and leading zeros, a separator with digits on one side
// only, blanks around the text, and exponents with a sign or leading zeros. They also cover the
// largest finite value and underflow, which rounds to a denormal or a signed zero instead of
// throwing.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatAccepts,
    testing::Values(
        AcceptedFloat{"1.5", '.', 1.5L}, AcceptedFloat{"1,5", ',', 1.5L},
        AcceptedFloat{"0,1", ',', 0.1L}, // the extended nearest to 0.1, not the double
        AcceptedFloat{"4012,7", ',', 4012.7L}, AcceptedFloat{"007", ',', 7.0L},
        AcceptedFloat{"+7", '.', 7.0L}, AcceptedFloat{"-2,5", ',', -2.5L}, AcceptedFloat{"-0", ',', -0.0L},
        AcceptedFloat{",5", ',', 0.5L}, AcceptedFloat{"5,", ',', 5.0L}, AcceptedFloat{"  12  ", ',', 12.0L},
        AcceptedFloat{" -2.5e3 ", '.', -2500.0L}, AcceptedFloat{"1E5", ',', 1e5L},
        AcceptedFloat{"1e+05", ',', 1e5L}, AcceptedFloat{"1,5e-3", ',', 1.5e-3L},
        AcceptedFloat{"2E0", ',', 2.0L}, AcceptedFloat{"0,0459999989718199", ',', 0.0459999989718199L},
        AcceptedFloat{"1e4932", ',', 1e4932L},
        AcceptedFloat{"1,18973149535723176502e4932", ',', largestExtended},
        // below the extended range: rounded to a denormal or to zero, not refused
        AcceptedFloat{"1e-4950", ',', 1e-4950L}, AcceptedFloat{"3,6e-4951", ',', smallestDenormal},
        AcceptedFloat{"1e-5000", ',', 0.0L}, AcceptedFloat{"-1e-5000", ',', -0.0L},
        // 1 + 2^-64 lies halfway between 1 and the next extended: ties to even gives 1, and
        // anything above the tie gives the next extended
        AcceptedFloat{"1.0000000000000000000542101086242752217003726400434970855712890625", '.', 1.0L},
        AcceptedFloat{"1.00000000000000000005421010862427522170037264004349708557128906250001", '.',
                      1.0L + std::numeric_limits<Extended>::epsilon()},
        AcceptedFloat{"0,000000000000000000000000000000000000000000000000000000001e57", ',', 1.0L},
        AcceptedFloat{"1e0000000000000000000000000000000000000001", ',', 10.0L}));

// Short numbers take a quicker path than the full conversion (one multiplication or division); at and
// around its limits (19 significant digits, powers of ten up to 27, zeros that do or do not count) the
// value must be the bit-identical result of the C library's correctly rounded conversion.
TEST(StrToFloat, ShortNumbersAreTheCLibrarysValueBitForBit)
{
    // Hand-picked texts around the quick path's limits; the loop below adds 2000 random texts.
    std::vector<std::string> texts = {
        "1234567890123456789",
        "12345678901234567891",
        "9999999999999999999",
        "18446744073709551615",
        "0.1234567890123456789",
        "1.000000000000000000",
        "1.0000000000000000000",
        "00000000000000000000001.5",
        "1e27",
        "1e28",
        "1e-27",
        "1e-28",
        "9.87654321e-20",
        "123456789e18",
        "3e-27",
        "7,5e27",
        "4000.500000",
        "4002.900000",
        "-0.0000000000000000000000000001",
        "0e99999",
        "-0,0e-99999",
        "1.23456789012345678e-8",
        // leading zeros, which add no significant digit, before and after the separator
        "000000000000000000001234567890123456789",
        "0,0000000001234567890123456789",
        "0,00000000000000000001234567890123456789",
        "00012345678901234567890,5",
        "5,",
        ",5",
        "  -0,000100  ",
    };
    // A fixed seed makes the random texts, and so any failure, the same on every run.
    std::mt19937_64 random(18);
    for (int i = 0; i < 2000; ++i) {
        // Builds 1 to 20 digits with a random sign, then a separator, then an exponent from -30 to
        // 30.
        const int digits = 1 + static_cast<int>(random() % 20);
        std::string text = (random() % 2 != 0) ? "-" : "";
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        // The offset k runs from 0 to digits and is counted back from the end, so the separator
        // always falls within the digit run. For k = 0 it comes after the last digit ("5,"), and
        // for k = digits it comes just after any sign (",5").
        text.insert(text.size() - random() % (digits + 1), ",");
        text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        // Texts containing a comma are read with ',' and all others with '.'. Every text written
        // by the loop contains a comma.
        const char separator = text.find(',') != std::string::npos ? ',' : '.';
        std::string cForm = text;
        std::replace(cForm.begin(), cForm.end(), ',', '.');
        // strtold gets the same text with '.', because it reads the current locale's decimal
        // point, which is "C" here.
        const Extended expected = std::strtold(cForm.c_str(), nullptr);
        const Extended value = StrToFloat(text, separator);
        // Only the first ten bytes, the 80-bit value itself, are compared; any padding after them
        // is left out.
        EXPECT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    }
}

// The decimal text of `text` (digits with one '.') divided by 2, exactly: one more digit when odd.
std::string halved(const std::string& text)
{
    // Long division by 2 from left to right: each digit plus ten times the remainder carried from
    // the digit before is halved. The appended "0" turns an odd last remainder into a trailing 5.
    // For example, "2.5" becomes "2.50", then 2 gives 1, '.' is copied, 5 gives 2 with carry 1,
    // and 0 gives 10/2 = 5, so the result is "1.25".
    std::string result;
    int carry = 0;
    // The '.' must come before the appended digit. Without it the digit would count as an integer
    // digit, and "5" would give "25".
    for (const char c : text + "0") {
        if (c == '.') {
            result += c;
            continue;
        }
        const int value = carry * 10 + (c - '0');
        result += static_cast<char>('0' + value / 2);
        carry = value % 2;
    }
    return result;
}

// A number is rounded by all of its digits however long it is, while its text is kept short: the
// digits deep inside a long number still decide between the two neighbouring values.
TEST(StrToFloat, LongNumbersRoundByEveryDigit)
{
    // Multiplying the smallest denormal by 5 is exact, and its decimal expansion ends within 16500
    // places. The printed text is therefore exact, and halving it gives the tie exactly.
    const Extended smallest = std::numeric_limits<Extended>::denorm_min();
    // 2.5 times the smallest denormal lies exactly halfway between 2 and 3 times it; its decimal text
    // has about 11500 significant digits.
    std::string fiveTimes(20000, '\0');
    // Shrinks the buffer to the length snprintf reports, dropping the unused NUL tail.
    fiveTimes.resize(static_cast<std::size_t>(
        std::snprintf(fiveTimes.data(), fiveTimes.size(), "%.16500Lf", 5 * smallest)));
    const std::string tie = halved(fiveTimes);
    // Zeros appended after the last digit of a tie keep the value exactly at the tie.
    const std::string zeros(3000, '0');
    struct Case {
        std::string text;
        Extended expected;
    };
    const Case cases[] = {
        {tie, 2 * smallest},                                     // a tie goes to the even neighbour
        {tie + zeros, 2 * smallest},                             // zeros after it change nothing
        {tie + zeros + "1", 3 * smallest},                       // a digit far beyond it decides
        {"1." + std::string(20000, '0') + "1", 1.0L},            // far below the first step above 1
        {std::string(20000, '9') + "e-20000", 1.0L},             // rounds up to a new digit
        {"-1" + std::string(4000, '0') + "," + zeros, -1e4000L}, // zeros on both sides of the separator
    };
    // Each case is checked twice: bit for bit against strtold, and against the expected column, so
    // both sources agree.
    for (const Case& c : cases) {
        const char separator = c.text.find(',') != std::string::npos ? ',' : '.';
        std::string cForm = c.text;
        std::replace(cForm.begin(), cForm.end(), ',', '.');
        const Extended fromTheCLibrary = std::strtold(cForm.c_str(), nullptr);
        const Extended value = StrToFloat(c.text, separator);
        // Only the first 40 characters of these huge texts are printed on failure.
        EXPECT_EQ(std::memcmp(&value, &fromTheCLibrary, 10), 0) << c.text.substr(0, 40);
        EXPECT_EQ(value, c.expected) << c.text.substr(0, 40);
    }
}

struct RefusedText {
    const char* text;
    char separator;

    // Printed by name: the raw bytes would include padding that was never set.
    friend void PrintTo(const RefusedText& c, std::ostream* out)
    {
        *out << "\"" << c.text << "\" with '" << c.separator << "'";
    }
};

class StrToFloatRefuses : public testing::TestWithParam<RefusedText> {};

TEST_P(StrToFloatRefuses, WithAMessageQuotingTheText)
{
    const RefusedText& c = GetParam();
    try {
        const Extended value = StrToFloat(c.text, c.separator);
        // The wrongly accepted value is printed as a double only to show what came back.
        FAIL() << "'" << c.text << "' was accepted as " << static_cast<double>(value);
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), floatMessage(c.text));
    }
}

// Refused: empty or blank-only text, any separator but the one given, repeated or lone signs and
// separators, and blanks inside the number. Also refused are incomplete or non-decimal exponents,
// hex, tabs and line ends (only the space counts as a blank around the number), spellings of NaN
// and infinity, and values above the largest finite extended.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatRefuses,
    testing::Values(RefusedText{"", ','}, RefusedText{" ", ','}, RefusedText{"1,2,3", ','},
                    RefusedText{"1.5", ','}, // only the separator handed in is one
                    RefusedText{"1,5", '.'}, RefusedText{"1..5", '.'}, RefusedText{",", ','},
                    RefusedText{"+", ','}, RefusedText{"-,", ','}, RefusedText{"- 1", ','},
                    RefusedText{"+-1", ','}, RefusedText{"1 2", ','}, RefusedText{"1e", ','},
                    RefusedText{"1e+", ','}, RefusedText{"1e 5", ','}, RefusedText{"e5", ','},
                    RefusedText{",e5", ','}, RefusedText{"1e5,5", ','}, RefusedText{"1d5", ','},
                    RefusedText{"1,5x", ','}, RefusedText{"Z for red shift", ','}, RefusedText{"0x10", ','},
                    RefusedText{"\t1", ','}, RefusedText{"1\t", ','}, RefusedText{"1\r\n", ','},
                    RefusedText{"nan", ','}, RefusedText{"NAN", ','}, RefusedText{"inf", ','},
                    RefusedText{"-INF", ','}, RefusedText{"infinity", ','},
                    // too large for extended
                    RefusedText{"1e4933", ','}, RefusedText{"-1e4933", ','}, RefusedText{"1,19e4932", ','},
                    RefusedText{"1e99999999999999999999", ','}));

// The message quotes the text as it was given, blanks included, not trimmed.
TEST(StrToFloat, MessageKeepsTheBlanksOfTheText)
{
    try {
        StrToFloat(" 1,2,3 ", ',');
        FAIL() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "' 1,2,3 ' is not a valid floating point value");
    }
}

// A NUL inside the text is written as backslash-zero, so the whole std::string appears in the
// message instead of the message ending at the first NUL. StrToFloat and StrToInt both do this.
TEST(StrToFloat, MessageShowsANulByteInsteadOfEndingThere)
{
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {std::string("3\0 4", 4), "'3\\0 4'"},
        {std::string("\0", 1), "'\\0'"},
        {std::string("1,5\0\0", 5), "'1,5\\0\\0'"},
    };
    for (const auto& c : cases) {
        try {
            StrToFloat(c.text, ',');
            ADD_FAILURE() << "accepted " << c.shown;
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(),
                         (std::string(c.shown) + " is not a valid floating point value").c_str());
        }
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "accepted " << c.shown;
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), (std::string(c.shown) + " is not a valid integer value").c_str());
        }
    }
}

// A text longer than 80 characters shows its first 80 followed by "..." and its full length. Here
// 100 sevens plus " x" make 102 characters, and for StrToInt 81 characters are already one too
// many.
TEST(StrToFloat, MessageCutsAVeryLongText)
{
    const std::string longLine = std::string(100, '7') + " x";
    try {
        StrToFloat(longLine, ',');
        FAIL() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(80, '7') + "...' (102 characters) is not a valid floating point value");
    }
    try {
        StrToInt(std::string(81, '1'));
        FAIL() << "accepted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(80, '1') + "...' (81 characters) is not a valid integer value");
    }
}

// ---------------------------------------------------------------------------------------------------
// Text to 32-bit integer

struct AcceptedInteger {
    const char* text;
    std::int32_t expected;

    // Printed by name: the raw bytes would include padding that was never set.
    friend void PrintTo(const AcceptedInteger& c, std::ostream* out) { *out << "\"" << c.text << "\""; }
};

class StrToIntAccepts : public testing::TestWithParam<AcceptedInteger> {};

TEST_P(StrToIntAccepts, GivesTheValue)
{
    const AcceptedInteger& c = GetParam();
    std::int32_t value = 0;
    ASSERT_NO_THROW(value = StrToInt(c.text)) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
}

// Accepted: leading zeros, an explicit sign and both ends of the 32-bit range. -2147483647 - 1
// spells the minimum without a literal that would not fit int.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAccepts,
                         testing::Values(AcceptedInteger{"0", 0}, AcceptedInteger{"10", 10},
                                         AcceptedInteger{"007", 7}, AcceptedInteger{"+12", 12},
                                         AcceptedInteger{"-0", 0}, AcceptedInteger{"-45", -45},
                                         AcceptedInteger{"2147483647", 2147483647},
                                         AcceptedInteger{"-2147483648", -2147483647 - 1},
                                         AcceptedInteger{"000000000000000000002147483647", 2147483647}));

class StrToIntRefuses : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntRefuses, WithAMessageQuotingTheText)
{
    const std::string text = GetParam();
    try {
        const std::int32_t value = StrToInt(text);
        FAIL() << "'" << text << "' was accepted as " << value;
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), integerMessage(text));
    }
}

// Unlike StrToFloat, StrToInt refuses blanks around the number. It also refuses any value outside
// the 32-bit range, whether by one or by far more.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         testing::Values("", "+", "-", "2.5", "2,5", " 1", "1 ", "- 1", "+-1", "1e3", "0x1A",
                                         "12a", "10\t15", "2147483648", "-2147483649", "4294967296",
                                         "99999999999999999999999"));

// ---------------------------------------------------------------------------------------------------
// Extended to text

struct Formatted {
    Extended value;
    const char* comma;
    const char* point;

    // Printed by name: the raw bytes would include padding that was never set.
    friend void PrintTo(const Formatted& c, std::ostream* out) { *out << c.point; }
};

class FloatToStrFormats : public testing::TestWithParam<Formatted> {};

// Each value is written with both separators, and only the decimal mark may differ between the two
// texts.
TEST_P(FloatToStrFormats, InTheGeneralFormat)
{
    const Formatted& c = GetParam();
    EXPECT_EQ(FloatToStr(c.value, ','), c.comma);
    EXPECT_EQ(FloatToStr(c.value, '.'), c.point);
}

// Negative zero is written "0". After rounding to 15 significant digits, decimal exponents from -4
// to 14 give fixed notation and the rest give the exponent form, with trailing zeros dropped.
// Rounding can move a value across a boundary, as 999999999999999.5 becomes 1E15. NaN and
// infinities are written in capitals.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrFormats,
    testing::Values(
        Formatted{0.0L, "0", "0"}, Formatted{-0.0L, "0", "0"}, Formatted{4010.0L, "4010", "4010"},
        Formatted{-4010.0L, "-4010", "-4010"}, Formatted{1.5L, "1,5", "1.5"},
        Formatted{-2.25L, "-2,25", "-2.25"}, Formatted{0.1L, "0,1", "0.1"},
        Formatted{1e10L, "10000000000", "10000000000"},
        // switch-over to the exponent form at the small end
        Formatted{0.0001L, "0,0001", "0.0001"}, Formatted{-0.0001L, "-0,0001", "-0.0001"},
        Formatted{0.0000999999999999999L, "9,99999999999999E-5", "9.99999999999999E-5"},
        Formatted{0.00009999999999999999L, "0,0001", "0.0001"}, // rounds up into fixed notation
        Formatted{0.00001L, "1E-5", "1E-5"}, Formatted{-2.5e-7L, "-2,5E-7", "-2.5E-7"},
        Formatted{0.000123456789012345678L, "0,000123456789012346", "0.000123456789012346"},
        // switch-over at the large end
        Formatted{999999999999999.0L, "999999999999999", "999999999999999"},
        Formatted{-999999999999999.0L, "-999999999999999", "-999999999999999"},
        Formatted{999999999999999.4L, "999999999999999", "999999999999999"},
        Formatted{999999999999999.5L, "1E15", "1E15"}, Formatted{999999999999999.9L, "1E15", "1E15"},
        Formatted{1e15L, "1E15", "1E15"}, Formatted{-1e15L, "-1E15", "-1E15"},
        Formatted{123456789012345678.0L, "1,23456789012346E17", "1.23456789012346E17"},
        // rounding that carries into a new digit
        Formatted{9.99999999999999999L, "10", "10"}, Formatted{-9.99999999999999999L, "-10", "-10"},
        Formatted{0.999999999999999999L, "1", "1"}, Formatted{99.9999999999999999L, "100", "100"},
        // exact ties go to the even digit
        Formatted{123456789012345.5L, "123456789012346", "123456789012346"},
        Formatted{123456789012344.5L, "123456789012344", "123456789012344"},
        Formatted{1234567890123455.0L, "1,23456789012346E15", "1.23456789012346E15"},
        Formatted{1234567890123445.0L, "1,23456789012344E15", "1.23456789012344E15"},
        // the extremes of the extended range
        Formatted{largestExtended, "1,18973149535723E4932", "1.18973149535723E4932"},
        Formatted{std::numeric_limits<Extended>::min(), "3,36210314311209E-4932", "3.36210314311209E-4932"},
        Formatted{smallestDenormal, "3,64519953188247E-4951", "3.64519953188247E-4951"},
        Formatted{std::numeric_limits<Extended>::quiet_NaN(), "NAN", "NAN"},
        Formatted{std::numeric_limits<Extended>::infinity(), "INF", "INF"},
        Formatted{-std::numeric_limits<Extended>::infinity(), "-INF", "-INF"}));

// Single-precision values shown in full, as the program shows picked points and the redshift.
TEST(FloatToStr, ShowsWidenedSingleValuesInFull)
{
    // roundToSingle gives a value that single precision holds exactly. FloatToStr then shows it to
    // 15 significant digits, so the widening error appears, as in 0,100000001490116 for 0.1.
    EXPECT_EQ(FloatToStr(roundToSingle(0.1L), ','), "0,100000001490116");
    EXPECT_EQ(FloatToStr(roundToSingle(0.01L), ','), "0,00999999977648258");
    EXPECT_EQ(FloatToStr(roundToSingle(5504.2856L), ','), "5504,28564453125");
    EXPECT_EQ(FloatToStr(roundToSingle(0.99555558L), ','), "0,995555579662323");
    EXPECT_EQ(FloatToStr(46 * roundToSingle(0.01L) / 10, ','), "0,0459999989718199");
    EXPECT_EQ(FloatToStr(6563.0L / (1.0L + roundToSingle(0.1L)), ','), "5966,3636282813");
}

TEST(FloatToStr, ReadsBackAsTheValueRoundedToFifteenDigits)
{
    // Random magnitudes from about 1e-30 to 1e31, alternating in sign. Reading the text back must
    // give exactly the value rounded to 15 digits, so the text keeps all of those digits.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const Extended value =
            static_cast<Extended>(mantissa(random)) * std::pow(10.0L, decade(random)) * (i % 2 ? -1 : 1);
        for (const char separator : {',', '.'}) {
            const std::string text = FloatToStr(value, separator);
            ASSERT_EQ(StrToFloat(text, separator), roundToSignificantDigits(value, 15))
                << text << " from " << static_cast<double>(value);
        }
    }
}

// The general format spelled out from the exact digits, to hold the fast text against.
std::string generalFormatFromExactDigits(Extended value)
{
    // The reference takes the 15 exact digits, strips trailing zeros and places the comma by hand.
    // The exponent e is the power of ten of the first digit.
    if (value == 0)
        return "0";
    const DecimalDigits exact = decimalDigitsExact(std::fabs(value), 15);
    std::string digits = std::to_string(exact.digits);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int e = exact.exponent;
    std::string text = value < 0 ? "-" : "";
    // The same switch-over as the table above: e of 15 or more, or of -5 or less, takes the
    // exponent form.
    if (e >= 15 || e <= -5) {
        text += digits.substr(0, 1) + (digits.size() > 1 ? "," + digits.substr(1) : "");
        return text + "E" + std::to_string(e);
    }
    if (e < 0)
        return text + "0," + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(e + 1);
    // For 4010, the digits are "401" and e = 3, so four integer digits are needed and one zero is
    // padded, giving "4010".
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + "," + digits.substr(integerDigits);
}

TEST(FloatToStr, SpellsTheExactDigitsOnRandomValuesOfEveryLength)
{
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // Decades from -8 to 20 reach both switch-over points, at -5 and at 15.
    std::uniform_int_distribution<int> decade(-8, 20);
    for (int i = 0; i < 100000; ++i) {
        Extended value = static_cast<Extended>(mantissa(random)) * std::pow(10.0L, decade(random));
        // Every third value has few digits, so that every length of fraction and integer part occurs.
        if (i % 3 == 0)
            value = std::nearbyint(value * 1000) / 1000;
        if (i % 2 != 0)
            value = -value;
        // Only the comma form is compared, since the reference always writes ','.
        ASSERT_EQ(FloatToStr(value, ','), generalFormatFromExactDigits(value)) << static_cast<double>(value);
    }
}

// ---------------------------------------------------------------------------------------------------
// The fast digit generation against the exact one

void expectFastMatchesExact(Extended value, int count)
{
    // The fast path may decline by returning no value. Only when it does answer must its digits
    // and exponent equal the exact ones.
    if (const std::optional<DecimalDigits> fast = decimalDigitsFast(value, count)) {
        const DecimalDigits exact = decimalDigitsExact(value, count);
        // An ASSERT failure ends only this helper, so callers check HasFatalFailure to stop their
        // loops.
        ASSERT_EQ(fast->digits, exact.digits)
            << "count " << count << ", value " << static_cast<double>(value);
        ASSERT_EQ(fast->exponent, exact.exponent)
            << "count " << count << ", value " << static_cast<double>(value);
    }
}

TEST(DecimalDigits, FastAnswersForEveryEverydayMagnitude)
{
    for (const Extended value :
         {1e-24L, 1.5e-15L, 1e-5L, 0.046L, 0.5L, 1.0L, 2.0L, 4000.5L, 7023.1L, 1e15L, 1e38L}) {
        // For 15 digits, the fast path must answer across the everyday magnitudes and may not
        // decline.
        EXPECT_TRUE(decimalDigitsFast(value, 15).has_value()) << static_cast<double>(value);
    }
}

TEST(DecimalDigits, FastMatchesExactOnRandomValuesOfAllMagnitudes)
{
    std::mt19937_64 random(7);
    // Biased exponents 1 to 32766 cover every finite normal extended. They leave out 0, which
    // holds zero and denormals, and 32767, which holds infinity and NaN.
    std::uniform_int_distribution<int> anyExponent(1, 32766);
    // 2^-79 to 2^128: about 1.7e-24 to 3.4e38, where the fast path answers for 15 digits
    std::uniform_int_distribution<int> everydayExponent(16383 - 79, 16383 + 127);
    std::uniform_int_distribution<int> anyCount(1, maxDecimalDigits);
    for (int i = 0; i < 300000; ++i) {
        // Setting the top bit supplies the explicit leading 1 that a normal extended carries in
        // its mantissa.
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        // One iteration in four draws an exponent from the whole range, where the fast path may
        // decline.
        const bool everyday = i % 4 != 0;
        const Extended value =
            makeExtended(mantissa, everyday ? everydayExponent(random) : anyExponent(random), false);
        // Half of the iterations use 15 digits, the count FloatToStr uses. Only those with an
        // everyday exponent must be answered by the fast path.
        const int count = i % 2 == 0 ? 15 : anyCount(random);
        if (everyday && count == 15) {
            ASSERT_TRUE(decimalDigitsFast(value, count).has_value()) << static_cast<double>(value);
        }
        expectFastMatchesExact(value, count);
        // Stops at the first mismatch instead of going on through up to 300000 values.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Values lying exactly halfway between two 15-digit numbers: T + 1/2 times a power of ten.
TEST(DecimalDigits, FastMatchesExactOnTies)
{
    std::mt19937_64 random(11);
    for (int shift = 0; shift <= 22; ++shift) {
        // value × 10^shift = (2T + 1) / 2 with 2T + 1 = 5^shift × odd, so value = odd / 2^(shift + 1)
        std::uint64_t fiveToShift = 1;
        for (int i = 0; i < shift; ++i) {
            fiveToShift *= 5;
        }
        // The numerator × 5^shift must lie in [2e14, 2e15), so that T = (numerator × 5^shift − 1)
        // / 2 has exactly 15 digits. For shift 1, the bounds are about 4e13 and 4e14.
        const std::uint64_t low = 200000000000000ULL / fiveToShift + 1;
        const std::uint64_t high = 2000000000000000ULL / fiveToShift;
        // Once 5^shift passes 2e15, as at shift 22, high drops to zero and no numerator fits.
        if (low >= high) {
            continue;
        }
        // Drawing k and using 2k + 1 keeps the numerator odd and within the bounds.
        std::uniform_int_distribution<std::uint64_t> odd(low / 2, (high - 1) / 2);
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t numerator = 2 * odd(random) + 1;
            // ldexp divides by 2^(shift+1) exactly, so the value is the tie itself and not a
            // rounded neighbour.
            const Extended value = std::ldexp(static_cast<Extended>(numerator), -(shift + 1));
            expectFastMatchesExact(value, 15);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
    // integer ties: a 16-digit integer ending in 5
    std::uniform_int_distribution<std::uint64_t> head(100000000000000ULL, 999999999999999ULL);
    for (int i = 0; i < 2000; ++i) {
        // A 15-digit head followed by the digit 5 is an exact tie at 15 digits, and it is exactly
        // representable in the extended type.
        expectFastMatchesExact(static_cast<Extended>(head(random) * 10 + 5), 15);
        ASSERT_FALSE(HasFatalFailure());
    }
}

// Values just below and at powers of ten, where rounding carries into a new digit.
TEST(DecimalDigits, FastMatchesExactAroundPowersOfTen)
{
    for (int decade = -30; decade <= 40; ++decade) {
        // Each power of ten is built by StrToFloat, so it is the nearest extended to that power.
        const Extended power = StrToFloat("1e" + std::to_string(decade), '.');
        Extended below = power;
        Extended above = power;
        // Fifty steps of one unit in the last place each way from each power, for every digit
        // count.
        for (int step = 0; step < 50; ++step) {
            for (int count = 1; count <= maxDecimalDigits; ++count) {
                expectFastMatchesExact(below, count);
                expectFastMatchesExact(above, count);
                ASSERT_FALSE(HasFatalFailure());
            }
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, largestExtended);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Integer to text and significant-digit rounding

TEST(IntToStr, WritesDecimalDigits)
{
    // Includes both 64-bit extremes.
    const std::array<std::pair<std::int64_t, const char*>, 6> cases{{{0, "0"},
                                                                     {7, "7"},
                                                                     {-45, "-45"},
                                                                     {2147483647, "2147483647"},
                                                                     {INT64_MAX, "9223372036854775807"},
                                                                     {INT64_MIN, "-9223372036854775808"}}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(IntToStr(value), text);
    }
}

struct Rounding {
    Extended value;
    int digits;
    Extended expected;

    // Printed by name: the raw bytes would include padding that was never set.
    friend void PrintTo(const Rounding& c, std::ostream* out)
    {
        *out << static_cast<double>(c.value) << " to " << c.digits << " digits";
    }
};

class RoundToSignificantDigits : public testing::TestWithParam<Rounding> {};

TEST_P(RoundToSignificantDigits, GivesTheNearestExtendedToTheRoundedDecimal)
{
    const Rounding& c = GetParam();
    const Extended rounded = roundToSignificantDigits(c.value, c.digits);
    // NaN never compares equal, so a NaN result is checked with isnan instead.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(rounded));
    } else {
        EXPECT_EQ(rounded, c.expected) << static_cast<double>(c.value) << " to " << c.digits << " digits";
    }
}

// The result must equal the nearest extended to the rounded decimal, so 0.0459999989718199 to 7
// digits gives exactly the literal 0.046L. A count of 0 gives the same result as 1 here, and a
// count above the type's precision gives the value back. Infinity and NaN pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToSignificantDigits,
    testing::Values(
        Rounding{0.046000000123L, 7, 0.046L}, Rounding{0.0459999989718199L, 7, 0.046L},
        Rounding{-0.0459999989718199L, 7, -0.046L}, Rounding{0.0709999978542328L, 7, 0.071L},
        Rounding{4000.0L, 7, 4000.0L}, Rounding{123456789.0L, 7, 123456800.0L},
        Rounding{1.23456749e-20L, 7, 1.234567e-20L}, Rounding{9.9999996L, 7, 10.0L},
        // exact ties go to the even digit
        Rounding{1234567.5L, 7, 1234568.0L}, Rounding{1234568.5L, 7, 1234568.0L}, Rounding{0.0L, 7, 0.0L},
        Rounding{0.3L, 15, 0.3L}, Rounding{0.123456789L, 1, 0.1L}, Rounding{0.123456789L, 0, 0.1L},
        Rounding{0.1L, 30, 0.1L},
        Rounding{std::numeric_limits<Extended>::infinity(), 7, std::numeric_limits<Extended>::infinity()},
        Rounding{std::numeric_limits<Extended>::quiet_NaN(), 7, std::numeric_limits<Extended>::quiet_NaN()}));

// ---------------------------------------------------------------------------------------------------
// Independence from the C library's locale (which the window toolkit sets from the user's settings)

class UnderACommaLocale : public testing::Test {
  protected:
    void SetUp() override
    {
        // ./test.sh generates a comma locale of its own and names its folder here; only this test
        // looks there, so no other program of the test run loads locales from it.
        if (const char* folder = std::getenv("SPECDESK_TEST_LOCPATH"); folder != nullptr && *folder != '\0')
            setenv("LOCPATH", folder, 1);
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
            // setlocale fails for a locale that is not installed. The decimal_point check confirms
            // that the locale found really writes a comma.
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                return;
            }
        }
        // Falls back to "C" before skipping, so no locale set during a failed try remains in
        // force.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed (generate one with localedef, e.g. "
                        "de_DE.UTF-8, to run this check)";
    }
    // Restores "C" so that later tests in the same process run under the default locale.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderACommaLocale, ConversionsAreUnchanged)
{
    // Each result must equal the one given under "C", showing that no conversion reads the
    // locale's decimal point.
    EXPECT_EQ(FloatToStr(4012.75L, '.'), "4012.75");
    EXPECT_EQ(FloatToStr(1e-30L, '.'), "1E-30"); // through the exact path
    EXPECT_EQ(FloatToStr(0.046L, ','), "0,046");
    EXPECT_EQ(StrToFloat("4012.75", '.'), 4012.75L);
    EXPECT_EQ(StrToFloat(" 1,5e3 ", ','), 1500.0L);
    EXPECT_THROW(StrToFloat("1,5", '.'), ConversionError);
    EXPECT_EQ(roundToSignificantDigits(0.0459999989718199L, 7), 0.046L);
    EXPECT_EQ(decimalDigitsExact(0.5L, 15), (DecimalDigits{500000000000000, -1}));
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the conversions must leave the locale alone";
}

TEST(ReadCNumber, ReadsCNotationWithBlanksAroundAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const std::vector<Case> cases{
        {"6500.5", 6500.5},
        {" 6200.25 ", 6200.25},
        {"6.3e3", 6300.0},
        {"-1E-3", -0.001},
        {"+5", 5.0},
        {".5", 0.5},
        {"0", 0.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"6500,5", std::nullopt},
        {"1 000", std::nullopt},
        {"+-5", std::nullopt},
        {"++5", std::nullopt},
        {"nan", std::nullopt},
        {"-inf", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
        {"5abc", std::nullopt},
    };
    // readCNumber reads only '.' notation, with optional blanks around it, and gives no value
    // instead of throwing. It refuses commas, inner blanks, repeated signs, nan and inf, hex,
    // trailing letters, and 1e400, which is too large for a double.
    for (const Case& c : cases)
        EXPECT_EQ(readCNumber(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(ShortestNumberText, ReadsBackAsTheSameDouble)
{
    struct Case {
        double value;
        const char* text;
    };
    const std::vector<Case> cases{
        {0.1 + 0.2, "0.30000000000000004"}, {6100, "6100"}, {-1e-300, "-1e-300"}, {0.5, "0.5"}, {0, "0"},
    };
    // shortestNumberText must give the shortest text that reads back as the same double. For 0.1 +
    // 0.2 that takes 17 digits, while 6100 needs no point; each text is then read back through
    // readCNumber.
    for (const Case& c : cases) {
        EXPECT_EQ(shortestNumberText(c.value), c.text);
        EXPECT_EQ(readCNumber(c.text), c.value) << c.text;
    }
}

} // namespace
