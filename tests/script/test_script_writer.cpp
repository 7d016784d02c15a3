// The script-line writer: every step it writes reads back as the same step; what no line can say
// is refused. The table placeholder: written for the start table, replaced by the runner.
#include "recording/script_parser.h"
#include "recording/script_writer.h"
#include "support/form_examples.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One step and the exact line scriptLine must write for it.
struct WrittenCase {
    ScriptStep step;
    std::string line;
};

// Round trip: scriptLine must give exactly the expected text, and parseScriptLine on that text
// must give back a step equal to the original, so writer and parser agree on every verb.
TEST(ScriptWriter, EveryKindOfStepIsWrittenAsTheLineThatReadsBackAsIt)
{
    using Kind = ScriptedAnswer::Kind;
    // Worked rules: a value follows one separating blank verbatim, so "text Edit8   two  blanks "
    // carries two leading blanks. A # after the verb is value text, not a comment. Numbers get
    // enough digits to read back exactly, as 1.440000057220459 shows. A step whose final flag is
    // true is written with a leading "rest". A view without its two optional numbers writes only
    // the first two.
    const std::vector<WrittenCase> cases{
        {ClickStep{"Button15"}, "click Button15"},
        {KeyStep{"Ctrl+S"}, "key Ctrl+S"},
        {TextStep{"Edit10", "0.01"}, "text Edit10 0.01"},
        {TextStep{"Edit8", "  two  blanks "}, "text Edit8   two  blanks "},
        {TextStep{"Edit8", ""}, "text Edit8 "},
        {TextStep{"Edit8", "# not a comment"}, "text Edit8 # not a comment"},
        {CheckStep{"CheckBox3", true}, "check CheckBox3"},
        {CheckStep{"CheckBox3", false}, "uncheck CheckBox3"},
        {SelectStep{"RadioButton2"}, "select RadioButton2"},
        {TableStep{"Memo1", "/tmp/a table.txt"}, "table Memo1 /tmp/a table.txt"},
        {LineStep{"Memo2", 3, " 6000  1.5"}, "line Memo2 3  6000  1.5"},
        {LineStep{"Memo2", 0, ""}, "line Memo2 0 "},
        {MouseUpStep{"Image1", 401, 256, MouseButton::Left}, "mouseup Image1 401 256 left"},
        {MouseUpStep{"Label9", -3, 7, MouseButton::Right}, "mouseup Label9 -3 7 right"},
        {MouseUpStep{"Image1", 0, 0, MouseButton::Middle}, "mouseup Image1 0 0 middle"},
        {AnswerStep{{Kind::Open, "{TABLE}"}}, "answer open {TABLE}"},
        {AnswerStep{{Kind::Save, " lead.txt"}}, "answer save  lead.txt"},
        {AnswerStep{{Kind::Form, "", {{"from", "6500.25"}, {"to", "6400"}}}}, "answer window 6500.25 6400"},
        {AnswerStep{{Kind::Form, "", {{"from", "0.1"}, {"to", "-1e-300"}}}}, "answer window 0.1 -1e-300"},
        {AnswerStep{{Kind::Cancel, ""}}, "answer cancel"},
        {AnswerStep{{Kind::Yes, ""}}, "answer yes"},
        {AnswerStep{{Kind::No, ""}}, "answer no"},
        {DumpStep{"state.json"}, "dump state.json"},
        {PictureStep{"C://VELK//plot.bmp"}, "picture C://VELK//plot.bmp"},
        {PickStep{6562.8173828125, 1.440000057220459}, "pick 6562.8173828125 1.440000057220459"},
        {PickStep{0.1, -2e-300, true}, "rest pick 0.1 -2e-300"},
        {MarkStep{6540, 6590.5}, "mark 6540 6590.5"},
        {MarkStep{6590, 6540, true}, "rest mark 6590 6540"},
        {ViewStep{6500, 6600, std::nullopt, std::nullopt}, "view 6500 6600"},
        {ViewStep{6500, 6600, -1.5, 3, true}, "rest view 6500 6600 -1.5 3"},
    };
    for (const WrittenCase& c : cases) {
        // The written text is checked against the expected line before it is parsed, so a mismatch
        // shows which side failed.
        const std::string line = scriptLine(c.step);
        EXPECT_EQ(line, c.line);
        const auto read = parseScriptLine(line);
        // read is tested before it is dereferenced, because a line the parser cannot read gives an
        // empty result.
        EXPECT_TRUE(read && *read == c.step) << line;
    }
}

