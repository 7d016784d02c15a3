#pragma once

#include "core/app_context.h"
#include "platform/work_text.h"

#include <string>
#include <string_view>

/** @brief A copy of `text` with every ',' made '.' (numbers written to working files). */
std::string CommaToDot(std::string_view text);

/** @brief A copy of `text` with every '.' made ',' (before every conversion of an edit or table text). */
std::string DotToComma(std::string_view text);

/** @brief `DotToComma` in place, for the reader's work strings (keeps their storage). */
void dotToCommaInPlace(std::string& text);

/** @brief Readies a number text for conversion as every command does: the decimal separator becomes
 * ',' (for good) and every '.' of `text` becomes ',', in place. */
void readyCommaNumber(App& app, WorkText& text);
/** @brief The same with the decimal separator `separator`, which becomes ','. */
void readyCommaNumber(char& separator, WorkText& text);

/** @brief `text` without the characters of codes 0 to 32 at both ends. */
std::string trimBlanksAndControls(std::string_view text);

/** @brief `trimBlanksAndControls` as a view into `text`, for trimming before a copy is made. */
std::string_view trimmedView(std::string_view text);

/** @brief In `line`: with ": , to blanck" ticked (`separatorsToBlanks`) every , and ; becomes a blank;
 * with "Tabs" ticked (`tabsToBlanks`) every tab becomes a blank. */
void cleanHiddenCharacters(WorkText& line, bool separatorsToBlanks, bool tabsToBlanks);
