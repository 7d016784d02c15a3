/*
 * Draws measurement overlays in red straight onto the displayed plot picture: a cross at a
 * continuum mark, the straight continuum between the marks, and a fitted Gaussian profile over it.
 * Both curves go through drawCurveBetweenMarks. It maps data points through the frame on display,
 * joins successive samples segment by segment, and restores the previous pen colour afterwards.
 */
#include "measure/line_drawing.h"

#include "platform/colour.h"
#include "plot/curve_segment.h"
#include "plot/frame_mapping.h"

#include <cmath>
#include <functional>

namespace {

constexpr int MarkArm = 4;
// Enough samples that the profile looks smooth at any width the marks can span on the plot.
constexpr int ProfileSamples = 400;

/** Draws `curve` from the lower mark to the upper one with the frame of the picture on display. */
void drawCurveBetweenMarks(App& app, const ContinuumMarks& marks, int samples,
                           const std::function<double(double)>& curve)
{
    // A frame without a span cannot map data to pixels, so nothing is drawn.
    const PlotFrame frame = frameOnDisplay(app);
    if (!hasSpan(frame))
        return;
    Picture& picture = app.controls.Image1.picture;
    const Colour pen = picture.penColour();
    picture.setPenColour(colours::Red);
    const auto mapped = [&](double x) { return mapToPlot(frame, x, curve(x)); };
    PlotPoint previous = mapped(marks.low());
    const Pixel start = pixelOf(previous);
    picture.moveTo(start.x, start.y);
    // Sample i of n lies at low + (high - low) i / n, so i = n lands exactly on the upper mark.
    // With n = 1, a single segment joins the two marks.
    for (int i = 1; i <= samples; ++i) {
        const double x = marks.low() + (marks.high() - marks.low()) * i / samples;
        const PlotPoint point = mapped(x);
        drawCurveSegment(picture, previous, point);
        previous = point;
    }
    picture.setPenColour(pen);
}

} // namespace

void drawContinuumMark(Picture& picture, int x, int y)
{
    const Colour pen = picture.penColour();
    picture.setPenColour(colours::Red);
    picture.moveTo(x - MarkArm, y - MarkArm);
    picture.lineTo(x + MarkArm + 1, y + MarkArm + 1);
    picture.moveTo(x - MarkArm, y + MarkArm);
    picture.lineTo(x + MarkArm + 1, y - MarkArm - 1);
    // The previous pen is restored so later drawing on the picture is not red.
    picture.setPenColour(pen);
}

void drawMarkedContinuum(App& app, const ContinuumMarks& marks)
{
    // The continuum is a straight line, so one segment between the marks draws it exactly.
    drawCurveBetweenMarks(app, marks, 1, [&marks](double x) { return marks.at(x); });
}

void drawFittedProfile(App& app, const ContinuumMarks& marks, const GaussianFit& fit)
{
    drawCurveBetweenMarks(app, marks, ProfileSamples, [&marks, &fit](double x) {
        // This is the fit's Gaussian in data units, added to the straight continuum through the
        // marks.
        const double d = (x - fit.centre) / fit.sigma;
        return marks.at(x) + fit.amplitude * std::exp(-d * d / 2);
    });
}