// Form answers are written as name=value pairs in the order given. An empty value stays bare. A
// value with a blank, a leading #, a quote or a trailing CR is quoted, and a quote inside is
// doubled, so a lone quote becomes four quote marks. A value holding = or a tab needs no quotes,
// as "expr=a=b" shows.
TEST(ScriptWriter, FormAnswersQuoteWhatABlankWouldSplitAndReadBackAsWritten)
{
    // The short "answer window" form needs exactly from and then to, both plain numbers. Reversed
    // order, a missing to, an extra field or a blank before a number all fall back to "answer
    // form".
    const std::vector<WrittenCase> cases{
        {AnswerStep{answerSettingFields({})}, "answer form"},
        {AnswerStep{answerSettingFields({{"order", "3"}, {"log", "1"}, {"function", "spline3"}})},
         "answer form order=3 log=1 function=spline3"},
        {AnswerStep{answerSettingFields({{"title", "M 87  jet "}})}, "answer form title=\"M 87  jet \""},
        {AnswerStep{answerSettingFields({{"title", ""}})}, "answer form title="},
        {AnswerStep{answerSettingFields({{"title", "say \"hi\""}})}, "answer form title=\"say \"\"hi\"\"\""},
        {AnswerStep{answerSettingFields({{"title", "\""}})}, "answer form title=\"\"\"\""},
        {AnswerStep{answerSettingFields({{"title", "ends in CR\r"}})}, "answer form title=\"ends in CR\r\""},
        {AnswerStep{answerSettingFields({{"expr", "a=b"}, {"tab", "a\tb"}})},
         "answer form expr=a=b tab=a\tb"},
        {AnswerStep{answerSettingFields({{"title", "# not a comment"}})},
         "answer form title=\"# not a comment\""},
        // The short form is kept for "from" and "to" holding numbers, and only for them.
        {AnswerStep{answerSettingFields({{"from", "6500"}, {"to", "6600"}})}, "answer window 6500 6600"},
        {AnswerStep{answerSettingFields({{"from", "a"}, {"to", "b"}})}, "answer form from=a to=b"},
        {AnswerStep{answerSettingFields({{"from", "6500"}, {"to", " 6600"}})},
         "answer form from=6500 to=\" 6600\""},
        {AnswerStep{answerSettingFields({{"to", "6600"}, {"from", "6500"}})},
         "answer form to=6600 from=6500"},
        {AnswerStep{answerSettingFields({{"from", "6500"}})}, "answer form from=6500"},
        {AnswerStep{answerSettingFields({{"from", "6500"}, {"to", "6600"}, {"log", "1"}})},
         "answer form from=6500 to=6600 log=1"},
    };
    // Same round trip as above, so a quoting rule the parser does not undo fails here.
    for (const WrittenCase& c : cases) {
        const std::string line = scriptLine(c.step);
        EXPECT_EQ(line, c.line);
        const auto read = parseScriptLine(line);
        EXPECT_TRUE(read && *read == c.step) << line;
    }
}

// No line can carry: a line break or trailing CR in a text or line value, an empty open path, a
// newline in a save path, or a form field name that holds a blank, is empty, holds =, or repeats.
// An empty or blank-holding control name and an empty dump path are refused too. A trailing CR is
// refused in a text step but quoted in a form value. Each throws ScriptFault rather than writing a
// line that would read back as another step.
TEST(ScriptWriter, RefusesWhatNoLineCanSay)
{
    using Kind = ScriptedAnswer::Kind;
    const std::vector<ScriptStep> refused{
        TextStep{"Edit8", "two\nlines"},
        TextStep{"Edit8", "ends in a carriage return\r"},
        LineStep{"Memo1", 0, "a\nb"},
        AnswerStep{{Kind::Open, ""}},
        AnswerStep{{Kind::Save, "/tmp/new\nline.txt"}},
        AnswerStep{{Kind::Form, "", {{"title", "two\nlines"}}}},
        AnswerStep{{Kind::Form, "", {{"two words", "1"}}}},
        AnswerStep{{Kind::Form, "", {{"", "1"}}}},
        AnswerStep{{Kind::Form, "", {{"a=b", "1"}}}},
        AnswerStep{{Kind::Form, "", {{"from", "1"}, {"from", "2"}}}},
        ClickStep{"Button 15"},
        ClickStep{""},
        DumpStep{""},
    };
    // index() tells which step failed to throw.
    for (const ScriptStep& step : refused)
        EXPECT_THROW(scriptLine(step), ScriptFault) << step.index();
}

