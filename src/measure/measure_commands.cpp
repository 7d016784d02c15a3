#include "measure/measure_commands.h"

#include "continuum/picked_point.h"
#include "measure/gaussian_fit.h"
#include "measure/line_drawing.h"
#include "measure/line_measurement.h"
#include "measure/lines_log.h"
#include "measure/measure_controls.h"
#include "measure/measure_refusal.h"
#include "measure/measure_session.h"
#include "measure/measurement_record.h"
#include "measure/region_statistics.h"
#include "platform/app_error.h"
#include "platform/number_conversions.h"
#include "plot/frame_mapping.h"
#include "plot/plot_tool.h"
#include "plot/status_bar.h"
#include "spectrum/result_sigma.h"
#include "spectrum/spectrum_model.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

/** The spectrum on display (the right table's curve) as plain arrays, with σ when the table has it. */
struct SpectrumOnDisplay {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> sigma;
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

SpectrumOnDisplay spectrumOnDisplay(App& app)
{
    const AppState& s = app.state;
    const int count = std::clamp(s.PointCount, 0, MaxPoints);
    SpectrumOnDisplay spectrum;
    for (int i = 0; i < count; ++i) {
        spectrum.x.push_back(toDouble(s.SpectrumX[i]));
        spectrum.y.push_back(toDouble(s.SpectrumY[i]));
    }
    // σ only while it is the one read with these points.
    for (const Extended value : spectrumSigmaOf(app))
        spectrum.sigma.push_back(toDouble(value));
    return spectrum;
}

/** The value a click at pixel (x, y) stands for on the picture on display; nothing (and the message
 * `beforeDrawing`) without a rendering whose axes have a span. */
std::optional<PickedPoint> valueAtClick(App& app, int x, int y, const char* beforeDrawing)
{
    const PlotFrame frame = frameOnDisplay(app);
    if (!mapsPixels(frame)) {
        app.ui.showMessage(beforeDrawing);
        return std::nullopt;
    }
    return pickedPoint(frame, x, y);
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
    const SpectrumOnDisplay spectrum = spectrumOnDisplay(app);
    const LineMeasurement measurement = measureLine(spectrum.x, spectrum.y, marks, spectrum.sigma);
    app.part<MeasureSession>().marks = marks;
    if (recordMeasurement(app, directRecord(marks, measurement)))
        drawMarkedContinuum(app, marks);
}

/** A Gaussian wider than its marks reaches past the continuum they set: its fit is kept, with a word. */
void warnOfWideGaussian(App& app, const ContinuumMarks& marks, const GaussianFit& fit)
{
    if (!(fit.fwhm > marks.high() - marks.low()))
        return;
    showWarning(app, "the Gaussian's FWHM=" + resultNumber(fit.fwhm) + " is wider than its marks from X=" +
                         resultNumber(marks.low()) + " to X=" + resultNumber(marks.high()) +
                         ": its wings reach past the continuum they set");
}

} // namespace

void MeasureLine1Click(App& app)
{
    togglePlotTool(app, MeasureLine1.name);
}

void MeasureMark(App& app, int x, int y)
{
    // A mark is the value the picture on display shows at the click, whatever the axis settings are
    // now. Without a rendering whose axes have a span, no pixel stands for a value.
    const auto clicked = valueAtClick(app, x, y, "Draw the plot before marking a line.");
    if (!clicked)
        return;
    const PickedPoint& picked = *clicked;
    drawContinuumMark(app.controls.Image1.picture, x, y);
    MeasureSession& session = app.part<MeasureSession>();
    if (!session.firstMark) {
        session.firstMark = MarkPoint{toDouble(picked.x), toDouble(picked.y)};
        return;
    }
    MeasureMarkedLine(app, ContinuumMarks{session.firstMark->x, session.firstMark->y, toDouble(picked.x),
                                          toDouble(picked.y)});
}

void MeasureMarkedLine(App& app, const ContinuumMarks& marks)
{
    app.part<MeasureSession>().firstMark.reset();
    turnPlotTool(app, MeasureLine1.name, false);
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
    const SpectrumOnDisplay spectrum = spectrumOnDisplay(app);
    try {
        const LineMeasurement start = measureLine(spectrum.x, spectrum.y, marks);
        const GaussianFit fit = fitGaussian(spectrum.x, spectrum.y, marks, start, spectrum.sigma);
        if (recordMeasurement(app, gaussianRecord(marks, fit))) {
            drawFittedProfile(app, marks, fit);
            warnOfWideGaussian(app, marks, fit);
        }
    } catch (const MeasureRefusal& refusal) {
        app.ui.showMessage(refusal.what());
    }
}

namespace {

std::string statisticsLine(const RegionStatistics& s)
{
    return "statistics: x1=" + resultNumber(s.x1) + " x2=" + resultNumber(s.x2) +
           " n=" + std::to_string(s.count) + " mean=" + resultNumber(s.mean) + " rms=" + resultNumber(s.rms) +
           " snr=" + (s.snr ? resultNumber(*s.snr) : std::string("undefined"));
}

/** A number for the status bar: 6 significant digits are what a glance needs; the result line has all. */
std::string glanceNumber(double value)
{
    return resultNumber(static_cast<double>(roundToSignificantDigits(value, 6)));
}

std::string statisticsStatus(const RegionStatistics& s)
{
    return "X " + glanceNumber(s.x1) + " to " + glanceNumber(s.x2) + ": " + std::to_string(s.count) +
           (s.count == 1 ? " point" : " points") + ", mean " + glanceNumber(s.mean) + ", rms " +
           glanceNumber(s.rms) + (s.snrFromSigma ? ", median S/N " : ", S/N ") +
           (s.snr ? glanceNumber(*s.snr) : std::string("undefined"));
}

} // namespace

void Statistics1Click(App& app)
{
    if (togglePlotTool(app, Statistics1.name))
        showStatus(app, "Statistics: click both ends of the region");
}

void StatisticsMark(App& app, int x, int y)
{
    const auto clicked = valueAtClick(app, x, y, "Draw the plot before marking a region.");
    if (!clicked)
        return;
    StatisticsSession& session = app.part<StatisticsSession>();
    if (!session.firstX) {
        session.firstX = toDouble(clicked->x);
        drawContinuumMark(app.controls.Image1.picture, x, y);
        return;
    }
    const double first = *session.firstX;
    drawContinuumMark(app.controls.Image1.picture, x, y);
    StatisticsBetween(app, first, toDouble(clicked->x));
}

void StatisticsBetween(App& app, double x1, double x2)
{
    app.part<StatisticsSession>().firstX.reset();
    turnPlotTool(app, Statistics1.name, false);
    const SpectrumOnDisplay spectrum = spectrumOnDisplay(app);
    try {
        const RegionStatistics statistics = regionStatistics(spectrum.x, spectrum.y, x1, x2, spectrum.sigma);
        app.ui.reportResult(statisticsLine(statistics));
        showStatus(app, statisticsStatus(statistics));
    } catch (const MeasureRefusal& refusal) {
        app.ui.showMessage(refusal.what());
    }
}
