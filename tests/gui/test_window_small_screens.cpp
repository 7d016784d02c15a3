// Panels and small screens: the plot shrinks to stay in sight as it grows, the panels start tabbed and
// low, and the window's size, panel layout, recent files and last folders are remembered between runs in
// a settings file (the tests' own), while nothing of what the commands work with is.
#include "app/rooms.h"
#include "app/spectrum_arrival.h"
#include "measure/measure_controls.h"
#include "velocity/velocity_controls.h"
#include "window_fixture.h"

#include "gui/correlation_panel.h"
#include "gui/measure_panel.h"
#include "gui/plot_view.h"
#include "gui/scrolling_client.h"
#include "gui/window_settings.h"
#include "plot/view_scale.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include <cmath>
#include <filesystem>

namespace {

using SmallScreensTest = WindowFixture;

std::string exampleTable()
{
    return (std::filesystem::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt").string();
}

TEST_F(SmallScreensTest, ThePlotShrinksToStayInSightAndKeepsPickingThePicturePixel)
{
    window.start({exampleTable()});
    window.show();
    auto* view = widget<PlotView>("Image1");
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ClientScroll"));
    ASSERT_NE(scroll, nullptr);

    window.resize(1024, 700);
    QApplication::processEvents();
    const double scale = view->scale();
    EXPECT_LT(scale, 0.9);
    const QRect inSight(view->mapTo(scroll->viewport(), QPoint(0, 0)), view->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(inSight)) << "the whole plot in sight";
    EXPECT_NEAR(view->width(), DesignedViewWidth * scale, 1) << "its shape kept";
    EXPECT_NEAR(view->height(), DesignedViewHeight * scale, 1);
    EXPECT_EQ(window.widget("Memo2")->y(), view->geometry().bottom() + 1 + 7) << "the row below comes up";
    EXPECT_EQ(window.widget("GroupBox4")->geometry(), QRect(8, 488, 225, 41)) << "the left column stays";

    // A click picks the picture pixel it shows: a cross at picture pixel (400, 300).
    const QPoint at(static_cast<int>(std::ceil(400 * scale)), static_cast<int>(std::ceil(300 * scale)));
    ASSERT_EQ(view->toPicture(at), QPoint(400, 300));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(app->state.PickCount, 1);
    EXPECT_EQ(view->image().pixel(400, 295), qRgb(0, 0, 255));

    // The smallest window still shows a plot of the least size, and the client scrolls.
    window.resize(MinimumWindowWidth, MinimumWindowHeight);
    QApplication::processEvents();
    EXPECT_GE(view->width(), 320);
    EXPECT_GE(view->height(), 224);
}

TEST_F(SmallScreensTest, PanelsStartTabbedAndLow)
{
    window.show();
    auto* continuum = window.findChild<QDockWidget*>(QStringLiteral("ContinuumDock"));
    auto* velocity = window.findChild<QDockWidget*>(QStringLiteral("VelocityDock"));
    ASSERT_NE(continuum, nullptr);
    EXPECT_TRUE(window.tabifiedDockWidgets(continuum).contains(velocity));
    QDockWidget* measurements = window.measurePanel()->dock();
    const int height = window.height();
    window.run([](App& a) {
        a.controls[Measurements1].visible = true;
        a.controls[Correlation1].visible = true;
    });
    QApplication::processEvents();
    ASSERT_TRUE(measurements->isVisible());
    EXPECT_TRUE(window.tabifiedDockWidgets(measurements).contains(window.correlationPanel()->dock()));
    EXPECT_LE(measurements->height(), BottomPanelHeight + 10);
    EXPECT_LT(measurements->height(), height / 4) << "not half the height";
}

/** A second run of the program on the same drive and settings. */
struct NextRun {
    explicit NextRun(const TempDrive& drive)
        : ui(drive.mapping()), answers(ui, recorder), app(makeProgramApp(answers, drive.mapping(), '.')),
          window(*app, ui, recorder)
    {
        ui.setDialogRunner([this](QDialog& dialog) {
            dialogs.push_back(describeDialog(dialog));
            return static_cast<int>(QDialog::Rejected);
        });
    }

    QtUiServices ui;
    SessionRecorder recorder;
    AnswerRecordingUi answers;
    std::unique_ptr<App> app;
    MainWindow window;
    std::vector<std::string> dialogs;
};

TEST_F(SmallScreensTest, SizeRecentFilesAndFoldersAreRememberedButNothingTheCommandsUse)
{
    window.show();
    window.resize(900, 650);
    const std::filesystem::path table = writeTable("a.txt", "6500 1\r\n6510 2\r\n6520 1.5\r\n");
    chooseFile(table);
    window.menuItem("FileOpenItem")->trigger();
    auto* recentMenu = window.findChild<QMenu*>(QStringLiteral("FileRecent"));
    ASSERT_NE(recentMenu, nullptr);
    ASSERT_EQ(recentMenu->actions().size(), 1);
    EXPECT_EQ(recentMenu->actions()[0]->text(), "&1 a.txt");
    widget<QLineEdit>("Edit2")->setText("1234"); // typed, never remembered
    // The user docks the Velocity panel on the left.
    window.addDockWidget(Qt::LeftDockWidgetArea,
                         window.findChild<QDockWidget*>(QStringLiteral("VelocityDock")));
    window.close();

    const QString file = windowSettingsPath();
    EXPECT_TRUE(file.startsWith(settingsFolder.folder.path())) << file.toStdString();
    ASSERT_TRUE(QFile::exists(file));

    NextRun next(drive);
    next.window.show();
    QApplication::processEvents();
    EXPECT_EQ(next.window.size(), QSize(900, 650));
    EXPECT_EQ(next.window.dockWidgetArea(next.window.findChild<QDockWidget*>(QStringLiteral("VelocityDock"))),
              Qt::LeftDockWidgetArea);
    EXPECT_EQ(dynamic_cast<QLineEdit*>(next.window.widget("Edit2"))->text(), "") << "as designed";
    const auto folder = next.ui.lastFolders().find(QStringLiteral("open:TABLE TEXT"));
    ASSERT_NE(folder, next.ui.lastFolders().end());
    EXPECT_EQ(folder->second.toStdString(), table.parent_path().string());

    // The recent file opens again through the command that opened it, without its dialog.
    auto* recent = next.window.findChild<QMenu*>(QStringLiteral("FileRecent"));
    ASSERT_EQ(recent->actions().size(), 1);
    recent->actions()[0]->trigger();
    EXPECT_TRUE(next.dialogs.empty());
    EXPECT_EQ(next.app->part<ShownFile>().name, table.string());
    const TableText& right = next.app->controls.Memo1.lines;
    ASSERT_EQ(right.count(), 3);
    EXPECT_EQ(right.lineView(1), "6510 2") << "the right table read from the file";
}

} // namespace
