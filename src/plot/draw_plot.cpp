#include "plot/draw_plot.h"

#include "core/plot_axis.h"
#include "core/working_files.h"
#include "platform/bitmap_file.h"
#include "platform/default_font.h"
#include "platform/number_conversions.h"
#include "plot/calibration_record.h"
#include "plot/curve_segment.h"
#include "plot/error_band.h"
#include "plot/frame_mapping.h"
#include "plot/plot_controls.h"
#include "plot/tick_steps.h"
#include "spectrum/result_sigma.h"
#include "spectrum/spectrum_model.h"
#include "spectrum/spectrum_title.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// The frame reaches as far as the ticks of the X axis can.
constexpr int XAxisRightColumn = OriginColumn + XAxisLength;
constexpr int YAxisTopRow = 10;
constexpr int TickLength = 10;
constexpr int XLabelRow = 500;
constexpr int YLabelColumn = 2;
constexpr int TopTitleRow = 10;
constexpr int BottomTitleRow = 520;

std::int32_t toInt32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void drawLine(Picture& picture, int x0, int y0, int x1, int y1)
{
    picture.moveTo(x0, y0);
    picture.lineTo(x1, y1);
}

/** The axis lines, closed to a frame along the top and the right on request. */
void drawAxisLines(Picture& picture, bool closedFrame)
{
    drawLine(picture, OriginColumn, OriginRow, XAxisRightColumn, OriginRow);
    drawLine(picture, OriginColumn, OriginRow, OriginColumn, YAxisTopRow);
    if (closedFrame) {
        drawLine(picture, OriginColumn, YAxisTopRow, XAxisRightColumn, YAxisTopRow);
        drawLine(picture, XAxisRightColumn, OriginRow, XAxisRightColumn, YAxisTopRow);
    }
}

/** The X ticks and labels; leaves the column and value of the last tick in `axis`. */
void drawXTicks(Picture& picture, FrameAxis& axis, char separator)
{
    // A tick line or label touches the picture only from these columns; the others change nothing.
    const std::int64_t low = 10 - default_font::CellWidth * std::int64_t{MaxLabelLength} + 1;
    const std::int64_t high = std::int64_t{picture.raster().width()} + 9;
    for (const std::int64_t i : ticksToDraw(OriginColumn, axis.pixelsPerStep, axis.steps, low, high,
                                            axis.step, axis.start, separator)) {
        const std::int32_t x = toInt32(OriginColumn + i * axis.pixelsPerStep);
        axis.endPixel = x;
        drawLine(picture, x, OriginRow, x, OriginRow + TickLength);
        axis.end = tickValue(i, axis.step, axis.start);
        picture.textOut(toInt32(std::int64_t{x} - 10), XLabelRow, FloatToStr(axis.end, separator));
    }
}

/** The Y ticks and labels; leaves the row and value of the last tick in `axis`. */
void drawYTicks(Picture& picture, FrameAxis& axis, char separator)
{
    // A tick line or label touches the picture only from these rows; the others change nothing.
    const std::int64_t low = 1 - std::int64_t{default_font::CellHeight};
    const std::int64_t high = std::int64_t{picture.raster().height()} - 1;
    for (const std::int64_t i : ticksToDraw(OriginRow, -std::int64_t{axis.pixelsPerStep}, axis.steps, low,
                                            high, axis.step, axis.start, separator)) {
        const std::int32_t y = toInt32(OriginRow - i * axis.pixelsPerStep);
        axis.endPixel = y;
        axis.end = tickValue(i, axis.step, axis.start);
        drawLine(picture, OriginColumn, y, OriginColumn + TickLength, y);
        picture.textOut(YLabelColumn, y, FloatToStr(axis.end, separator));
    }
}

/** A point of a dotted curve: one black pixel, or a five-pixel plus mark with "Points". */
void drawDot(Picture& picture, Pixel p, bool plusMark)
{
    const auto dot = [&](std::int64_t dx, std::int64_t dy) {
        picture.setPixel(toInt32(p.x + dx), toInt32(p.y + dy), colours::Black);
    };
    if (!plusMark) {
        dot(0, 0);
        return;
    }
    dot(-1, 0);
    dot(0, 0);
    dot(1, 0);
    dot(0, -1);
    dot(0, 1);
}

/** How one curve is drawn; with a box, only what lies inside it. */
struct CurveStyle {
    bool dots;
    bool plusMarks;
    Colour lineColour;
    std::optional<PlotBox> box = std::nullopt;
};

