#pragma once

#include "recording/script_step.h"

#include <optional>
#include <string_view>

/**
 * @brief Reads one line of a script. A trailing CR is dropped; an empty line, a line of blanks and a
 * line starting with '#' give nothing. Words are separated by blanks; the last argument of `text`,
 * `table`, `line`, `answer open|save`, `dump` and `picture` is everything after the single blank that
 * ends the word before it, verbatim. Throws ScriptFault for an unknown verb, a wrong number of
 * arguments or an argument of the wrong form (a non-integer index or coordinate, a coordinate beyond
 * +-1000000, an unknown mouse
 * button or answer). Whether a named control exists and fits the verb is checked when the step runs.
 *
 * `answer form NAME=VALUE ...` sets the named fields of the next form; a VALUE holding a blank or a '"'
 * is written in quotes with each '"' in it doubled (`title="a ""b"" c"`). Which fields the form has and
 * what they take is checked when it is asked. `answer window X1 X2` stands for `answer form from=X1
 * to=X2`, with two finite numbers.
 */
std::optional<ScriptStep> parseScriptLine(std::string_view line);

/** @brief `answer window X1 X2`: the form answer setting "from" and "to"; throws ScriptFault unless both
 * are finite numbers. */
ScriptedAnswer windowAnswer(std::string_view from, std::string_view to);
