/*
 * Tests parseScriptLine, which turns one script line into an optional variant of step types.
 * Empty, blank and comment lines give no step, and each verb gives its own alternative, such as
 * ClickStep, TextStep or AnswerStep, with the fields parsed from the line. A malformed line throws
 * ScriptFault, whose message names what is wrong. The helper parsedAs checks both that a step came
 * back and that it is the expected alternative before extracting it. The cases pin down how
 * blanks, a trailing CR, quoting and number ranges are treated.
 */
#include "recording/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <typename Step> Step parsedAs(const std::string& line)
{
    // The two expectations record the offending line before std::get runs. A wrong alternative
    // makes std::get throw std::bad_variant_access, which the test framework reports as a failure
    // of this test.
    const auto step = parseScriptLine(line);
    EXPECT_TRUE(step.has_value()) << line;
    EXPECT_TRUE(step && std::holds_alternative<Step>(*step)) << line << ": another kind of step";
    return std::get<Step>(*step);
}

TEST(ScriptParser, SkipsEmptyBlankAndCommentLines)
{
    // A lone "\r", blanks only, and a line starting with '#' all mean nothing to do. Yet a leading
    // blank before a verb is not skipped: the fault cases show " click Button1" giving an empty
    // verb.
    for (const char* line : {"", "\r", "   ", "# click Button1", "#", "   \r"})
        EXPECT_FALSE(parseScriptLine(line).has_value()) << "\"" << line << "\"";
}

TEST(ScriptParser, ControlAndKeyVerbs)
{
    // With single-name verbs, a trailing "\r" and the blanks around the name are dropped. So
    // "click  FileOpenItem  " yields "FileOpenItem".
    EXPECT_EQ(parsedAs<ClickStep>("click Button15").control, "Button15");
    EXPECT_EQ(parsedAs<ClickStep>("click ToolButton1\r").control, "ToolButton1");
    EXPECT_EQ(parsedAs<ClickStep>("click  FileOpenItem  ").control, "FileOpenItem");
    EXPECT_EQ(parsedAs<KeyStep>("key Ctrl+N").key, "Ctrl+N");
    // check and uncheck both give a CheckStep and differ only in its `checked` flag.
    const CheckStep check = parsedAs<CheckStep>("check CheckBox3");
    EXPECT_EQ(check.control, "CheckBox3");
    EXPECT_TRUE(check.checked);
    const CheckStep uncheck = parsedAs<CheckStep>("uncheck CheckBox11");
    EXPECT_EQ(uncheck.control, "CheckBox11");
    EXPECT_FALSE(uncheck.checked);
    EXPECT_EQ(parsedAs<SelectStep>("select RadioButton1").control, "RadioButton1");
}

TEST(ScriptParser, TextKeepsEverythingAfterTheBlankVerbatim)
{
    struct Case {
        const char* line;
        const char* control;
        const char* value;
    } cases[] = {
        {"text Edit2 4000", "Edit2", "4000"},
        {"text Edit8 My  title ", "Edit8", "My  title "},
        {"text Edit8  leading", "Edit8", " leading"},
        {"text Edit10 ", "Edit10", ""},
        {"text Edit10", "Edit10", ""},
        {"text Edit4 a\tb # not a comment\r", "Edit4", "a\tb # not a comment"},
        {"text Edit4 \xE9t\xE9", "Edit4", "\xE9t\xE9"},
    };
    // Only the single blank after the control name separates it from the value. "text Edit8
    // leading" keeps " leading", trailing blanks stay, and only a final "\r" is removed. With no
    // blank at all, as in "text Edit10", the value is empty. Tabs and '#' are kept, and high bytes
    // such as 0xE9 pass through unchanged.
    for (const Case& c : cases) {
        const TextStep step = parsedAs<TextStep>(c.line);
        EXPECT_EQ(step.control, c.control) << c.line;
        EXPECT_EQ(step.value, c.value) << c.line;
    }
}

