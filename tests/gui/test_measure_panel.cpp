// The Spectrum menu, the measurement tool-bar buttons, keys E and K, and the Measurements panel.
#include "measure/measure_controls.h"
#include "measure/measure_session.h"
#include "window_fixture.h"

#include "gui/measure_panel.h"
#include "measure/measurement_record.h"
#include "plot/pixel_mapping.h"
#include "spectrum/spectrum_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <string>

namespace {

// An absorption line 0.5 deep, centre 4050 and sigma 5, on a continuum of 1, at 4000..4100.
std::string lineTable()
{
    // Builds 101 rows for x from 4000 to 4100. At 4050, d is 0 and y is 0.5; at 4060, d is 2 and y
    // is 1 - 0.5·e⁻² ≈ 0.932.
    std::string text;
    for (int x = 4000; x <= 4100; ++x) {
        const double d = (x - 4050) / 5.0;
        // std::to_string writes six decimals, and each row ends in CRLF like the other test
        // tables.
        text += std::to_string(x) + " " + std::to_string(1 - 0.5 * std::exp(-d * d / 2)) + "\r\n";
    }
    return text;
}

// SetUp loads the line table only after the window is active, so every test starts with the plot
// drawn and the panel object present but hidden.
class MeasurePanelTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.start({writeTable("line.txt", lineTable()).string()});
        panel = window.measurePanel();
        ASSERT_NE(panel, nullptr);
    }

    /** Releases the mouse over the plot at the pixel of data point (x, y) of the last rendering. */
    void clickPlot(double x, double y)
    {
        const AppState& s = app->state;
        // Converts data values to a pixel using the axis bounds of the last rendering in AppState,
        // so the clicks follow any zoom.
        const int column = pixelCoordinate(mapToColumn(x, s.XStart, s.XAxisEnd, s.XAxisEndPixel));
        const int row = pixelCoordinate(mapToRow(y, s.YStart, s.YAxisEnd, s.YAxisEndPixel));
        QTest::mouseClick(window.widget("Image1"), Qt::LeftButton, Qt::NoModifier, QPoint(column, row));
    }

    MeasurePanel* panel = nullptr;
};

TEST_F(MeasurePanelTest, KeyEThenTwoClicksMeasureAndShowTheRow)
{
    // The Measurements panel stays hidden until the first measurement.
    EXPECT_FALSE(panel->dock()->isVisible());
    QTest::keyClick(&window, Qt::Key_E);
    EXPECT_TRUE(app->controls[MeasureLine1].checked);
    EXPECT_TRUE(window.menuItem("MeasureLine1")->isChecked());

    // Two clicks on the continuum at y=1, one on each side of the line, set both marks; the
    // measured centre must fall within half a unit of 4050.
    clickPlot(4010, 1);
    clickPlot(4090, 1);
    ASSERT_EQ(app->part<MeasureSession>().records.size(), 1u);
    EXPECT_NEAR(app->part<MeasureSession>().records[0].centre, 4050, 0.5);
    EXPECT_EQ(app->state.PickCount, 0) << "marks are not continuum points";
    // A finished measurement switches measuring mode off and brings up the panel.
    EXPECT_FALSE(window.menuItem("MeasureLine1")->isChecked());
    EXPECT_TRUE(panel->dock()->isVisible());
    ASSERT_EQ(panel->table()->rowCount(), 1);
    // Column 6 names the method. Column 2 is compared with panelCells of the same record, so the
    // table and the record formatter must agree.
    EXPECT_EQ(panel->table()->item(0, 6)->text(), "direct");
    EXPECT_EQ(panel->table()->item(0, 2)->text().toStdString(),
              panelCells(app->part<MeasureSession>().records[0])[2]);

    // K fits a Gaussian to the same marks and adds a second row instead of replacing the first.
    QTest::keyClick(&window, Qt::Key_K);
    ASSERT_EQ(panel->table()->rowCount(), 2);
    EXPECT_EQ(panel->table()->item(1, 6)->text(), "gaussian");
    // The text after << is built only when the check fails, so front() is reached only when the
    // list is non-empty.
    EXPECT_TRUE(seen.empty()) << seen.front();
}

TEST_F(MeasurePanelTest, TheHeaderNamesTheUnitsOfTheSpectrum)
{
    EXPECT_EQ(panel->table()->horizontalHeaderItem(2)->text(), "centre") << "a plain table has no units";
    // Units are set directly on the model and appear in the headers at the next measurement; the
    // flux header multiplies the flux unit by the spectral unit.
    app->part<SpectrumModel>().spectralUnit = "Angstrom";
    app->part<SpectrumModel>().fluxUnit = "erg/s/cm2/A";
    window.menuItem("MeasureLine1")->trigger();
    clickPlot(4010, 1);
    clickPlot(4090, 1);
    EXPECT_EQ(panel->table()->horizontalHeaderItem(2)->text(), "centre (Angstrom)");
    EXPECT_EQ(panel->table()->horizontalHeaderItem(3)->text(),
              QString::fromUtf8("flux (erg/s/cm2/A × Angstrom)"));
    // A Gaussian without σ: value ± error, and the tooltip says where the errors come from.
    window.menuItem("FitGaussian1")->trigger();
    ASSERT_EQ(panel->table()->rowCount(), 2);
    // Without sigma the Gaussian row shows value ± error, and the tooltip names the residuals as
    // the source of the errors.
    EXPECT_TRUE(panel->table()->item(1, 3)->text().contains(QString::fromUtf8(" ± ")));
    EXPECT_EQ(panel->table()->item(1, 3)->toolTip(), "Errors from the residuals (no usable sigma).");
}

