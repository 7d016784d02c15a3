#include "plot/axis_settings.h"

#include "core/plot_axis.h"
#include "platform/app_error.h"
#include "platform/number_conversions.h"
#include "table/error_hints.h"
#include "table/table_format.h"

#include <cstdint>
#include <string>

namespace {

/** The edit text prepared for conversion: ',' becomes the separator and '.' is read as ','. */
std::string numberText(App& app, const Control& edit)
{
    app.state.XText = edit.text;
    readyCommaNumber(app, app.state.XText);
    return app.state.XText.str();
}

/** Where an axis edit sits, as a hint names it: its caption and its group ("\"X step\" of AXIS X"). */
std::string placeOf(const App& app, const Control& edit)
{
    const Controls& c = app.controls;
    const struct {
        const Control& edit;
        const Control& caption;
        const Control& group;
    } places[] = {{c.Edit2, c.Label1, c.GroupBox1}, {c.Edit5, c.Label2, c.GroupBox1},
                  {c.Edit3, c.Label3, c.GroupBox1}, {c.Edit6, c.Label5, c.GroupBox2},
                  {c.Edit9, c.Label6, c.GroupBox2}, {c.Edit7, c.Label7, c.GroupBox2}};
    for (const auto& place : places)
        if (&place.edit == &edit)
            return "\"" + place.caption.text + "\" of " + place.group.text;
    return "the box";
}

void showAxisEnd(App& app, const PlotAxis& axis)
{
    axis.endText.text =
        FloatToStr(static_cast<Extended>(axis.steps) * axis.step + axis.start, app.DecimalSeparator);
}

/** Start value or step value of an axis: stored, written back in normal form, end value shown. */
void setAxisValue(App& app, Control& edit, Extended& field, const PlotAxis& axis)
{
    const std::string hint = typedTextHint(edit.text, placeOf(app, edit));
    const std::string text = numberText(app, edit);
    const Extended value = withHint([&] { return StrToFloat(text, app.DecimalSeparator); }, hint);
    field = value;
    edit.text = FloatToStr(value, app.DecimalSeparator);
    showAxisEnd(app, axis);
}

/** Number of steps of an axis: stored with its pixels per step; 0 steps has none and is refused. */
void setStepCount(App& app, const PlotAxis& axis)
{
    Control& edit = axis.stepsEdit;
    const std::int32_t steps = withHint([&] { return StrToInt(numberText(app, edit)); },
                                        typedTextHint(edit.text, placeOf(app, edit)));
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
