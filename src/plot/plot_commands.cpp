#include "plot/plot_commands.h"

#include "platform/bitmap_file.h"
#include "plot/draw_plot.h"
#include "plot/plot_controls.h"
#include "table/axis_ranging.h"

void Button11Click(App& app)
{
    // With "AUTO CALIBRATE" the table is read and ranged again first; a table too long to read
    // ends the command.
    if (app.controls.CheckBox12.checked && !preplotAndOfferStore(app))
        return;
    DrawPlot(app);
}

void FileSave1Execute(App& app)
{
    const auto chosen = app.ui.saveDialog({"GRAPHIC - BMP", "*.BMP"});
    if (!chosen)
        return;
    // Always a bitmap, whatever extension the name has.
    writeBitmapFile(app.path(*chosen), app.controls.Image1.picture.raster(), SaveKind::User);
}

namespace {

/** Turns a check of the Plot menu over and draws the plot again with it. */
void turnOverAndRedraw(App& app, const ControlDeclaration& check)
{
    Control& control = app.controls[check];
    control.checked = !control.checked;
    // Only a plot the program drew is drawn again: a picture loaded or blank stays as it is.
    if (app.controls.Image1.picture.frame())
        DrawPlot(app);
}

} // namespace

void ShowErrors1Click(App& app)
{
    turnOverAndRedraw(app, ShowErrors1);
}

void ClipToAxes1Click(App& app)
{
    turnOverAndRedraw(app, ClipToAxes1);
}

void FitNewSpectra1Click(App& app)
{
    Control& check = app.controls[FitNewSpectra1];
    check.checked = !check.checked;
}
