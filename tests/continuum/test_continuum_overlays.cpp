// The overlay layers of the continuum: the picked points where their values are on the axes drawn, and the
// last Continuum-panel fit only over the spectrum it was fitted to.
#include "continuum/continuum_overlays.h"
#include "continuum/continuum_room.h"
#include "plot/plot_room.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using OverlayTestApp = FurnishedTestApp<RecordingUi, plotRoom, continuumRoom>;

/** X 0..10 over columns 50..750, Y 0..2 over rows 480..30, as the last rendering left it. */
PlotFrame plotFrame()
{
    PlotFrame frame;
    frame.x = {0, 1, 10, 70, 750, 10};
    frame.y = {0, 0.2L, 10, 45, 30, 2};
    return frame;
}

/** A spectrum of `count` points over 0..10 with its continuum (1) as the second plot, fitted and kept. */
void fitOver(OverlayTestApp& t, int count, std::vector<bool> rejected = {})
{
    for (int i = 0; i < count; ++i) {
        t.state.SpectrumX[i] = t.state.SecondX[i] = 10.0L * i / (count - 1);
        t.state.SpectrumY[i] = 1 + (i % 2 == 0 ? 0.1L : -0.1L);
        t.state.SecondY[i] = 1;
    }
    t.state.PointCount = t.state.SecondCount = count;
    FitPoints points;
    points.x.assign(t.state.SpectrumX.begin(), t.state.SpectrumX.begin() + count);
    points.y.assign(t.state.SpectrumY.begin(), t.state.SpectrumY.begin() + count);
    keepFitShown(*t.app, FittedCurve{{CurveFunction::Legendre, 1, 0, 10}, {1}}, points, rejected);
}

std::vector<DrawLine> lines(const Drawing& drawing)
{
    std::vector<DrawLine> found;
    for (const DrawOperation& operation : drawing)
        if (const auto* line = std::get_if<DrawLine>(&operation))
            found.push_back(*line);
    return found;
}

TEST(ContinuumOverlays, PickedPointsAreCrossesInsideTheAxesOnly)
{
    OverlayTestApp t;
    t.state.PickX[0] = 5;
    t.state.PickY[0] = 1;
    t.state.PickX[1] = 12; // beyond the X axis
    t.state.PickY[1] = 1;
    t.state.PickCount = 2;
    Drawing drawing;
    drawPickedPoints(*t.app, plotFrame(), drawing);
    const std::vector<DrawLine> cross = lines(drawing);
    ASSERT_EQ(cross.size(), 2u) << "one cross";
    EXPECT_EQ(std::tie(cross[0].x0, cross[0].y0, cross[0].x1, cross[0].y1),
              std::make_tuple(400, 245, 400, 265));
    EXPECT_EQ(std::tie(cross[1].x0, cross[1].y0, cross[1].x1, cross[1].y1),
              std::make_tuple(390, 255, 410, 255));
    EXPECT_EQ(cross[0].colour, colours::Blue);
}

TEST(ContinuumOverlays, TheFitIsDrawnOverItsOwnSpectrumOnly)
{
    OverlayTestApp t;
    fitOver(t, 11, {false, false, true});
    Drawing drawing;
    drawFitShown(*t.app, plotFrame(), drawing);
    const std::vector<DrawLine> drawn = lines(drawing);
    ASSERT_EQ(drawn.size(), 10u + 2u) << "ten segments of the curve, one diagonal cross";
    EXPECT_EQ(std::tie(drawn[0].x0, drawn[0].y0, drawn[9].x1, drawn[9].y1),
              std::make_tuple(50, 255, 750, 255));
    EXPECT_EQ(std::tie(drawn[10].x0, drawn[10].y0), std::make_tuple(188, 230))
        << "the rejected point (2, 1.1) at (190, 232)";

    // One value of the spectrum changed: it is another spectrum, the fit is not its continuum.
    t.state.SpectrumY[5] += 1e-9L;
    Drawing another;
    drawFitShown(*t.app, plotFrame(), another);
    EXPECT_TRUE(another.empty());
    t.state.SpectrumY[5] -= 1e-9L;
    EXPECT_EQ(spectrumFingerprint(t.state), t.app->part<ContinuumFitShown>().spectrum);
}

TEST(ContinuumOverlays, ALongFitKeepsAtMostFourThousandPointsOfItsCurveWithTheLast)
{
    for (const int count : {4000, 4001, 30000}) {
        SCOPED_TRACE(count);
        OverlayTestApp t;
        fitOver(t, count);
        const ContinuumFitShown& shown = t.app->part<ContinuumFitShown>();
        EXPECT_LE(shown.x.size(), 4001u);
        EXPECT_GE(shown.x.size(), 2000u);
        EXPECT_EQ(shown.x.front(), 0);
        EXPECT_EQ(shown.x.back(), 10) << "the curve reaches the last point";
        EXPECT_EQ(shown.x.size(), shown.continuum.size());
    }
}

} // namespace
