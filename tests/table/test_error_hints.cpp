// A refused table line or edit text keeps its error text and gains a hint: which line of which table,
// what it holds, and (three fields, no column chosen) which radio buttons choose the column.
#include "core/command_runner.h"
#include "support/test_app.h"
#include "table/error_hints.h"
#include "table/scan_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Seen = std::vector<std::string>;

// The radio-button sentence a hint gains when a line has three fields and no column is chosen. It
// is matched character for character against the captions it quotes.
const std::string ChooseColumn =
    " The line has three fields: choose the column of Y with \"Three columns  Y= second "
    "column\" or \"Three columns  Y= thrird column\" under \"Open file method\".";

// None leaves every radio button unticked; the other two tick the two-column button or the
// second-of-three-columns button.
enum class Mode { None, TwoColumns, SecondOfThree };

struct HintCase {
    const char* name;
    std::string table;
    Mode mode;
    bool leftTable; // "PLOT THIS DATA" ticked
    // The exact lines the user should see: the error line, then the hint line.
    Seen seen;

    // Lets gtest print a case by its name rather than by its bytes.
    friend void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }
};

class ScanTableHint : public testing::TestWithParam<HintCase> {};

TEST_P(ScanTableHint, NamesTheLineAndWhatItHolds)
{
    const HintCase& c = GetParam();
    TestApp t;
    // Clears all radio buttons first, so Mode::None truly has no column chosen.
    for (Control* radio : t.controls.radioGroup())
        radio->checked = false;
    if (c.mode == Mode::TwoColumns)
        t.controls.selectRadio(t.controls.RadioButton4);
    if (c.mode == Mode::SecondOfThree)
        t.controls.selectRadio(t.controls.RadioButton5);
    t.controls.CheckBox11.checked = c.leftTable;
    // The PLOT THIS DATA tick chooses the table: Memo2, the left one, when ticked, otherwise
    // Memo1.
    t.setTable(c.leftTable ? t.controls.Memo2 : t.controls.Memo1, c.table);
    // Discards ScanTable's result, since only the reported lines matter; run sends any error
    // through the general report, as the window does.
    t.run([](App& app) { static_cast<void>(ScanTable(app)); });
    EXPECT_EQ(t.takeSeen(), c.seen);
}

// In the last case, a 101-character field is quoted as its first 80 characters plus "...". The
// error line also gives the length, and the hint cuts the quoted line the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTableHint,
    testing::Values(
        // The newcomer's case: three columns and no column mode give an empty Y text.
        HintCase{"ThreeFieldsNoMode",
                 "6000.5 1.25 0.1\r\n6001 1 0.1\r\n",
                 Mode::None,
                 false,
                 {"error: '' is not a valid floating point value",
                  "hint: Reading stopped at line 1 of the right table: \"6000.5 1.25 0.1\"." + ChooseColumn}},
        HintCase{"ThreeFieldsTwoColumnMode",
                 "1 2\r\n3 4 5\r\n",
                 Mode::TwoColumns,
                 false,
                 {"error: '4 5' is not a valid floating point value",
                  "hint: Reading stopped at line 2 of the right table: \"3 4 5\"." + ChooseColumn}},
        HintCase{"ColumnChosenNoRadioHint",
                 "1 2 3\r\n4 5 x\r\n",
                 Mode::SecondOfThree,
                 false,
                 {"error: 'x' is not a valid floating point value",
                  "hint: Reading stopped at line 2 of the right table: \"4 5 x\"."}},
        // The error quotes the text after '.' became ','; the hint quotes the line as typed.
        HintCase{"LeftTableQuotesTheDots",
                 "4000.5 1.2.3\r\n",
                 Mode::None,
                 true,
                 {"error: '1,2,3' is not a valid floating point value",
                  "hint: Reading stopped at line 1 of the left table: \"4000.5 1.2.3\"."}},
        HintCase{"CountLineCountsAsLineOne",
                 "3\r\n1 2\r\nabc def\r\n",
                 Mode::None,
                 false,
                 {"error: 'abc' is not a valid floating point value",
                  "hint: Reading stopped at line 3 of the right table: \"abc def\"."}},
        HintCase{
            "LongLineIsCut",
            std::string(100, '7') + "x 1\r\n",
            Mode::None,
            false,
            {"error: '" + std::string(80, '7') + "...' (101 characters) is not a valid floating point value",
             "hint: Reading stopped at line 1 of the right table: \"" + std::string(80, '7') + "...\"."}}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST(ScanTableHint, ARefusedCountLineIsLineOne)
{
    TestApp t;
    t.setTable(t.controls.Memo1, "99999999999\r\n1 2\r\n");
    t.run([](App& app) { static_cast<void>(ScanTable(app)); });
    EXPECT_EQ(t.takeSeen(), (Seen{"error: '99999999999' is not a valid integer value",
                                  "hint: Reading stopped at line 1 of the right table: \"99999999999\"."}));
}

TEST(ErrorHints, ATypedTextHintQuotesTheTextAndThePlace)
{
    // The hint quotes the text exactly as typed, even when it is empty, followed by the place it
    // was typed in.
    EXPECT_EQ(typedTextHint("2.5", "\"Number of steps\" of AXIS X"),
              "You typed \"2.5\" in \"Number of steps\" of AXIS X.");
    EXPECT_EQ(typedTextHint("", "the box \"Z for red shift\""),
              "You typed \"\" in the box \"Z for red shift\".");
}

TEST(ErrorHints, OnlyConversionErrorsGetTheHint)
{
    // Other errors (a file, a division) leave as they came; the hint is only for refused numbers.
    EXPECT_THROW(withHint([]() -> int { throw FileError("disk"); }, "hint"), FileError);
    try {
        withHint([]() -> int { throw ConversionError("'x' is not a valid integer value"); }, "the hint");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'x' is not a valid integer value") << "the error's own text is unchanged";
        EXPECT_EQ(error.hint(), "the hint");
    }
    // When nothing is thrown, withHint returns the callable's result unchanged.
    EXPECT_EQ(withHint([] { return 7; }, "unused"), 7);
}

TEST(ErrorHints, AnErrorWithoutHintIsReportedAlone)
{
    TestApp t;
    // A MathError carries no hint, so the report is the error line alone.
    t.run([](App&) { throw MathError("Division by zero"); });
    EXPECT_EQ(t.takeSeen(), Seen{"error: Division by zero"});
}

} // namespace
