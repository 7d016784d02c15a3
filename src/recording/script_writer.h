#pragma once

#include "recording/script_step.h"

#include <string>
#include <string_view>

/** @brief What a recorded script writes for the table the session was started on; the runner puts
 * the table it is given in its place. */
inline constexpr std::string_view TablePlaceholder = "{TABLE}";

/** @brief What a recorded script writes for the folder the session's own results go to and the start
 * table's file name: a save beside the start table lands in the output folder of the spectrum the
 * script is replayed on (a batch's working folder; the table's own folder otherwise). */
inline constexpr std::string_view OutPlaceholder = "{OUT}";
inline constexpr std::string_view NamePlaceholder = "{NAME}";

/**
 * @brief The script line (without its line end) that parseScriptLine reads back as `step`. Throws
 * ScriptFault when no line can say it: a text or path with a line break, an empty path, a control
 * name with a blank.
 */
std::string scriptLine(const ScriptStep& step);

/** @brief The name an undo step of the action takes: the control clicked, the key pressed, or the verb of
 * a mouse action over the plot ("mouseup", "drag", "wheel"). */
std::string commandName(const ScriptStep& step);

/**
 * @brief A path a dialog answered, with the table the session was started on written as the
 * placeholder: the whole path when it is that table, or its beginning when a suffix starting with
 * '.', '-' or '_' follows ("spec.txt.bmp" gives "{TABLE}.bmp"). The table counts as given and as an
 * absolute path. Any other path, and any path when no table was given, stays as it is.
 */
std::string withTablePlaceholder(const std::string& path, const std::string& startTable);

/**
 * @brief A path a save dialog answered, written for the output folder: "{OUT}/{NAME}" and the suffix
 * where `withTablePlaceholder` would write the table placeholder, "{OUT}/" and the file name for any
 * other file in the start table's folder. Any other path, and any path when no table was given, stays.
 */
std::string withOutputPlaceholder(const std::string& path, const std::string& startTable);

/** @brief `line` with every placeholder replaced by `table`. */
std::string withTableSubstituted(std::string_view line, std::string_view table);
