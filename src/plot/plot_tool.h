#pragma once

#include "core/app_context.h"
#include "platform/mouse_button.h"

#include <span>
#include <string_view>
#include <vector>

/** @brief A press and release of a mouse button over the plot, in pixels of the plot picture. */
struct PlotGesture {
    int pressX;
    int pressY;
    int x;
    int y;
    MouseButton button;

    bool moved() const { return pressX != x || pressY != y; }
};

/**
 * @brief What a click or drag on the plot does while a tool is active. The plot holds one active tool:
 * the one whose checkable command is on, else the default tool (the one without a command). Turning a
 * tool on turns the others off.
 */
struct PlotTool {
    /** @brief The checkable command that turns the tool on; empty for the default tool. */
    std::string_view id;
    /** @brief Acts on a release over the plot. */
    void (*release)(App& app, const PlotGesture& gesture);
    /** @brief Forgets what the tool was in the middle of (a first mark) when it is turned off. */
    void (*stop)(App& app) = nullptr;
    /** @brief The tool drags a rectangle with the left or right button (the window shows it); its
     * middle-button clicks go to the default tool. */
    bool dragsBox = false;
};

/** @brief The plot tools the subsystems registered, in the order they were added (app.part). */
struct PlotTools {
    std::vector<PlotTool> tools;
};

/** @brief Registers plot tools (at start, from their rooms' set-up). */
void addPlotTools(App& app, std::span<const PlotTool> tools);

/** @brief The tool a release over the plot goes to: the one whose command is on, else the default
 * tool; nullptr when no tool is registered. */
const PlotTool* activePlotTool(const App& app);

/** @brief The tool without a command; nullptr when none is registered. */
const PlotTool* defaultPlotTool(const App& app);

/**
 * @brief Turns the tool of command `id` on or off (its control's `checked`). Turning one on turns every
 * other tool off and lets it forget what it was in the middle of, so one tool holds the plot.
 */
void turnPlotTool(App& app, std::string_view id, bool on);

/**
 * @brief The tool of command `id` clicked: turns it on (as `turnPlotTool`) when it is off, else off,
 * letting it forget what it was in the middle of. Returns whether it is on now.
 */
bool togglePlotTool(App& app, std::string_view id);
