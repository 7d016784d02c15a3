#include "plot/axis_settings.h"

#include "core/plot_axis.h"
#include "platform/app_error.h"
#include "platform/number_conversions.h"
#include "table/table_format.h"

#include <cstdint>
#include <string>

namespace {

/** The edit text prepared for conversion: ',' becomes the separator and '.' is read as ','. */
const std::string& numberText(App& app, const Control& edit)
{
    app.state.XText = edit.text;
    readyCommaNumber(app, app.state.XText);
    return app.state.XText;
}

void showAxisEnd(App& app, const PlotAxis& axis)
{
    axis.endText.text =
        FloatToStr(static_cast<Extended>(axis.steps) * axis.step + axis.start, app.DecimalSeparator);
}

/** Start value or step value of an axis: stored, written back in normal form, end value shown. */
void setAxisValue(App& app, Control& edit, Extended& field, const PlotAxis& axis)
{
    const std::string& text = numberText(app, edit);
    const Extended value = StrToFloat(text, app.DecimalSeparator);
    field = value;
    edit.text = FloatToStr(value, app.DecimalSeparator);
    showAxisEnd(app, axis);
}

/** Number of steps of an axis: stored with its pixels per step; 0 steps has none and is refused. */
void setStepCount(App& app, const PlotAxis& axis)
{
    Control& edit = axis.stepsEdit;
    const std::int32_t steps = StrToInt(numberText(app, edit));
    if (steps == 0)
        throw ConversionError("The number of steps must not be 0");
    axis.steps = steps;
    edit.text = IntToStr(steps);
    showAxisEnd(app, axis);
    axis.pixelsPerStep = axis.length / steps;
    axis.pixelsLabel.text = IntToStr(axis.pixelsPerStep);
}

} // namespace

void Button3Click(App& app)
{
    const PlotAxis axis = xAxis(app);
    setAxisValue(app, axis.startEdit, axis.start, axis);
}

void Button2Click(App& app)
{
    const PlotAxis axis = xAxis(app);
    setAxisValue(app, axis.stepEdit, axis.step, axis);
}

void Button4Click(App& app)
{
    setStepCount(app, xAxis(app));
}

void Button6Click(App& app)
{
    const PlotAxis axis = yAxis(app);
    setAxisValue(app, axis.startEdit, axis.start, axis);
}

void Button9Click(App& app)
{
    const PlotAxis axis = yAxis(app);
    setAxisValue(app, axis.stepEdit, axis.step, axis);
}

void Button7Click(App& app)
{
    setStepCount(app, yAxis(app));
}

void Button14Click(App& app)
{
    app.controls.Image1.picture.textOut(250, 520, app.controls.Edit4.text);
}

void Button13Click(App& app)
{
    app.controls.Image1.picture.textOut(250, 20, app.controls.Edit8.text);
}
