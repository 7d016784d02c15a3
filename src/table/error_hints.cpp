/*
 * Builds the hint texts attached to a refused number conversion, naming where reading stopped and
 * what text stood there.
 */
#include "table/error_hints.h"

namespace {

// Long lines (a whole file read as one line) are cut, so the hint stays readable.
std::string quotedExcerpt(std::string_view text)
{
    // Longer texts keep their first 80 characters and end with three dots, so an 81-character line
    // shows 80 characters plus "..." inside the quotes.
    constexpr std::size_t longest = 80;
    if (text.size() <= longest)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, longest)) + "...\"";
}

int fieldCount(const WorkText& cleanedLine)
{
    int fields = 0;
    bool inField = false;
    for (std::size_t i = 0; i < cleanedLine.size(); ++i) {
        // Any byte with code 32 or below separates fields, so a run of blanks or controls ends one
        // field: "1  2\t3" gives 3.
        const bool blank = static_cast<unsigned char>(cleanedLine[i]) <= ' ';
        if (!blank && !inField)
            ++fields;
        inField = !blank;
    }
    return fields;
}

} // namespace

std::string tableLineHint(const App& app, std::string_view lineText, int lineIndex)
{
    const Controls& c = app.controls;
    const char* table = c.CheckBox11.checked ? "the left table" : "the right table";
    std::string hint = "Reading stopped at line " + std::to_string(lineIndex + 1) + " of " + table + ": " +
                       quotedExcerpt(lineText) + ".";
    const bool columnChosen = c.RadioButton5.checked || c.RadioButton6.checked;
    // Fields are counted in the cleaned work text LineText, while the excerpt quotes lineText as
    // given.
    if (!columnChosen && fieldCount(app.state.LineText) >= 3)
        hint += " The line has three fields: choose the column of Y with \"" + c.RadioButton5.text +
                "\" or \"" + c.RadioButton6.text + "\" under \"" + c.RadioGroup1.text + "\".";
    return hint;
}

std::string typedTextHint(std::string_view typed, std::string_view where)
{
    return "You typed " + quotedExcerpt(typed) + " in " + std::string(where) + ".";
}
