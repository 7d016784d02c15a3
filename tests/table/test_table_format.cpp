/*
 * Checks the text helpers the table reader relies on: swapping decimal commas and points, trimming
 * the ends of a line, and blanking hidden characters under two switches. The trim cases are
 * checked three ways against one expected result: the free function, a WorkText holding its own
 * copy, and a WorkText viewing bytes inside a larger shared string. A fresh TestApp per cleaning
 * case means each case starts again from the same line.
 */
#include "support/test_app.h"
#include "table/table_format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(TableFormat, CommaToDotAndDotToCommaReplaceEveryOccurrence)
{
    // Every separator in the text is swapped, not just the first, and other characters such as the
    // semicolon pass through.
    EXPECT_EQ(CommaToDot("1,5;2,5"), "1.5;2.5");
    EXPECT_EQ(DotToComma("1.5.2"), "1,5,2");
    EXPECT_EQ(CommaToDot(""), "");
    EXPECT_EQ(DotToComma("no separators"), "no separators");
    EXPECT_EQ(CommaToDot("1.5"), "1.5") << "a point is left alone";
    EXPECT_EQ(DotToComma("1,5"), "1,5") << "a comma is left alone";

    std::string text = "3.25 4.5";
    // The in-place form changes the string it is given rather than returning a new one.
    dotToCommaInPlace(text);
    EXPECT_EQ(text, "3,25 4,5");
}

TEST(TableFormat, TrimRemovesBlanksAndControlCharactersAtBothEndsOnly)
{
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // Only bytes at or below 32 are trimmed, and only from the two ends, so inner tabs and double
    // spaces survive.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"\t\r\n\x01 10 1.5 \x1f\t", "10 1.5"},
        {"10\t 1.5", "10\t 1.5"},
        {"  a  b  ", "a  b"},
        {"\x7f"
         "x",
         "\x7f"
         "x"},                      // DEL (127) is above 32: kept
        {"\xa0x\xa0", "\xa0x\xa0"}, // a byte above 127 is not a control character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimBlanksAndControls(c.text), c.trimmed) << '"' << c.text << '"';
        // The reader's work text, holding its own copy or reading the bytes of a table in place.
        WorkText own(c.text);
        own.trimBlanksAndControls();
        EXPECT_EQ(own, c.trimmed) << '"' << c.text << '"';
        // The angle brackets sit just outside the viewed bytes, so the expected result shows the
        // in-place trim keeps to the view's bounds and never reaches the brackets.
        const auto table = std::make_shared<const std::string>("<" + c.text + ">");
        WorkText inTable = WorkText::sharing(table, std::string_view(*table).substr(1, c.text.size()));
        inTable.trimBlanksAndControls();
        EXPECT_EQ(inTable, c.trimmed) << '"' << c.text << '"' << " read in place";
    }
}

TEST(TableFormat, CleanHiddenCharactersFollowsTheTwoBoxes)
{
    struct Case {
        bool tabs;
        bool separators;
        std::string cleaned;
    };
    // The line holds one each of comma, semicolon, tab, point and colon, so each switch's effect
    // on each character shows up separately.
    const std::string line = "1,5;2\t3.5:4";
    const Case cases[] = {
        {false, false, line},
        {true, false, "1,5;2 3.5:4"},
        {false, true, "1 5 2\t3.5:4"}, // the colon stays, whatever the caption says
        {true, true, "1 5 2 3.5:4"},
    };
    for (const Case& c : cases) {
        TestApp t;
        t.state.LineText = line;
        cleanHiddenCharacters(t.state.LineText, c.separators, c.tabs);
        EXPECT_EQ(t.state.LineText, c.cleaned) << "tabs " << c.tabs << ", separators " << c.separators;
    }
}

} // namespace