TEST(ScriptParser, TablesAndLines)
{
    // The table file is the rest of the line, inner blanks included.
    const TableStep table = parsedAs<TableStep>("table Memo1 /tmp/my spectra/a.txt");
    EXPECT_EQ(table.control, "Memo1");
    EXPECT_EQ(table.file, "/tmp/my spectra/a.txt");

    // line takes a non-negative integer index and then the rest of the line verbatim. So "line
    // Memo2 3 10.5    1.25 " gives index 3 and the text "10.5    1.25 ". A missing text or a lone
    // blank after the index both give an empty text.
    const LineStep line = parsedAs<LineStep>("line Memo2 3 10.5    1.25 ");
    EXPECT_EQ(line.control, "Memo2");
    EXPECT_EQ(line.index, 3);
    EXPECT_EQ(line.text, "10.5    1.25 ");
    EXPECT_EQ(parsedAs<LineStep>("line Memo1 0").text, "");
    EXPECT_EQ(parsedAs<LineStep>("line Memo1 0 ").text, "");
}

TEST(ScriptParser, MouseUpWithAndWithoutButton)
{
    struct Case {
        const char* line;
        int x;
        int y;
        MouseButton button;
    } cases[] = {
        {"mouseup Image1 401 256", 401, 256, MouseButton::Left},
        {"mouseup Image1 401 256 left", 401, 256, MouseButton::Left},
        {"mouseup Image1 -3 700 right", -3, 700, MouseButton::Right},
        {"mouseup Label9 5 6 middle", 5, 6, MouseButton::Middle},
        {"mouseup Image1 -1000000 1000000", -1000000, 1000000, MouseButton::Left}, // far off, still taken
    };
    // An omitted button means Left. Coordinates of exactly -1000000 and 1000000 are accepted, and
    // the fault cases show that one step past either end is rejected.
    for (const Case& c : cases) {
        const MouseUpStep step = parsedAs<MouseUpStep>(c.line);
        EXPECT_EQ(step.x, c.x) << c.line;
        EXPECT_EQ(step.y, c.y) << c.line;
        EXPECT_EQ(step.button, c.button) << c.line;
    }
}

TEST(ScriptParser, Answers)
{
    using Kind = ScriptedAnswer::Kind;
    struct Case {
        const char* line;
        Kind kind;
        const char* path;
    } cases[] = {
        {"answer open /data/a b.txt", Kind::Open, "/data/a b.txt"},
        {"answer save C://VELK//out.bmp", Kind::Save, "C://VELK//out.bmp"},
        {"answer cancel", Kind::Cancel, ""},
        {"answer yes", Kind::Yes, ""},
        {"answer no ", Kind::No, ""},
    };
    // For open and save the path is the rest of the line, blanks included. cancel, yes and no
    // carry an empty path, and a trailing blank after "no" is tolerated.
    for (const Case& c : cases) {
        const AnswerStep step = parsedAs<AnswerStep>(c.line);
        EXPECT_EQ(step.answer.kind, c.kind) << c.line;
        EXPECT_EQ(step.answer.path, c.path) << c.line;
    }
}

TEST(ScriptParser, WindowAnswersTakeTwoNumbersInCNotationForFromAndTo)
{
    // "answer window A B" is shorthand for a form with fields from and to. The values stay as
    // typed text ("-1e3" is not normalised), so both spellings give equal answers.
    const AnswerStep step = parsedAs<AnswerStep>("answer window 6500.5 -1e3");
    EXPECT_EQ(step.answer.kind, ScriptedAnswer::Kind::Form);
    EXPECT_EQ(step.answer.fields, (std::vector<FieldAnswer>{{"from", "6500.5"}, {"to", "-1e3"}}));
    EXPECT_EQ(step.answer, parsedAs<AnswerStep>("answer form from=6500.5 to=-1e3").answer);
}

