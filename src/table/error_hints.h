#pragma once

#include "core/app_context.h"
#include "platform/app_error.h"

#include <string>
#include <string_view>

// Hints that go with a refused number: they tell the user where the reading stopped and what was
// typed there, while the error's own text stays as it is.

/**
 * @brief The hint for a table line that cannot be read: which table and line (counted from 1) and the
 * line as it stands in the table. When the line, cleaned of hidden characters, has three or more
 * fields and no three-column mode is selected, it also names the radio buttons that choose Y.
 */
std::string tableLineHint(const App& app, std::string_view lineText, int lineIndex);

/** @brief The hint for an edit box whose text cannot be read: the text as the user typed it (before
 * any '.' became ',') and `where` it was typed ("\"X step\" of AXIS X"). */
std::string typedTextHint(std::string_view typed, std::string_view where);

/** @brief Runs `convert`; a refused conversion leaves with `hint` attached. */
template <typename Convert> auto withHint(Convert convert, const std::string& hint) -> decltype(convert())
{
    try {
        return convert();
    } catch (ConversionError& error) {
        error.setHint(hint);
        throw;
    }
}
