#include "platform/table_text.h"
#include "platform/work_text.h"

#include "platform/app_error.h"
#include "platform/number_conversions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The same bytes as a text of their own and as a stretch read in place from a larger buffer, whose
// bytes around the stretch must never show.
struct BothForms {
    explicit BothForms(const std::string& text)
        : own(text), buffer(std::make_shared<const std::string>("#\t" + text + ",.")),
          inPlace(WorkText::sharing(buffer, std::string_view(*buffer).substr(2, text.size())))
    {
    }
    WorkText own;
    std::shared_ptr<const std::string> buffer;
    WorkText inPlace;
};

// The edits the table reader makes, in the order it makes them; both forms must read the same after.
TEST(WorkText, ReadsTheSameWhetherItsOwnOrReadInPlace)
{
    struct Case {
        const char* name;
        std::string text;
        void (*edit)(WorkText&);
        std::string want;
    };
    const Case cases[] = {
        {"untouched", "10 1.5", [](WorkText&) {}, "10 1.5"},
        {"replacements apply in order", "1.5,2;3\t4",
         [](WorkText& t) {
             t.replace(",", ' ');
             t.replace(";", ' ');
             t.replace(".", ',');
         },
         "1,5 2 3\t4"},
        {"tail from a position", "10 1.5", [](WorkText& t) { t.assign(t, 3); }, "1.5"},
        {"head of a length", "10 1.5", [](WorkText& t) { t.assign(WorkText(t), 0, 2); }, "10"},
        {"cut and trimmed", "10 \x01 7.5 \t",
         [](WorkText& t) {
             t.assign(t, 2);
             t.trimBlanksAndControls();
         },
         "7.5"},
        {"blanks made by a replacement are trimmed", ",,7,5;",
         [](WorkText& t) {
             t.replace(",", ' ');
             t.replace(";", ' ');
             t.trimBlanksAndControls();
         },
         "7 5"},
        {"trimmed to nothing", " \t\r ", [](WorkText& t) { t.trimBlanksAndControls(); }, ""},
        {"cleared", "10 1.5", [](WorkText& t) { t.clear(); }, ""},
        {"more replacements than are kept apart", "abcdefghij",
         [](WorkText& t) {
             for (char c = 'a'; c <= 'i'; ++c)
                 t.replace(std::string(1, c),
                           static_cast<char>(c + 1)); // each letter ends as the next ones: all 'j'
         },
         "jjjjjjjjjj"},
    };
    for (const Case& c : cases) {
        BothForms texts(c.text);
        for (WorkText* text : {&texts.own, &texts.inPlace}) {
            const char* form = text == &texts.own ? "own" : "in place";
            c.edit(*text);
            EXPECT_EQ(*text, c.want) << c.name << ", " << form;
            EXPECT_EQ(text->str(), c.want) << c.name << ", " << form;
            EXPECT_EQ(text->size(), c.want.size()) << c.name << ", " << form;
            EXPECT_EQ(text->find(' '), c.want.find(' ')) << c.name << ", " << form;
        }
    }
}

// A number is read where it lies, through the replacements made on it, as its text would read.
TEST(WorkText, ANumberReadsAsItsText)
{
    const std::string longDigits(200, '7');
    const std::string texts[] = {"6463.5",          "1.25E3", "-0.5",           "12,5",
                                 "1." + longDigits, "1.2.3",  "x" + longDigits, ""};
    for (const std::string& text : texts) {
        BothForms forms(text);
        for (WorkText* form : {&forms.own, &forms.inPlace}) {
            for (int replaced = 0; replaced < 2; ++replaced) {
                if (replaced == 1)
                    form->replace(".", ',');
                const std::string spelled = form->str();
                std::string expected;
                std::string got;
                try {
                    expected = FloatToStr(StrToFloat(spelled, ','), '.');
                } catch (const ConversionError& error) {
                    expected = error.what();
                }
                try {
                    got = FloatToStr(form->toFloat(','), '.');
                } catch (const ConversionError& error) {
                    got = error.what();
                }
                EXPECT_EQ(got, expected)
                    << text.substr(0, 20) << (form == &forms.own ? ", own" : ", in place")
                    << (replaced == 1 ? ", '.' replaced" : "");
            }
        }
    }
}

// A work text reading a table's line in place keeps reading that line whatever the table does next,
// and the table's own lines are not disturbed by it.
TEST(WorkText, ALineReadInPlaceOutlivesChangesOfItsTable)
{
    struct Case {
        const char* name;
        void (*change)(TableText&);
        std::vector<std::string> linesAfter;
    };
    const Case cases[] = {
        {"a line replaced", [](TableText& t) { t.setLine(0, "9 9"); }, {"9 9", "11 1.6"}},
        {"a line appended", [](TableText& t) { t.setLine(2, "12 1.7"); }, {"10 1.5", "11 1.6", "12 1.7"}},
        {"new text", [](TableText& t) { t.setText("1 2"); }, {"1 2"}},
        {"cleared", [](TableText& t) { t.clear(); }, {}},
    };
    for (const Case& c : cases) {
        TableText table("10 1.5\n11 1.6\n");
        WorkText line = WorkText::sharing(table.sharedBytes(), table.lineView(0));
        line.replace(".", ',');
        const TableText copy = table;
        c.change(table);
        EXPECT_EQ(line, "10 1,5") << c.name;
        EXPECT_EQ(table.lines(), c.linesAfter) << c.name;
        EXPECT_EQ(copy.lines(), (std::vector<std::string>{"10 1.5", "11 1.6"})) << c.name << ": a copy";
    }
}

} // namespace