bool insideBox(PlotPoint p, const PlotBox& box)
{
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

/** One step of a clipped curve: only the part inside the box is drawn. A step from a point inside
 * the box goes on from where the pen stands: the step before ended there. */
Pixel drawClippedSegment(Picture& picture, PlotPoint from, PlotPoint to, const PlotBox& box)
{
    if (const auto inside = clipToBox(from, to, box)) {
        if (inside->first.x != from.x || inside->first.y != from.y) {
            const Pixel start = pixelOf(inside->first);
            picture.moveTo(start.x, start.y);
        }
        const Pixel end = pixelOf(inside->second);
        picture.lineTo(end.x, end.y);
    }
    return pixelOf(to);
}

/**
 * One curve: points joined in array order with the pen colour `lineColour`, or dots when `dots` is
 * set. The pen colour is set at every point, as the result curve needs it. The pixel of each point
 * is kept as the last point drawn.
 */
void drawCurve(Picture& picture, const PlotFrame& frame, std::span<const Extended> xs,
               std::span<const Extended> ys, CurveStyle style, std::optional<Pixel>& lastPoint)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    PlotPoint previous{};
    for (std::size_t i = 0; i < count; ++i) {
        const PlotPoint point = mapToPlot(frame, xs[i], ys[i]);
        Pixel pixel{};
        if (style.dots) {
            pixel = pixelOf(point);
            if (!style.box || insideBox(point, *style.box))
                drawDot(picture, pixel, style.plusMarks);
        } else {
            picture.setPenColour(style.lineColour);
            if (i == 0) {
                pixel = pixelOf(point);
                picture.moveTo(pixel.x, pixel.y);
            } else if (style.box) {
                pixel = drawClippedSegment(picture, previous, point, *style.box);
            } else {
                pixel = drawCurveSegment(picture, previous, point);
            }
            previous = point;
        }
        lastPoint = pixel;
    }
}

/** A title with its top-left corner at (centre - 2 n, row), n being its number of characters. */
void drawTitle(Picture& picture, std::int32_t centre, int row, std::string_view text)
{
    const std::int64_t column = std::int64_t{centre} - 2 * static_cast<std::int64_t>(text.size());
    picture.textOut(toInt32(column), row, text);
}

/** The first `count` values of `values`, none for a negative count. */
std::span<const Extended> curvePoints(const SpectrumArray& values, std::int32_t count)
{
    return {values.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, MaxPoints))};
}

// The bottom title box's own text, which stands until the user types a title.
constexpr std::string_view UntypedBottomTitle = "TOP";

/** The top title a spectrum brings: its object, with the flux unit in brackets when the file has one. */
std::string modelTopTitle(const SpectrumModel& model)
{
    const std::string& object = model.observation.object;
    if (model.fluxUnit.empty())
        return object;
    return object + (object.empty() ? "" : "  ") + "[" + model.fluxUnit + "]";
}

/** The X title a spectrum brings: "Wavelength (air) [Angstrom]", or nothing without a unit. */
std::string modelBottomTitle(const SpectrumModel& model)
{
    if (!model.axisTitle.empty())
        return model.axisTitle;
    if (model.spectralUnit.empty())
        return {};
    const char* medium = model.medium == WavelengthMedium::Air      ? " (air)"
                         : model.medium == WavelengthMedium::Vacuum ? " (vacuum)"
                                                                    : "";
    return std::string("Wavelength") + medium + " [" + model.spectralUnit + "]";
}

} // namespace

PlotInputs plotInputs(const App& app)
{
    const AppState& s = app.state;
    const Controls& c = app.controls;
    PlotInputs inputs;
    inputs.axes = frameOfState(s);
    inputs.spectrumX = curvePoints(s.SpectrumX, s.PointCount);
    inputs.spectrumY = curvePoints(s.SpectrumY, s.PointCount);
    inputs.resultX = curvePoints(s.ResultX, resultCountOf(app));
    inputs.resultY = curvePoints(s.ResultY, resultCountOf(app));
    inputs.secondX = curvePoints(s.SecondX, s.SecondCount);
    inputs.secondY = curvePoints(s.SecondY, s.SecondCount);
    // A context without the plot room has no "Show errors" and draws no band.
    if (const Control* showErrors = c.find(ShowErrors1.name); showErrors && showErrors->checked)
        inputs.spectrumSigma = spectrumSigmaOf(app);
    inputs.closedFrame = c.CheckBox9.checked;
    inputs.spectrumDots = c.CheckBox1.checked;
    inputs.plusMarks = c.CheckBox8.checked;
    inputs.resultCurve = c.CheckBox10.checked;
    inputs.secondCurve = c.CheckBox3.checked;
    inputs.secondDots = c.CheckBox2.checked;
    inputs.secondRed = c.CheckBox6.checked;
    inputs.titles = c.CheckBox7.checked;
    if (const Control* clip = c.find(ClipToAxes1.name); clip && clip->checked)
        inputs.clipToAxes = true;
    const SpectrumModel& model = app.part<SpectrumModel>();
    inputs.topTitle = titleOf(c.Edit8.text, UntypedTopTitle, modelTopTitle(model));
    inputs.bottomTitle = titleOf(c.Edit4.text, UntypedBottomTitle, modelBottomTitle(model));
    inputs.separator = app.DecimalSeparator;
    return inputs;
}

