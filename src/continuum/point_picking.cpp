#include "continuum/point_picking.h"

#include "continuum/checked_arithmetic.h"
#include "platform/colour.h"
#include "platform/number_conversions.h"
#include "plot/pixel_mapping.h"

#include <cstdint>

namespace {

constexpr int CrossArm = 10;

void drawCross(Picture& picture, int x, int y)
{
    picture.setPenColour(colours::Blue);
    picture.moveTo(x, y - CrossArm);
    picture.lineTo(x, y + CrossArm);
    picture.moveTo(x - CrossArm, y);
    picture.lineTo(x + CrossArm, y);
}

} // namespace

void MouseD(App& app, int x, int y)
{
    AppState& s = app.state;
    if (s.PickCount >= MaxPicks) {
        app.ui.showMessage("NO MORE POINTS.");
        return;
    }
    drawCross(app.controls.Image1.picture, x, y);

    // The inverse of the plot's mapping, with its floating-point faults reported.
    const Extended xValue =
        checkedResult(columnToValue(x, s.XStart, s.XAxisEnd, s.XAxisEndPixel, checkedQuotient));
    const Extended yValue =
        checkedResult(rowToValue(y, s.YStart, s.YAxisEnd, s.YAxisEndPixel, checkedQuotient));

    const Extended pickedX = checkedResult(roundToSingle(xValue));
    const Extended pickedY = checkedResult(roundToSingle(yValue));
    app.controls.Label9.text = "X=" + FloatToStr(pickedX, app.DecimalSeparator);
    app.controls.Label10.text = "Y=" + FloatToStr(pickedY, app.DecimalSeparator);

    s.LastPickY = pickedY;
    s.PickX[s.PickCount] = pickedX;
    s.PickY[s.PickCount] = pickedY;
    ++s.PickCount;
    app.controls.Label13.text = "k fit=" + IntToStr(s.PickCount);
}
