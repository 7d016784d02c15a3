/*
 * Turns one script line into a typed ScriptStep: parseScriptLine drops a CR, skips blank and
 * comment lines and splits off the verb, then parseStep dispatches on that verb to a reader for
 * its arguments. words splits on any run of blanks, while splitFirst keeps everything after the
 * first blank so verbatim tails survive. Integers go through from_chars and data values through
 * readCNumber, and each malformed argument throws ScriptFault naming the verb or the value.
 */
#include "recording/script_parser.h"

#include "platform/number_conversions.h"
#include "platform/visible_text.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

struct Split {
    std::string_view word;
    std::optional<std::string_view> rest; // after the single blank that ends `word`; none without one
};

Split splitFirst(std::string_view text)
{
    // Only the first blank splits: for "a  b" the word is "a" and rest is " b", with the extra
    // blank kept.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Skips any run of blanks, so "a  b " gives "a" and "b", and an empty or all-blank text gives no
// words.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end;
    }
    return result;
}

// Wraps text in double quotes for error messages after passing it through withVisibleNul.
std::string quoted(std::string_view text)
{
    return "\"" + withVisibleNul(text) + "\"";
}

int integerArgument(std::string_view text, const char* what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must consume the whole text: "12x" stops at "x" and fails the end check, a value
    // beyond int sets an error, and a leading '+' is not accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ScriptFault(std::string(what) + " " + quoted(text) + " is not an integer");
    return value;
}

/**
 * Far beyond any pixel of the plot (or of a picture exported at 3x), yet small enough that picking,
 * panning and line marks can subtract and scale coordinates without overflowing an int.
 */
constexpr int CoordinateLimit = 1000000;

int coordinateArgument(std::string_view text)
{
    const int value = integerArgument(text, "coordinate");
    // The limit is inclusive: 1000000 passes and 1000001 throws.
    if (value < -CoordinateLimit || value > CoordinateLimit)
        throw ScriptFault("coordinate " + quoted(text) + " is beyond the plot (from " +
                          std::to_string(-CoordinateLimit) + " to " + std::to_string(CoordinateLimit) + ")");
    return value;
}

// A finite number in C notation, whatever the locale.
std::string_view numberArgument(std::string_view text)
{
    // The text itself is returned, not the parsed value, so callers can keep the exact digits as
    // given.
    if (text.empty() || !readCNumber(text))
        throw ScriptFault("number " + quoted(text) + " is not a finite number");
    return text;
}

double dataValue(std::string_view text)
{
    // The optional holds a value here because numberArgument has already thrown for any text
    // readCNumber rejects; the text is parsed a second time.
    return *readCNumber(numberArgument(text));
}

// `pick X Y`, `mark X1 X2`, `view X1 X2 [Y1 Y2]`, each also after `rest`.
ScriptStep parseDataStep(std::string_view verb, std::string_view rest, bool restFrame)
{
    const auto list = words(rest);
    // The prefix puts "rest " into messages for steps read after that verb, as in "rest pick
    // expects X Y".
    const std::string prefix = restFrame ? "rest " : "";
    if (verb == "pick") {
        if (list.size() != 2)
            throw ScriptFault(prefix + "pick expects X Y");
        return PickStep{dataValue(list[0]), dataValue(list[1]), restFrame};
    }
    if (verb == "mark") {
        if (list.size() != 2)
            throw ScriptFault(prefix + "mark expects X1 X2");
        return MarkStep{dataValue(list[0]), dataValue(list[1]), restFrame};
    }
    // Anything reaching here is view, since callers pass only verbs that isDataVerb accepts; three
    // arguments are refused.
    if (list.size() != 2 && list.size() != 4)
        throw ScriptFault(prefix + "view expects X1 X2 [Y1 Y2]");
    ViewStep step{dataValue(list[0]), dataValue(list[1]), std::nullopt, std::nullopt, restFrame};
    if (list.size() == 4) {
        step.y1 = dataValue(list[2]);
        step.y2 = dataValue(list[3]);
    }
    return step;
}

bool isDataVerb(std::string_view verb)
{
    return verb == "pick" || verb == "mark" || verb == "view";
}

// The one word that click, key, check, uncheck and select take.
std::string singleWord(std::string_view verb, std::string_view rest, const char* what)
{
    const auto list = words(rest);
    // Any other count, none included, throws: "click a b" is refused.
    if (list.size() != 1)
        throw ScriptFault(std::string(verb) + " expects " + what);
    return std::string(list.front());
}

// A control name followed by a verbatim last argument.
Split nameAndTail(std::string_view verb, std::string_view rest, const char* usage)
{
    const Split split = splitFirst(rest);
    // An empty word means rest was empty or began with a blank; the tail after the name may itself
    // be empty, so "text NAME" sets an empty value.
    if (split.word.empty())
        throw ScriptFault(std::string(verb) + " expects " + usage);
    return split;
}

