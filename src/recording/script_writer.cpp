/*
 * Turns recorded steps into script lines, and rewrites dialog paths so that a script can be
 * replayed on another table. LineWriter is visited over the step variant to produce the words of
 * each line. scriptLine then parses that line back and keeps it only if the parsed step equals the
 * original, so a step the line format cannot carry becomes a ScriptFault instead of a wrong line.
 * commandName reuses the same writer to take the first word of a line. The placeholder functions
 * replace the start table's path, as given or in its absolute normalized spelling, with
 * placeholders, and withTableSubstituted puts a concrete table back in their place.
 */
#include "recording/script_writer.h"

#include "platform/number_conversions.h"
#include "recording/script_parser.h"

#include <filesystem>
#include <vector>

namespace {

// The word a step line uses for a mouse button; any value outside the three cases listed here
// falls back to "left".
const char* buttonWord(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return "left";
    case MouseButton::Right:
        return "right";
    case MouseButton::Middle:
        return "middle";
    }
    return "left";
}

// A form value as `answer form` reads it: quoted when a blank, a quote or a carriage return (which would
// be dropped at the line's end) is in it, a quote inside written twice.
std::string valueWord(const std::string& value)
{
    // A value with no blank, quote or carriage return is written bare, so 12 stays 12; a b becomes
    // "a b", and say "hi" becomes "say ""hi""".
    if (value.find_first_of(" \"\r") == std::string::npos)
        return value;
    std::string word = "\"";
    for (char c : value)
        word += c == '"' ? std::string("\"\"") : std::string(1, c);
    return word + "\"";
}

// Whether the answer says just "X from, X to": written as `answer window X1 X2`, as before forms had names.
bool isWindowAnswer(const ScriptedAnswer& answer)
{
    // A number word must parse with readCNumber and contain no blank, so the short two-word form
    // splits back into exactly two values.
    const auto isNumberWord = [](const std::string& value) {
        return value.find(' ') == std::string::npos && readCNumber(value).has_value();
    };
    return answer.fields.size() == 2 && answer.fields[0].field == "from" && answer.fields[1].field == "to" &&
           isNumberWord(answer.fields[0].value) && isNumberWord(answer.fields[1].value);
}

std::string answerWords(const ScriptedAnswer& answer)
{
    using Kind = ScriptedAnswer::Kind;
    // For example, a form with from=3500 and to=3600 is written as "window 3500 3600"; a form with
    // any other fields, or with a non-numeric value, falls through to the kind word and name=value
    // pairs.
    if (answer.kind == Kind::Form && isWindowAnswer(answer))
        return "window " + answer.fields[0].value + " " + answer.fields[1].value;
    std::string words = answerKindWord(answer.kind);
    if (answer.kind == Kind::Open || answer.kind == Kind::Save)
        words += " " + answer.path;
    if (answer.kind == Kind::Form)
        for (const FieldAnswer& field : answer.fields)
            words += " " + field.field + "=" + valueWord(field.value);
    return words;
}

// One overload per step alternative, each giving the verb followed by its words separated by
// single blanks. std::visit needs an overload for every alternative of ScriptStep, so a new step
// kind must be added here as well.
struct LineWriter {
    std::string operator()(const ClickStep& step) const { return "click " + step.control; }
    std::string operator()(const KeyStep& step) const { return "key " + step.key; }
    std::string operator()(const TextStep& step) const { return "text " + step.control + " " + step.value; }
    std::string operator()(const CheckStep& step) const
    {
        return (step.checked ? "check " : "uncheck ") + step.control;
    }
    std::string operator()(const SelectStep& step) const { return "select " + step.control; }
    std::string operator()(const TableStep& step) const { return "table " + step.control + " " + step.file; }
    std::string operator()(const LineStep& step) const
    {
        return "line " + step.control + " " + std::to_string(step.index) + " " + step.text;
    }
    std::string operator()(const MouseUpStep& step) const
    {
        return "mouseup " + step.control + " " + std::to_string(step.x) + " " + std::to_string(step.y) + " " +
               buttonWord(step.button);
    }
    std::string operator()(const MouseMoveStep& step) const
    {
        return "mousemove " + step.control + " " + std::to_string(step.x) + " " + std::to_string(step.y);
    }
    std::string operator()(const WheelStep& step) const
    {
        return "wheel " + step.control + " " + std::to_string(step.x) + " " + std::to_string(step.y) + " " +
               std::to_string(step.steps) + (step.shift ? " shift" : "");
    }
    std::string operator()(const DragStep& step) const
    {
        return "drag " + step.control + " " + std::to_string(step.x1) + " " + std::to_string(step.y1) + " " +
               std::to_string(step.x2) + " " + std::to_string(step.y2) + " " + buttonWord(step.button);
    }
    std::string operator()(const AnswerStep& step) const { return "answer " + answerWords(step.answer); }
    std::string operator()(const DumpStep& step) const { return "dump " + step.file; }
    std::string operator()(const PictureStep& step) const { return "picture " + step.file; }
    std::string operator()(const PickStep& step) const
    {
        // When the step's rest flag is set, the verb is prefixed with "rest "; the coordinates go
        // through shortestNumberText.
        return restWord(step.rest) + "pick " + shortestNumberText(step.x) + " " + shortestNumberText(step.y);
    }
    std::string operator()(const MarkStep& step) const
    {
        return restWord(step.rest) + "mark " + shortestNumberText(step.x1) + " " +
               shortestNumberText(step.x2);
    }
    std::string operator()(const ViewStep& step) const
    {
        std::string line =
            restWord(step.rest) + "view " + shortestNumberText(step.x1) + " " + shortestNumberText(step.x2);
        // The y range is written only when both ends are set. With only one set, neither is
        // written, and the read-back comparison in scriptLine decides whether the line is
        // accepted.
        if (step.y1 && step.y2)
            line += " " + shortestNumberText(*step.y1) + " " + shortestNumberText(*step.y2);
        return line;
    }

