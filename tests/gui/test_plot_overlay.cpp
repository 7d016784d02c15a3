// The overlay over the plot: the marks in use (picked points, line marks, the last Continuum-panel fit,
// the zoom box being dragged) stay in sight after every redraw, zoom and pan, a middle-button drag moves
// the plot as it goes, and the picture the commands draw and save keeps its own pixels.
#include "app/window_controls.h"
#include "continuum/continuum_controls.h"
#include "measure/measure_controls.h"
#include "measure/measure_session.h"
#include "plot/frame_mapping.h"
#include "plot/plot_controls.h"
#include "window_fixture.h"

#include "gui/measure_panel.h"
#include "gui/plot_view.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <variant>

namespace {

class PlotOverlayTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        const auto table = std::filesystem::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt";
        window.start({table.string()});
        window.show();
        view = widget<PlotView>("Image1");
        ASSERT_EQ(view->scale(), 1.0) << "picture pixels are view pixels";
    }

    /** The picture pixel of value (x, y) on the picture on display. */
    Pixel pixelOfValue(Extended x, Extended y) { return pixelOf(mapToPlot(frameOnDisplay(*app), x, y)); }

    QPoint pixelPoint(Extended x, Extended y)
    {
        const Pixel p = pixelOfValue(x, y);
        return {p.x, p.y};
    }

    /** The view as the screen shows it: the picture with the overlay over it. */
    QColor onScreen(int x, int y) { return view->grab().toImage().pixelColor(x, y); }
    QColor inPicture(int x, int y) { return view->image().pixelColor(x, y); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    /** The overlay's lines of one colour. */
    std::vector<DrawLine> overlayLines(Colour colour)
    {
        std::vector<DrawLine> lines;
        for (const DrawOperation& operation : view->overlay())
            if (const auto* line = std::get_if<DrawLine>(&operation); line && line->colour == colour)
                lines.push_back(*line);
        return lines;
    }

    PlotView* view = nullptr;
};

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

TEST_F(PlotOverlayTest, APickedPointStaysInSightAfterAZoomWhileThePictureLosesItsCross)
{
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    ASSERT_EQ(app->state.PickCount, 1);
    EXPECT_EQ(inPicture(400, 295), Blue) << "the designed cross on the picture";

    QWheelEvent wheel(QPointF(150, 300), view->mapToGlobal(QPointF(150, 300)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const Pixel moved = pixelOfValue(app->state.PickX[0], app->state.PickY[0]);
    ASSERT_NE(moved.x, 400) << "the zoom moved the picked point";
    EXPECT_NE(inPicture(moved.x, moved.y - 5), Blue) << "the redrawn picture has no cross";
    EXPECT_NE(inPicture(400, 295), Blue);
    EXPECT_EQ(onScreen(moved.x, moved.y - 5), Blue) << "the overlay's cross where the point now is";
    EXPECT_EQ(onScreen(moved.x + 5, moved.y), Blue);

    clickControl("Button18"); // forget the picked points
    EXPECT_TRUE(overlayLines(colours::Blue).empty());
}

TEST_F(PlotOverlayTest, FitContinuumDrawsTheContinuumAtOnceUntilAnotherSpectrumIsShown)
{
    ASSERT_TRUE(overlayLines(colours::Red).empty());
    acknowledgeNext(); // LOADED LEFT TABLE
    acknowledgeNext(); // the fit's points and rms
    clickControl(ContinuumFit1.name);
    ASSERT_EQ(app->state.SecondCount, app->state.PointCount) << "the fit ran";
    const std::vector<DrawLine> curve = overlayLines(colours::Red);
    ASSERT_FALSE(curve.empty());
    // The curve lies inside the axes' box, joined point to point.
    for (const DrawLine& line : curve) {
        EXPECT_GE(std::min(line.x0, line.x1), 50);
        EXPECT_LE(std::max(line.y0, line.y1), 480);
    }
    const Pixel middle = pixelOfValue(app->state.SecondX[app->state.PointCount / 2],
                                      app->state.SecondY[app->state.PointCount / 2]);
    EXPECT_EQ(onScreen(middle.x, middle.y), Red) << "the continuum over the spectrum";
    clickControl("Button11"); // "plot" again: the overlay is drawn over the new picture too
    EXPECT_EQ(overlayLines(colours::Red).size(), curve.size());

    // Another spectrum: the fit is not its continuum.
    chooseFile(writeTable("other.txt", "6400 1\r\n6500 2\r\n6600 1.5\r\n"));
    window.menuItem("FileOpenItem")->trigger();
    clickControl("Button1");  // Preplot
    clickControl("Button11"); // plot
    EXPECT_TRUE(overlayLines(colours::Red).empty());
}

TEST_F(PlotOverlayTest, LineMarksStayOverEveryRedraw)
{
    window.menuItem("MeasureLine1")->trigger();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, pixelPoint(6470, 1));
    EXPECT_EQ(overlayLines(colours::Red).size(), 2u) << "the first mark while the second is awaited";
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, pixelPoint(6650, 1));
    const std::size_t markLines = overlayLines(colours::Red).size();
    EXPECT_EQ(markLines, 5u) << "two crosses and the continuum between them";

    // The Measurements panel came up with the measurement; closed, the plot has its whole room again.
    window.measurePanel()->dock()->close();
    clickControl("Button11");
    QApplication::processEvents();
    ASSERT_EQ(view->scale(), 1.0);
    EXPECT_EQ(overlayLines(colours::Red).size(), markLines);
    const ContinuumMarks& marks = *app->part<MeasureSession>().marks;
    const Pixel mark = pixelOfValue(marks.x1, marks.y1);
    EXPECT_EQ(onScreen(mark.x + 2, mark.y + 2), Red);
    EXPECT_NE(inPicture(mark.x + 2, mark.y + 2), Red) << "the picture was drawn afresh without it";
}

