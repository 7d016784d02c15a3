// The Units dock: Enter in the X unit box shows the spectrum in it, the arrows move the line list's z, and
// the ticks are drawn over the plot view, not into its picture.
#include "window_fixture.h"

#include "gui/plot_view.h"
#include "lines/lines_controls.h"
#include "spectrum/spectrum_model.h"
#include "units/units_controls.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

class UnitsDockTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        chooseFile(std::filesystem::path(SPECDESK_SOURCE_DIR) /
                   "tests/import/data/spectra/L5g_0355+11_Cruz09.fits");
        acknowledgeNext(); // the import's message
        window.menuItem("FileImport1")->trigger();
        ASSERT_EQ(app->state.PointCount, 3020);
        dock = window.findChild<QDockWidget*>(QStringLiteral("UnitsDock"));
        ASSERT_NE(dock, nullptr);
        dock->raise();
    }

    /** Pixels of the colours the ticks are drawn in (the plot itself is black on white). */
    int tickPixels()
    {
        const QImage image = widget<PlotView>("Image1")->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += (c.blue() > 200 && c.red() < 60 && c.green() < 60) ||
                         (c.green() > 100 && c.red() < 60 && c.blue() < 60);
            }
        return count;
    }

    QDockWidget* dock = nullptr;
};

TEST_F(UnitsDockTest, EnterInTheUnitBoxShowsTheSpectrumInIt)
{
    auto* unit = widget<QLineEdit>("XUnit1");
    unit->setFocus();
    QTest::keyClicks(unit, QStringLiteral("nm"));
    QTest::keyClick(unit, Qt::Key_Return);
    EXPECT_EQ(app->controls[XUnit1].text, "nm");
    EXPECT_NEAR(static_cast<double>(app->state.SpectrumX[0]), 610, 1e-12);
    EXPECT_EQ(app->part<SpectrumModel>().spectralUnit, "nm");
}

TEST_F(UnitsDockTest, TheLineListIsDrawnOverTheViewAndTheArrowsMoveIt)
{
    const Raster picture = app->controls.Image1.picture.raster();
    EXPECT_EQ(tickPixels(), 0);
    window.menuItem("LineList1")->trigger();
    EXPECT_TRUE(app->controls[LineList1].checked);
    EXPECT_GT(tickPixels(), 20);
    EXPECT_TRUE(app->controls.Image1.picture.raster() == picture) << "the picture itself is untouched";

    QToolButton* up = nullptr;
    for (auto* button : dock->findChildren<QToolButton*>())
        if (button->arrowType() == Qt::RightArrow)
            up = button;
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(app->controls[Redshift1].text, "0.002");
    EXPECT_EQ(widget<QLineEdit>("Redshift1")->text(), QStringLiteral("0.002"));

    window.menuItem("LineList1")->trigger();
    EXPECT_EQ(tickPixels(), 0);
}

} // namespace
