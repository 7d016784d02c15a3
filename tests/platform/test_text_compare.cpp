/*
 * Tests trimmed, which drops characters of a given set from both ends of a string_view, and
 * equalIgnoringCase, which compares letter for letter regardless of case.
 */
#include "platform/text_compare.h"

#include <gtest/gtest.h>

TEST(TextCompare, TrimmedDropsTheBlanksAtEitherEnd)
{
    // With only blank and tab in the set, "kpno\r\n" is unchanged because its last character is
    // not in the set; with CR and LF added, both ends are cleared.
    const struct {
        std::string_view text;
        std::string_view blanks;
        std::string_view trimmed;
    } cases[] = {
        {"  kpno\t", " \t", "kpno"},
        {"\t \t", " \t", ""},
        {"", " \t", ""},
        {" a b ", " \t", "a b"},
        {"kpno\r\n", " \t", "kpno\r\n"},
        {" kpno\r\n", " \t\n\v\f\r", "kpno"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmed(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
}

TEST(TextCompare, EqualIgnoringCaseComparesLetterForLetter)
{
    // Strings of different lengths are unequal even when one is a prefix of the other.
    const struct {
        std::string_view a;
        std::string_view b;
        bool equal;
    } cases[] = {
        {"URL", "url", true},   {"Keck", "KECK", true}, {"", "", true},
        {"url", "urls", false}, {"a", "b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equalIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}