// A path as a dialog answered it, the table the run started on, and the text the recorder should
// write.
struct PlaceholderCase {
    std::string path;
    std::string startTable;
    std::string written;
};

// The path is replaced when it equals the start table or extends it after ".", "-" or "_".
// "spec.txtx", another name, or a longer path that only ends in the table stays as it is, and with
// no start table nothing is replaced. A relative start table such as "./spec.txt" still matches
// the absolute path the dialog gives.
TEST(TablePlaceholder, StandsForTheStartTableAndNamesDerivedFromIt)
{
    // Relative cases are built on the working directory, so they hold wherever the test runs.
    const std::string cwd = std::filesystem::current_path().string();
    const std::vector<PlaceholderCase> cases{
        {"/data/spec.txt", "/data/spec.txt", "{TABLE}"},
        {"/data/spec.txt.bmp", "/data/spec.txt", "{TABLE}.bmp"},
        {"/data/spec.txt-norm", "/data/spec.txt", "{TABLE}-norm"},
        {"/data/spec.txt_2", "/data/spec.txt", "{TABLE}_2"},
        {"/data/spec.txtx", "/data/spec.txt", "/data/spec.txtx"},
        {"/data/other.txt", "/data/spec.txt", "/data/other.txt"},
        {"/x/data/spec.txt", "/data/spec.txt", "/x/data/spec.txt"},
        {"/data/spec.txt", "", "/data/spec.txt"},
        // The window's dialogs answer with absolute paths; the table may have been named relatively.
        {cwd + "/spec.txt", "spec.txt", "{TABLE}"},
        {cwd + "/spec.txt.out", "./spec.txt", "{TABLE}.out"},
        {"spec.txt", "spec.txt", "{TABLE}"},
    };
    for (const PlaceholderCase& c : cases)
        EXPECT_EQ(withTablePlaceholder(c.path, c.startTable), c.written) << c.path << " on " << c.startTable;
}

// With start table /d/spec.txt, a file directly in /d is written as {OUT}/ plus its name, and a
// name beginning with "spec.txt" has that part replaced by {NAME}. Files in a subfolder or another
// folder keep their full path.
TEST(OutputPlaceholder, SavesBesideTheStartTableGoToTheOutputFolder)
{
    const struct {
        const char* path;
        const char* written;
    } cases[] = {
        {"/d/spec.txt.norm.txt", "{OUT}/{NAME}.norm.txt"},
        {"/d/spec.txt", "{OUT}/{NAME}"},
        {"/d/other.txt", "{OUT}/other.txt"},
        {"/d/sub/spec.txt.norm.txt", "/d/sub/spec.txt.norm.txt"},
        {"/e/spec.txt.norm.txt", "/e/spec.txt.norm.txt"},
        {"C://VELK//plot.bmp", "C://VELK//plot.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withOutputPlaceholder(c.path, "/d/spec.txt"), c.written) << c.path;
    EXPECT_EQ(withOutputPlaceholder("/d/other.txt", ""), "/d/other.txt") << "no table, no placeholder";
}

// Every complete {TABLE} is replaced, twice in "{TABLE}.{TABLE}", while an unclosed "{TABLE" is
// left as it is.
TEST(TablePlaceholder, IsReplacedWhereverItStands)
{
    EXPECT_EQ(withTableSubstituted("answer open {TABLE}", "/d/a.txt"), "answer open /d/a.txt");
    EXPECT_EQ(withTableSubstituted("answer save {TABLE}.{TABLE}", "b"), "answer save b.b");
    EXPECT_EQ(withTableSubstituted("click Button1", "b"), "click Button1");
    EXPECT_EQ(withTableSubstituted("text Edit8 {TABLE", "b"), "text Edit8 {TABLE");
}

} // namespace