  private:
    static std::string restWord(bool rest) { return rest ? "rest " : ""; }
};

// An empty prefix never matches, so an empty spelling of the table cannot claim every path.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::string scriptLine(const ScriptStep& step)
{
    std::string line = std::visit(LineWriter{}, step);
    // A line break would end the line early; whatever else cannot be read back is found by reading it.
    bool readsBack = line.find('\n') == std::string::npos;
    if (readsBack) {
        try {
            // Parsing the line back and comparing it with the step catches a blank in a control
            // name or an empty path, either of which would shift or drop words. A parse that
            // throws also counts as not reading back.
            const auto parsed = parseScriptLine(line);
            readsBack = parsed && *parsed == step;
        } catch (const ScriptFault&) {
            readsBack = false;
        }
    }
    if (!readsBack)
        throw ScriptFault("\"" + line.substr(0, line.find('\n')) + "\" cannot be written as one script line");
    return line;
}

std::string commandName(const ScriptStep& step)
{
    // A click or key step gives the control or key name itself; every other step gives the first
    // word of its written line, for example "drag" for a DragStep.
    if (const auto* click = std::get_if<ClickStep>(&step))
        return click->control;
    if (const auto* key = std::get_if<KeyStep>(&step))
        return key->key;
    const std::string line = std::visit(LineWriter{}, step);
    return line.substr(0, line.find(' '));
}

std::string withTablePlaceholder(const std::string& path, const std::string& startTable)
{
    // With no start table, no path can be rewritten.
    if (startTable.empty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(startTable, error);
    std::vector<std::string> spellings{startTable};
    // If the absolute form cannot be made, only the spelling as given is tried.
    if (!error)
        spellings.push_back(absolute.lexically_normal().string());
    for (const std::string& table : spellings) {
        if (!startsWith(path, table))
            continue;
        const std::string_view suffix = std::string_view(path).substr(table.size());
        // Example: with start table spec.txt, the path spec.txt.bmp leaves the suffix .bmp and
        // gives {TABLE}.bmp. The path spec.txtx leaves the suffix x, which is rejected, so the
        // path is returned unchanged.
        if (suffix.empty() || suffix.front() == '.' || suffix.front() == '-' || suffix.front() == '_')
            return std::string(TablePlaceholder) + std::string(suffix);
    }
    return path;
}

std::string withOutputPlaceholder(const std::string& path, const std::string& startTable)
{
    const std::string asTable = withTablePlaceholder(path, startTable);
    // The table rewrite succeeded, so the result starts with the table placeholder; that
    // placeholder is cut off and replaced. For example, {TABLE}.bmp becomes {OUT}/{NAME}.bmp.
    if (asTable != path)
        return std::string(OutPlaceholder) + "/" + std::string(NamePlaceholder) +
               asTable.substr(TablePlaceholder.size());
    if (startTable.empty() || path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path saved = std::filesystem::absolute(path, error).lexically_normal();
    const std::filesystem::path table = std::filesystem::absolute(startTable, error).lexically_normal();
    // Both paths are compared as normalized absolute paths by their parent folder. For example,
    // with table /d/spec.txt, the path /d/fit.png gives {OUT}/fit.png, while /e/fit.png stays as
    // it is.
    if (error || saved.parent_path() != table.parent_path() || !saved.has_filename())
        return path;
    return std::string(OutPlaceholder) + "/" + saved.filename().string();
}

std::string withTableSubstituted(std::string_view line, std::string_view table)
{
    std::string result;
    std::size_t from = 0;
    // Each search resumes after the last replaced placeholder, so text inserted from the table is
    // never searched again. For example, "answer open {TABLE}" with table a.txt gives "answer open
    // a.txt".
    for (std::size_t at = line.find(TablePlaceholder); at != std::string_view::npos;
         at = line.find(TablePlaceholder, from)) {
        result.append(line.substr(from, at - from));
        result.append(table);
        from = at + TablePlaceholder.size();
    }
    result.append(line.substr(from));
    return result;
}