std::string requiredTail(std::string_view verb, std::string_view tail, const char* usage)
{
    if (tail.empty())
        throw ScriptFault(std::string(verb) + " expects " + usage);
    return std::string(tail);
}

MouseButton mouseButton(std::string_view word)
{
    if (word == "left")
        return MouseButton::Left;
    if (word == "right")
        return MouseButton::Right;
    if (word == "middle")
        return MouseButton::Middle;
    throw ScriptFault("unknown mouse button " + quoted(word) + " (left, right or middle)");
}

ScriptStep parseMouseUp(std::string_view rest)
{
    const auto list = words(rest);
    if (list.size() != 3 && list.size() != 4)
        throw ScriptFault("mouseup expects NAME X Y [left|right|middle]");
    return MouseUpStep{std::string(list[0]), coordinateArgument(list[1]), coordinateArgument(list[2]),
                       list.size() == 4 ? mouseButton(list[3]) : MouseButton::Left};
}

ScriptStep parseMouseMove(std::string_view rest)
{
    const auto list = words(rest);
    if (list.size() != 3)
        throw ScriptFault("mousemove expects NAME X Y");
    return MouseMoveStep{std::string(list[0]), coordinateArgument(list[1]), coordinateArgument(list[2])};
}

ScriptStep parseWheel(std::string_view rest)
{
    const auto list = words(rest);
    if (list.size() != 4 && list.size() != 5)
        throw ScriptFault("wheel expects NAME X Y STEPS [shift]");
    // The fifth word may only be shift, which sets the step's shift flag.
    if (list.size() == 5 && list[4] != "shift")
        throw ScriptFault("unknown wheel modifier " + quoted(list[4]) + " (shift)");
    // Wheel steps may be any int, zero or negative included, without the coordinate limit.
    return WheelStep{std::string(list[0]), coordinateArgument(list[1]), coordinateArgument(list[2]),
                     integerArgument(list[3], "wheel steps"), list.size() == 5};
}

ScriptStep parseDrag(std::string_view rest)
{
    const auto list = words(rest);
    if (list.size() != 5 && list.size() != 6)
        throw ScriptFault("drag expects NAME X1 Y1 X2 Y2 [left|right|middle]");
    return DragStep{std::string(list[0]),        coordinateArgument(list[1]),
                    coordinateArgument(list[2]), coordinateArgument(list[3]),
                    coordinateArgument(list[4]), list.size() == 6 ? mouseButton(list[5]) : MouseButton::Left};
}

// The value after "NAME=" at `at`, which moves past it: up to the next blank, or quoted when it starts with
// '"' (then "" stands for one '"', and a blank or the line's end must follow the closing quote).
std::string fieldValue(std::string_view text, std::size_t& at, std::string_view field)
{
    // An unquoted value ends at the next blank and may be empty, as in "name= other".
    if (at == text.size() || text[at] != '"') {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view value = text.substr(at, end - at);
        at = end;
        return std::string(value);
    }
    std::string value;
    // For "a ""b"" c" the loop collects a "b" c and stops on the last quote.
    for (++at;; ++at) {
        if (at == text.size())
            throw ScriptFault("answer form: the value of " + quoted(field) + " has no closing quote");
        if (text[at] != '"') {
            value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '"') {
            value += '"';
            ++at;
        } else {
            break;
        }
    }
    // "\"a\"b" throws below, while "\"a\" b" leaves `at` on the blank for the next pair.
    ++at;
    if (at < text.size() && text[at] != ' ')
        throw ScriptFault("answer form: the value of " + quoted(field) + " goes on after its closing quote");
    return value;
}

// `answer form NAME=VALUE ...`: which field gets which value is checked when the form is asked.
std::vector<FieldAnswer> fieldAnswers(std::string_view text)
{
    std::vector<FieldAnswer> fields;
    std::size_t at = 0;
    while (true) {
        // Blank runs between pairs are skipped; reaching the end returns the fields, so an empty
        // text gives none.
        at = std::min(text.find_first_not_of(' ', at), text.size());
        if (at == text.size())
            return fields;
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t equals = text.find('=', at);
        // The equals sign must lie inside the current word and not begin it: "=x" and "name"
        // throw, while "a=b=c" gives field a the value "b=c".
        if (equals == at || equals >= end)
            throw ScriptFault("answer form expects NAME=VALUE, not " + quoted(text.substr(at, end - at)));
        const std::string_view name = text.substr(at, equals - at);
        at = equals + 1;
        FieldAnswer field{std::string(name), fieldValue(text, at, name)};
        // Duplicates are found by a linear scan of the fields read so far, comparing exact names.
        for (const FieldAnswer& given : fields)
            if (given.field == field.field)
                throw ScriptFault("answer form names the field " + quoted(name) + " twice");
        fields.push_back(std::move(field));
    }
}