TEST(ScriptParser, FormAnswersNameTheirFieldsAndQuoteValuesWithBlanks)
{
    struct Case {
        const char* line;
        std::vector<FieldAnswer> fields;
    };
    const std::vector<Case> cases{
        {"answer form", {}},
        {"answer form ", {}},
        {"answer form from=6500 to=-1e3", {{"from", "6500"}, {"to", "-1e3"}}},
        {"answer form  log=1   title=NGC\r", {{"log", "1"}, {"title", "NGC"}}},
        {"answer form title=", {{"title", ""}}},
        {"answer form title= log=0", {{"title", ""}, {"log", "0"}}},
        {"answer form title=\"\"", {{"title", ""}}},
        {"answer form title=\"M 87  jet\" log=1", {{"title", "M 87  jet"}, {"log", "1"}}},
        {"answer form title=\"say \"\"hi\"\"\"", {{"title", "say \"hi\""}}},
        {"answer form title=a\"b", {{"title", "a\"b"}}},
        {"answer form expr=a=b", {{"expr", "a=b"}}},
        {"answer form title=\" \r\"", {{"title", " \r"}}},
    };
    // Fields are split on runs of blanks, and each token is split at its first '=', so "expr=a=b"
    // gives the value "a=b". An empty value is allowed. A value that begins with a quote runs to
    // the closing quote, where a doubled quote stands for one quote, and it may hold blanks and a
    // CR. A quote anywhere else is literal, as in a"b. A trailing "\r" outside quotes is dropped.
    for (const Case& c : cases) {
        const AnswerStep step = parsedAs<AnswerStep>(c.line);
        EXPECT_EQ(step.answer.kind, ScriptedAnswer::Kind::Form) << c.line;
        EXPECT_EQ(step.answer.fields, c.fields) << c.line;
    }
}

TEST(ScriptParser, DumpAndPictureTakeTheRestAsFile)
{
    EXPECT_EQ(parsedAs<DumpStep>("dump /tmp/state one.json").file, "/tmp/state one.json");
    EXPECT_EQ(parsedAs<PictureStep>("picture /tmp/plot.bmp\r").file, "/tmp/plot.bmp");
}

