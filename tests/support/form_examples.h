#pragma once

#include "platform/describing_ui.h"
#include "platform/form.h"

#include <utility>
#include <vector>

/** @brief A continuum-fit form with one field of each kind: from (a number), title, function (spline3 or
 * legendre) and log (a check box). */
inline Form formWithEveryFieldKind(double proposedFrom = 6100.5)
{
    Form form("fit", "Fit the continuum of \"spec.txt\"");
    form.addNumber("from", "X from", proposedFrom)
        .addText("title", "Title", "NGC 4151")
        .addChoice("function", "Function", {"spline3", "legendre"}, "spline3")
        .addCheck("log", "Log X", false);
    return form;
}

/** @brief The form answer that sets just these fields of the next form. */
inline QueuedAnswer answerSettingFields(std::vector<FieldAnswer> fields)
{
    return {QueuedAnswer::Kind::Form, "", std::move(fields)};
}