TEST_F(PlotOverlayTest, TheZoomBoxShowsWhileDraggedAndAMiddleDragMovesThePlotAsItGoes)
{
    window.menuItem("ZoomBox1")->trigger();
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {300, 250}, Qt::NoButton, Qt::LeftButton);
    const std::vector<DrawLine> box = overlayLines(colours::Blue);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(std::tie(box[0].x0, box[0].y0, box[0].x1, box[0].y1), std::make_tuple(100, 100, 300, 100));
    EXPECT_EQ(std::tie(box[2].x0, box[2].y0), std::make_tuple(300, 250));
    EXPECT_EQ(onScreen(200, 100), Blue);
    const QString xStart = widget<QLineEdit>("Edit2")->text();
    mouse(QEvent::MouseButtonRelease, {300, 250}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(overlayLines(colours::Blue).empty()) << "the box goes with the release";
    EXPECT_NE(widget<QLineEdit>("Edit2")->text(), xStart) << "and zooms";

    // A middle drag: the inside of the axes' box follows the mouse, the axes and labels stay.
    const QImage before = view->grab().toImage();
    mouse(QEvent::MouseButtonPress, {300, 300}, Qt::MiddleButton, Qt::MiddleButton);
    mouse(QEvent::MouseMove, {340, 280}, Qt::NoButton, Qt::MiddleButton);
    const QImage during = view->grab().toImage();
    EXPECT_EQ(during.copy(0, 490, 700, 40), before.copy(0, 490, 700, 40)) << "the X labels stay";
    EXPECT_NE(during.copy(60, 40, 600, 430), before.copy(60, 40, 600, 430)) << "the curve moved";
    EXPECT_EQ(during.copy(100, 60, 500, 380), before.copy(60, 80, 500, 380)) << "by the drag, exactly";
    const QString panned = widget<QLineEdit>("Edit2")->text();
    mouse(QEvent::MouseButtonRelease, {340, 280}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_NE(widget<QLineEdit>("Edit2")->text(), panned) << "the release pans";
}

} // namespace
