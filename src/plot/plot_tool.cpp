/*
 * Keeps the registered tools in the App's PlotTools part and picks among them by the checked flag
 * of each tool's control. Those flags are the only state, since no separate active-tool field
 * exists. Turning a tool on clears the other tools' flags and calls their stop hooks.
 */
#include "plot/plot_tool.h"

void addPlotTools(App& app, std::span<const PlotTool> tools)
{
    std::vector<PlotTool>& registered = app.part<PlotTools>().tools;
    registered.insert(registered.end(), tools.begin(), tools.end());
}

const PlotTool* defaultPlotTool(const App& app)
{
    for (const PlotTool& tool : app.part<PlotTools>().tools)
        if (tool.id.empty())
            return &tool;
    return nullptr;
}

const PlotTool* activePlotTool(const App& app)
{
    for (const PlotTool& tool : app.part<PlotTools>().tools) {
        // The default tool has no control, so it is never picked here; among checked tools, the
        // first one registered wins.
        const Control* control = tool.id.empty() ? nullptr : app.controls.find(tool.id);
        if (control != nullptr && control->checked)
            return &tool;
    }
    return defaultPlotTool(app);
}

void turnPlotTool(App& app, std::string_view id, bool on)
{
    if (on)
        for (const PlotTool& tool : app.part<PlotTools>().tools) {
            // Skips the tool being turned on, so it is not stopped; only tools that were checked
            // get their stop called.
            Control* other = tool.id.empty() || tool.id == id ? nullptr : app.controls.find(tool.id);
            if (other == nullptr || !other->checked)
                continue;
            other->checked = false;
            if (tool.stop != nullptr)
                tool.stop(app);
        }
    if (Control* control = app.controls.find(id))
        control->checked = on;
}

bool togglePlotTool(App& app, std::string_view id)
{
    const Control* control = app.controls.find(id);
    // A missing control counts as off, so the click turns the tool on.
    const bool on = control == nullptr || !control->checked;
    turnPlotTool(app, id, on);
    // turnPlotTool calls no stop when turning off, so this loop stops the tool itself.
    if (!on)
        for (const PlotTool& tool : app.part<PlotTools>().tools)
            if (tool.id == id && tool.stop != nullptr)
                tool.stop(app);
    return on;
}