RenderedPlot renderPlot(const PlotInputs& inputs, Raster background, Picture canvas)
{
    RenderedPlot plot{std::move(canvas), inputs.axes, std::nullopt};
    Picture& picture = plot.picture;
    picture.setPenColour(colours::Black);
    picture.setBrushColour(colours::White);
    picture.setBrushSolid(true);
    picture.assign(std::move(background));

    drawAxisLines(picture, inputs.closedFrame);

    drawXTicks(picture, plot.frame.x, inputs.separator);
    drawYTicks(picture, plot.frame.y, inputs.separator);
    // The title centre is half the column of the last X tick; with no X tick drawn (a negative step
    // count) it is half the column left from the rendering before.
    const std::int32_t titleCentre = plot.frame.x.endPixel / 2;

    // An axis without span maps nothing: the curves are left out and the rest is drawn.
    if (hasSpan(plot.frame)) {
        const PlotFrame& frame = plot.frame;
        const std::optional<PlotBox> box =
            inputs.clipToAxes ? std::optional<PlotBox>(axesBox(frame)) : std::nullopt;
        if (!inputs.spectrumSigma.empty()) {
            // The band needs the frame the ticks make, so it comes after them; the axis lines it may
            // cross are drawn again over it.
            const std::vector<BandColumn> band =
                errorBandColumns(frame, inputs.spectrumX, inputs.spectrumY, inputs.spectrumSigma,
                                 picture.raster().width(), picture.raster().height());
            drawErrorBand(picture, band);
            picture.setPenColour(colours::Black);
            drawAxisLines(picture, inputs.closedFrame);
        }
        if (inputs.resultCurve)
            drawCurve(picture, frame, inputs.resultX, inputs.resultY,
                      {false, inputs.plusMarks, colours::Green, box}, plot.lastPoint);
        picture.setPenColour(colours::Black);
        drawCurve(picture, frame, inputs.spectrumX, inputs.spectrumY,
                  {inputs.spectrumDots, inputs.plusMarks, colours::Black, box}, plot.lastPoint);
        if (inputs.secondCurve)
            drawCurve(
                picture, frame, inputs.secondX, inputs.secondY,
                {inputs.secondDots, inputs.plusMarks, inputs.secondRed ? colours::Red : colours::Black, box},
                plot.lastPoint);
    }
    picture.setPenColour(colours::Black);

    if (inputs.titles) {
        drawTitle(picture, titleCentre, TopTitleRow, inputs.topTitle);
        drawTitle(picture, titleCentre, BottomTitleRow, inputs.bottomTitle);
    }
    return plot;
}

void DrawPlot(App& app)
{
    // Read first: a missing or broken background leaves the picture and the state as they were.
    Raster background = readBitmapFile(app.path(BackgroundBitmap));
    const PlotInputs inputs = plotInputs(app);
    Picture& picture = app.controls.Image1.picture;
    RenderedPlot plot = renderPlot(inputs, std::move(background), std::move(picture));

    AppState& s = app.state;
    s.XAxisEndPixel = plot.frame.x.endPixel;
    s.XAxisEnd = plot.frame.x.end;
    s.YAxisEndPixel = plot.frame.y.endPixel;
    s.YAxisEnd = plot.frame.y.end;
    if (plot.lastPoint) {
        s.PointPixelX = plot.lastPoint->x;
        s.PointPixelY = plot.lastPoint->y;
    }
    picture = std::move(plot.picture);
    picture.setFrame(plot.frame);

    if (s.CalibratorMode != 0)
        WriteCalibrationRecord(app);
}
