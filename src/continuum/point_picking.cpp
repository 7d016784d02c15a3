/*
 * Records continuum points picked by mouse or by value. Each pick first checks that there is room
 * below MaxPicks and draws a blue cross where it can. It then stores the point in the state's pick
 * arrays, keeps its Y as the latest level and updates the labels. A mouse pick converts the pixel
 * through the current axes, and explains an axis-less plot when that conversion fails.
 */
#include "continuum/point_picking.h"

#include "continuum/picked_point.h"
#include "platform/app_error.h"
#include "platform/colour.h"
#include "platform/number_conversions.h"
#include "plot/frame_mapping.h"

namespace {

// Half the length of each arm of the pick cross, in pixels.
constexpr int CrossArm = 10;

void drawCross(Picture& picture, int x, int y)
{
    picture.setPenColour(colours::Blue);
    picture.moveTo(x, y - CrossArm);
    picture.lineTo(x, y + CrossArm);
    picture.moveTo(x - CrossArm, y);
    picture.lineTo(x + CrossArm, y);
}

// With no points the plot's axes span nothing, and the division by zero alone would not say why.
PickedPoint pickedPointExplained(const App& app, int x, int y)
{
    try {
        return pickedPoint(app.state, x, y);
    } catch (MathError& error) {
        const AppState& s = app.state;
        // The hint is added only when there are no points and the frame cannot map pixels; in both
        // cases the same error is rethrown.
        if (s.PointCount == 0 && !mapsPixels(frameOfState(s)))
            error.setHint("There are no points on the plot, so its axes span nothing and a pixel has no X or "
                          "Y. Read a table of points with \"" +
                          app.controls.Button1.text + "\" and draw it with \"" + app.controls.Button11.text +
                          "\" before picking.");
        throw;
    }
}

} // namespace

void MouseD(App& app, int x, int y)
{
    if (!roomForAnotherPick(app))
        return;
    drawCross(app.controls.Image1.picture, x, y);
    const auto [pickedX, pickedY] = pickedPointExplained(app, x, y);
    keepPickedPoint(app, pickedX, pickedY);
}

void pickAtValue(App& app, Extended x, Extended y)
{
    if (!roomForAnotherPick(app))
        return;
    const PlotFrame frame = frameOnDisplay(app);
    // A frame without span cannot place the values, so the point is kept without a cross.
    if (hasSpan(frame)) {
        const Pixel at = pixelOf(mapToPlot(frame, x, y));
        drawCross(app.controls.Image1.picture, at.x, at.y);
    }
    keepPickedPoint(app, x, y);
}

bool roomForAnotherPick(App& app)
{
    if (app.state.PickCount < MaxPicks)
        return true;
    app.ui.showMessage("NO MORE POINTS.");
    return false;
}

void keepPickedPoint(App& app, Extended pickedX, Extended pickedY)
{
    AppState& s = app.state;
    app.controls.Label9.text = "X=" + FloatToStr(pickedX, app.DecimalSeparator);
    app.controls.Label10.text = "Y=" + FloatToStr(pickedY, app.DecimalSeparator);

    s.LastPickY = pickedY;
    // Both callers ask roomForAnotherPick first, so PickCount indexes the next free slot.
    s.PickX[s.PickCount] = pickedX;
    s.PickY[s.PickCount] = pickedY;
    ++s.PickCount;
    app.controls.Label13.text = "k fit=" + IntToStr(s.PickCount);
}

std::string pickedPointsText(int count)
{
    return IntToStr(count) + (count == 1 ? " continuum point" : " continuum points");
}