TEST(ScriptParser, FaultsNameWhatIsWrong)
{
    struct Case {
        const char* line;
        // Only a part of each message is checked, so the full fault text may carry more around it.
        const char* message; // a part of the fault's text
    } cases[] = {
        {"press Button1", "unknown verb \"press\""},
        {"Click Button1", "unknown verb \"Click\""},
        {" click Button1", "unknown verb \"\""},
        {"click", "click expects one control name"},
        {"click Button1 Button2", "click expects one control name"},
        {"key", "key expects"},
        {"check", "check expects"},
        {"uncheck CheckBox1 CheckBox2", "uncheck expects"},
        {"select", "select expects"},
        {"text", "text expects NAME VALUE"},
        {"text  value", "text expects NAME VALUE"},
        {"table Memo1", "table expects NAME FILE"},
        {"table Memo1 ", "table expects NAME FILE"},
        {"line Memo1", "line index \"\" is not an integer"},
        {"line Memo1 x text", "line index \"x\" is not an integer"},
        {"line Memo1 -1 text", "line index \"-1\" is negative"},
        {"mouseup Image1 10", "mouseup expects NAME X Y"},
        {"mouseup Image1 10 20 left extra", "mouseup expects NAME X Y"},
        {"mouseup Image1 10.5 20", "coordinate \"10.5\" is not an integer"},
        {"mouseup Image1 10 2e1", "coordinate \"2e1\" is not an integer"},
        {"mouseup Image1 10 99999999999", "coordinate \"99999999999\" is not an integer"},
        {"mouseup Image1 10 20 double", "unknown mouse button \"double\""},
        // Near the int limits picking, panning and line marks would overflow.
        {"mouseup Image1 2147483647 20",
         "coordinate \"2147483647\" is beyond the plot (from -1000000 to 1000000)"},
        {"mouseup Label9 10 -2147483648", "coordinate \"-2147483648\" is beyond the plot"},
        {"mouseup Image1 1000001 20", "coordinate \"1000001\" is beyond the plot"},
        {"mousemove Image1 -1000001 20", "coordinate \"-1000001\" is beyond the plot"},
        {"wheel Image1 10 2147483647 1", "coordinate \"2147483647\" is beyond the plot"},
        {"drag Image1 -2147483648 0 2147483647 0 middle", "coordinate \"-2147483648\" is beyond the plot"},
        {"drag Image1 0 0 10 2000000", "coordinate \"2000000\" is beyond the plot"},
        {"answer", "answer expects"},
        {"answer open", "answer expects"},
        {"answer save ", "answer expects"},
        {"answer maybe", "answer expects"},
        {"answer yes please", "answer expects"},
        {"answer window 6500", "answer expects"},
        {"answer window 6500,5 6600", "number \"6500,5\" is not a finite number"},
        {"answer window 6500 inf", "number \"inf\" is not a finite number"},
        {"answer window 6500 6600 6700", "answer expects"},
        {"answer form from", "answer form expects NAME=VALUE, not \"from\""},
        {"answer form from=1 to", "answer form expects NAME=VALUE, not \"to\""},
        {"answer form =5", "answer form expects NAME=VALUE, not \"=5\""},
        {"answer form title=\"M 87", "answer form: the value of \"title\" has no closing quote"},
        {"answer form title=\"a\"\"", "answer form: the value of \"title\" has no closing quote"},
        {"answer form title=\"M\"87", "answer form: the value of \"title\" goes on after its closing quote"},
        {"answer form from=1 from=2", "answer form names the field \"from\" twice"},
        {"pick 6500", "pick expects X Y"},
        {"pick 6500 1 2", "pick expects X Y"},
        {"pick 6500,5 1", "number \"6500,5\" is not a finite number"},
        {"mark 6500", "mark expects X1 X2"},
        {"mark 6500 nan", "number \"nan\" is not a finite number"},
        {"view 6500 6600 1", "view expects X1 X2 [Y1 Y2]"},
        {"rest mark 1", "rest mark expects X1 X2"},
        {"rest {z} 1", "rest expects pick, mark or view"},
        {"rest", "rest expects pick, mark or view"},
        {"dump", "dump expects FILE"},
        {"picture", "picture expects FILE"},
    };
    // Verbs are case-sensitive, as "Click" shows. Coordinates must be plain integers that fit in
    // an int (99999999999 fails that test before the range check) and must lie within ±1000000.
    // Numbers for window, pick and mark must be finite and use a decimal point, not a comma. A
    // form field named twice, or a quoted value left open or followed by more text, is a fault.
    for (const Case& c : cases) {
        try {
            // The result is discarded. Reaching ADD_FAILURE means no exception was thrown. Only
            // ScriptFault is caught, so any other exception type escapes and fails the test on its
            // own.
            parseScriptLine(c.line);
            ADD_FAILURE() << "no fault for \"" << c.line << "\"";
        } catch (const ScriptFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos)
                << "\"" << c.line << "\" gave: " << fault.what();
        }
    }
}

TEST(ScriptParser, FaultsShowANulByteInsteadOfEndingThere)
{
    try {
        // The length 14 keeps the embedded NUL inside the string ("pr", NUL, "ess", blank,
        // "Button1"). The fault text must show it as a backslash followed by a zero, with the rest
        // of the verb after it.
        parseScriptLine(std::string("pr\0ess Button1", 14));
        ADD_FAILURE() << "no fault";
    } catch (const ScriptFault& fault) {
        EXPECT_STREQ(fault.what(), "unknown verb \"pr\\0ess\"");
    }
}

} // namespace