TEST_F(MeasurePanelTest, ClicksPickPointsWhileMeasuringIsOff)
{
    clickPlot(4010, 1);
    // With measuring mode off, a click adds a continuum pick point and no measurement record.
    EXPECT_EQ(app->state.PickCount, 1);
    EXPECT_TRUE(app->part<MeasureSession>().records.empty());
}

TEST_F(MeasurePanelTest, RowsAreCopiedWithTheirHeader)
{
    window.menuItem("MeasureLine1")->trigger();
    clickPlot(4010, 1);
    clickPlot(4090, 1);
    window.menuItem("FitGaussian1")->trigger();
    // With a row selected, only that record is copied; with no selection, every row is copied in
    // record order.
    panel->table()->selectRow(1);
    panel->copyRows();
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, panelRowsText({&app->part<MeasureSession>().records[1]}));

    panel->table()->clearSelection();
    panel->copyRows();
    EXPECT_EQ(
        QApplication::clipboard()->text().toStdString(),
        panelRowsText({&app->part<MeasureSession>().records[0], &app->part<MeasureSession>().records[1]}));
}

TEST_F(MeasurePanelTest, TheLetterETypedIntoAnEditBoxIsText)
{
    auto* edit = widget<QLineEdit>("Edit8");
    edit->setFocus();
    edit->clear();
    // K and E typed into a focused edit box stay text: measuring is not switched on, and no fit or
    // message occurs.
    QTest::keyClicks(edit, QStringLiteral("KE"));
    EXPECT_EQ(edit->text(), "KE");
    EXPECT_FALSE(app->controls[MeasureLine1].checked);
    EXPECT_TRUE(seen.empty());
}

TEST_F(MeasurePanelTest, TheSpectrumMenuAndTheToolBarButtonsRunTheSameCommands)
{
    auto* menu = window.menuBar()->findChild<QMenu*>(QStringLiteral("Spectrum1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(window.menuItem("MeasureLine1")));
    EXPECT_TRUE(menu->actions().contains(window.menuItem("FitGaussian1")));
    EXPECT_TRUE(menu->actions().contains(panel->dock()->toggleViewAction()));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("MeasureLine1Key"))->shortcut(),
              QKeySequence(QStringLiteral("E")));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("FitGaussian1Key"))->shortcut(),
              QKeySequence(QStringLiteral("K")));
    EXPECT_TRUE(window.menuItem("MeasureLine1")->text().endsWith(QStringLiteral("\tE")));

    auto* button = window.widget("ToolBar1")->findChild<QToolButton*>(QStringLiteral("MeasureLine1Button"));
    ASSERT_NE(button, nullptr);
    // The tool button toggles the same control state as the menu item and the E key, and its text
    // stays "Measure".
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(app->controls[MeasureLine1].checked);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->text(), "Measure") << "the short text stays when the toggle changes";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(app->controls[MeasureLine1].checked);

    // "Fit Gaussian" before any marks asks for them.
    acknowledgeNext();
    auto* fit = window.widget("ToolBar1")->findChild<QToolButton*>(QStringLiteral("FitGaussian1Button"));
    ASSERT_NE(fit, nullptr);
    QTest::mouseClick(fit, Qt::LeftButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("Mark the line first"), std::string::npos) << seen[0];
}

TEST_F(MeasurePanelTest, ClosingThePanelHidesItInTheModel)
{
    window.menuItem("MeasureLine1")->trigger();
    clickPlot(4010, 1);
    clickPlot(4090, 1);
    // The measurement showed the panel and set the model's visible flag; the view action then
    // switches both together.
    ASSERT_TRUE(app->controls[Measurements1].visible);
    panel->dock()->toggleViewAction()->trigger();
    EXPECT_FALSE(app->controls[Measurements1].visible);
    EXPECT_FALSE(panel->dock()->isVisible());
    panel->dock()->toggleViewAction()->trigger();
    EXPECT_TRUE(app->controls[Measurements1].visible);

    // Its own close button (the title bar's x) as well: "plot" does not bring it back.
    auto* close = panel->dock()->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_NE(close, nullptr);
    // The title bar's close button also updates the model, so "plot" (Button11) leaves the panel
    // hidden.
    close->click();
    EXPECT_FALSE(app->controls[Measurements1].visible);
    clickControl("Button11");
    EXPECT_FALSE(panel->dock()->isVisible()) << "closed stays closed";
}

} // namespace
