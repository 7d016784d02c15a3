/*
 * Writes status text into the StatusBar1 control when there is one; warnings also go out as a
 * result line.
 */
#include "plot/status_bar.h"

#include "plot/plot_controls.h"

#include <utility>

void showStatus(App& app, std::string text)
{
    if (Control* status = app.controls.find(StatusBar1.name))
        status->text = std::move(text);
}

void showWarning(App& app, const std::string& text)
{
    app.ui.reportResult("warning: " + text);
    showStatus(app, "Warning: " + text);
}
