// The Correlation panel: shown by a correlation, drawing it with the fitted peak, closed into the model.
#include "window_fixture.h"

#include "velocity/shifted_pair_fixture.h"

#include "gui/correlation_panel.h"
#include "velocity/velocity_controls.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <fstream>
#include <string>

namespace {

class CorrelationPanelTest : public WindowFixture {
  protected:
    // The panel is fetched once the window is exposed. A null panel ends the test before any check
    // uses it.
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        panel = window.correlationPanel();
        ASSERT_NE(panel, nullptr);
    }

    CorrelationPanel* panel = nullptr;
};

TEST_F(CorrelationPanelTest, ACorrelationShowsThePanelWithTheCurveAndThePeak)
{
    // The dock stays hidden until a correlation has run.
    EXPECT_FALSE(panel->dock()->isVisible()) << "nothing correlated yet";
    auto* menu = window.menuBar()->findChild<QMenu*>(QStringLiteral("Spectrum1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(window.menuItem("CrossCorrelate1")));
    // The Spectrum menu holds both the command and the dock's show/hide toggle.
    EXPECT_TRUE(menu->actions().contains(panel->dock()->toggleViewAction()));

    AppState& s = app->state;
    // The shifted spectrum goes into the first table and the template into the second; the shifted
    // file has 1200 points.
    s.PointCount = loadShiftedPairFile("l5g_shifted_37_5.txt", s.SpectrumX, s.SpectrumY);
    s.SecondCount = loadShiftedPairFile("l5g_template.txt", s.SecondX, s.SecondY);
    ASSERT_EQ(s.PointCount, 1200);
    // The result message box is modal, so its acknowledgement is queued before the menu item runs.
    acknowledgeNext();
    window.menuItem("CrossCorrelate1")->trigger();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("message: Cross-correlation: VREL ", 0), 0u) << seen[0];
    EXPECT_TRUE(app->controls[Correlation1].visible);
    EXPECT_TRUE(panel->dock()->isVisible());

    // The fitted peak is drawn in red over the correlation.
    const QImage picture = panel->dock()->widget()->grab().toImage();
    // Counts clearly red pixels (high red, low green and blue) in a grab of the dock's widget.
    // More than 10 shows the peak was drawn.
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 120 && c.blue() < 120;
        }
    EXPECT_GT(red, 10);

    // Hiding the dock through its toggle clears the Correlation1 control's visible flag in the
    // model.
    panel->dock()->toggleViewAction()->trigger();
    EXPECT_FALSE(app->controls[Correlation1].visible);
}

} // namespace
