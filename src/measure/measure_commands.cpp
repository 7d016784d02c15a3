#include "measure/measure_commands.h"

#include "continuum/picked_point.h"
#include "core/plot_tool.h"
#include "measure/gaussian_fit.h"
#include "measure/line_drawing.h"
#include "measure/line_measurement.h"
#include "measure/lines_log.h"
#include "measure/measure_controls.h"
#include "measure/measure_refusal.h"
#include "measure/measure_session.h"
#include "platform/app_error.h"
#include "plot/frame_mapping.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

/** The spectrum on display (the right table's curve) as plain arrays. */
struct SpectrumOnDisplay {
    std::vector<double> x;
    std::vector<double> y;
};

/** An extended value as a double; beyond the double range it is infinite (and so refused as not finite). */
double toDouble(Extended value)
{
    constexpr Extended largest = std::numeric_limits<double>::max();
    if (value > largest)
        return std::numeric_limits<double>::infinity();
    if (value < -largest)
        return -std::numeric_limits<double>::infinity();
    return static_cast<double>(value);
}

SpectrumOnDisplay spectrumOnDisplay(const AppState& s)
{
    const int count = std::clamp(s.PointCount, 0, MaxPoints);
    SpectrumOnDisplay spectrum;
    for (int i = 0; i < count; ++i) {
        spectrum.x.push_back(toDouble(s.SpectrumX[i]));
        spectrum.y.push_back(toDouble(s.SpectrumY[i]));
    }
    return spectrum;
}

/**
 * Writes the record to lines.csv, then adds it to the panel and shows its result line, and the reason
 * for a missing value. A log that cannot be written records nothing: false.
 */
bool recordMeasurement(App& app, const MeasurementRecord& record)
{
    try {
        appendToLinesLog(app.path(LinesFile), record);
    } catch (const FileError& error) {
        app.ui.showMessage(std::string("The measurement was not recorded: ") + error.what());
        return false;
    }
    app.part<MeasureSession>().records.push_back(record);
    app.controls[Measurements1].visible = true;
    app.ui.reportResult(measureOutputLine(record));
    if (!record.note.empty())
        app.ui.showMessage(record.note);
    return true;
}

void measureBetweenMarks(App& app, const ContinuumMarks& marks)
{
    const SpectrumOnDisplay spectrum = spectrumOnDisplay(app.state);
    const LineMeasurement measurement = measureLine(spectrum.x, spectrum.y, marks);
    app.part<MeasureSession>().marks = marks;
    if (recordMeasurement(app, directRecord(marks, measurement)))
        drawMarkedContinuum(app, marks);
}

} // namespace

void MeasureLine1Click(App& app)
{
    turnPlotTool(app, MeasureLine1.name, !app.controls[MeasureLine1].checked);
    app.part<MeasureSession>().firstMark.reset();
}

void MeasureMark(App& app, int x, int y)
{
    // A mark is the value the picture on display shows at the click, whatever the axis settings are
    // now. Without a rendering whose axes have a span, no pixel stands for a value.
    const PlotFrame frame = frameOnDisplay(app);
    if (!mapsPixels(frame)) {
        app.ui.showMessage("Draw the plot before marking a line.");
        return;
    }
    const PickedPoint picked = pickedPoint(frame, x, y);
    drawContinuumMark(app.controls.Image1.picture, x, y);
    MeasureSession& session = app.part<MeasureSession>();
    if (!session.firstMark) {
        session.firstMark = MarkPoint{toDouble(picked.x), toDouble(picked.y)};
        return;
    }
    const ContinuumMarks marks{session.firstMark->x, session.firstMark->y, toDouble(picked.x),
                               toDouble(picked.y)};
    session.firstMark.reset();
    app.controls[MeasureLine1].checked = false;
    try {
        measureBetweenMarks(app, marks);
    } catch (const MeasureRefusal& refusal) {
        app.ui.showMessage(refusal.what());
    }
}

void FitGaussian1Click(App& app)
{
    if (!app.part<MeasureSession>().marks) {
        app.ui.showMessage("Mark the line first: \"Measure line\" (key E), then click the continuum left and "
                           "right of the line.");
        return;
    }
    const ContinuumMarks marks = *app.part<MeasureSession>().marks;
    const SpectrumOnDisplay spectrum = spectrumOnDisplay(app.state);
    try {
        const LineMeasurement start = measureLine(spectrum.x, spectrum.y, marks);
        const GaussianFit fit = fitGaussian(spectrum.x, spectrum.y, marks, start);
        if (recordMeasurement(app, gaussianRecord(marks, fit)))
            drawFittedProfile(app, marks, fit);
    } catch (const MeasureRefusal& refusal) {
        app.ui.showMessage(refusal.what());
    }
}
