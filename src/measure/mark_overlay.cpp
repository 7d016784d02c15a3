/*
 * Draws the line marks kept in the MeasureSession onto a plot overlay: for the stored pair, a red
 * line between them with a cross at each; for a pending first mark, a cross of its own.
 */
#include "measure/mark_overlay.h"

#include "measure/measure_session.h"
#include "platform/colour.h"

namespace {

// As a click draws a mark on the picture.
constexpr int MarkArm = 4;

void addMark(Drawing& into, const PlotFrame& frame, double x, double y)
{
    // A mark outside the axes gets no cross, because pixelInsideAxes yields nothing for it.
    if (const auto pixel = pixelInsideAxes(frame, x, y))
        addDiagonalCross(into, *pixel, MarkArm, colours::Red);
}

} // namespace

void drawLineMarks(const App& app, const PlotFrame& frame, Drawing& into)
{
    const MeasureSession& session = app.part<MeasureSession>();
    if (session.marks) {
        const ContinuumMarks& marks = *session.marks;
        addClippedLine(into, frame, marks.x1, marks.y1, marks.x2, marks.y2, colours::Red);
        addMark(into, frame, marks.x1, marks.y1);
        addMark(into, frame, marks.x2, marks.y2);
    }
    if (session.firstMark)
        addMark(into, frame, session.firstMark->x, session.firstMark->y);
}
