#pragma once

#include "core/app_context.h"
#include "recording/script_step.h"

#include <functional>
#include <optional>

/**
 * @brief What a gesture on the plot stands for in data units, for the session recorder (app.part): a
 * room that knows the plot tools sets it; without it gestures are recorded as the pixels they are.
 */
struct PlotStepReading {
    /** @brief Called after the gesture has run: the step to write in its place, or nothing to write
     * (the first of two marks, which the second writes). */
    using AfterGesture = std::function<std::optional<ScriptStep>(App&)>;
    /** @brief Called before a step runs; an empty function leaves the step as it is. */
    std::function<AfterGesture(App&, const ScriptStep&)> beforeGesture;
};