ScriptStep parseAnswer(std::string_view rest)
{
    const Split split = splitFirst(rest);
    using Kind = ScriptedAnswer::Kind;
    // open and save keep their whole tail verbatim as the path, so a path with blanks needs no
    // quoting.
    if (split.word == "open" || split.word == "save") {
        const Kind kind = split.word == "open" ? Kind::Open : Kind::Save;
        return AnswerStep{{kind, requiredTail("answer", split.rest.value_or(""), "open|save PATH")}};
    }
    // form with nothing after it gives a form answer with no fields.
    if (split.word == "form")
        return AnswerStep{{Kind::Form, "", fieldAnswers(split.rest.value_or(""))}};
    // The remaining forms split the whole rest into words, so extra blanks between them are
    // accepted.
    const auto list = words(rest);
    // The X window's short form: `answer form from=X1 to=X2`.
    if (list.size() == 3 && list[0] == "window")
        return AnswerStep{windowAnswer(list[1], list[2])};
    // A single word is needed: "yes now" falls through to the error.
    if (list.size() == 1 && list[0] == "cancel")
        return AnswerStep{{Kind::Cancel, ""}};
    if (list.size() == 1 && list[0] == "yes")
        return AnswerStep{{Kind::Yes, ""}};
    if (list.size() == 1 && list[0] == "no")
        return AnswerStep{{Kind::No, ""}};
    throw ScriptFault(
        "answer expects open PATH, save PATH, form NAME=VALUE ..., window X1 X2, cancel, yes or no");
}

ScriptStep parseStep(std::string_view verb, std::string_view rest)
{
    if (verb == "click")
        return ClickStep{singleWord(verb, rest, "one control name")};
    if (verb == "key")
        return KeyStep{singleWord(verb, rest, "one shortcut such as Ctrl+N")};
    if (verb == "check" || verb == "uncheck")
        return CheckStep{singleWord(verb, rest, "one check box name"), verb == "check"};
    if (verb == "select")
        return SelectStep{singleWord(verb, rest, "one radio button name")};
    if (verb == "text") {
        const Split split = nameAndTail(verb, rest, "NAME VALUE");
        return TextStep{std::string(split.word), std::string(split.rest.value_or(""))};
    }
    if (verb == "table") {
        const Split split = nameAndTail(verb, rest, "NAME FILE");
        return TableStep{std::string(split.word), requiredTail(verb, split.rest.value_or(""), "NAME FILE")};
    }
    if (verb == "line") {
        const Split split = nameAndTail(verb, rest, "NAME INDEX TEXT");
        const Split index = splitFirst(split.rest.value_or(""));
        // "line T" leaves an empty index word, which integerArgument rejects; "line T 3" gives
        // index 3 and an empty text.
        const int value = integerArgument(index.word, "line index");
        if (value < 0)
            throw ScriptFault("line index " + quoted(index.word) + " is negative");
        return LineStep{std::string(split.word), value, std::string(index.rest.value_or(""))};
    }
    if (verb == "mouseup")
        return parseMouseUp(rest);
    if (verb == "mousemove")
        return parseMouseMove(rest);
    if (verb == "wheel")
        return parseWheel(rest);
    if (verb == "drag")
        return parseDrag(rest);
    if (verb == "answer")
        return parseAnswer(rest);
    // dump and picture take the whole rest as the file name, blanks included.
    if (verb == "dump")
        return DumpStep{requiredTail(verb, rest, "FILE")};
    if (verb == "picture")
        return PictureStep{requiredTail(verb, rest, "FILE")};
    if (isDataVerb(verb))
        return parseDataStep(verb, rest, false);
    if (verb == "rest") {
        const Split split = splitFirst(rest);
        // rest needs a data verb next, so "rest click X" throws; the arguments after it are read
        // as for the plain verb, with the rest flag set.
        if (!isDataVerb(split.word))
            throw ScriptFault("rest expects pick, mark or view");
        return parseDataStep(split.word, split.rest.value_or(""), true);
    }
    throw ScriptFault("unknown verb " + quoted(verb));
}

} // namespace

std::optional<ScriptStep> parseScriptLine(std::string_view line)
{
    // Only one trailing CR is dropped, so CR LF files read like LF files.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // A comment must start in the first column: a line of blanks gives nothing, but " # x" is read
    // with an empty verb and throws.
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#')
        return std::nullopt;
    const Split split = splitFirst(line);
    return parseStep(split.word, split.rest.value_or(""));
}

ScriptedAnswer windowAnswer(std::string_view from, std::string_view to)
{
    // Each number is kept as the text given, after numberArgument checks it, so the field values
    // replay digit for digit.
    return {ScriptedAnswer::Kind::Form,
            "",
            {{"from", std::string(numberArgument(from))}, {"to", std::string(numberArgument(to))}}};
}
