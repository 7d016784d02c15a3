#pragma once

#include "script/script_runner.h"

#include <map>
#include <string>
#include <string_view>

/** @brief What each "{NAME}" of a script line stands for, by NAME. */
using Placeholders = std::map<std::string, std::string, std::less<>>;

/**
 * @brief The placeholders of a session: its parameters, and with a table "{OUT}" (the output folder, the
 * table's own folder when none is given) and "{NAME}" (the table's file name). ScriptFault when a line
 * needs "{OUT}" or "{NAME}" and there is no table is raised by `withPlaceholders`' caller.
 */
Placeholders placeholdersOf(const ScriptSession& session);

/**
 * @brief `line` with each "{NAME}" that `values` holds replaced by its value; braces around any other
 * word stay as they are. ScriptFault when the line holds "{OUT}" or "{NAME}" and `values` does not.
 */
std::string withPlaceholders(std::string_view line, const Placeholders& values);

/** @brief The redshift z of the parameters: ScriptFault when there is none or it is not a number. */
double redshiftOf(const Placeholders& parameters);
