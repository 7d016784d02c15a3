/*
 * Checks the plot view in the main window. It scales the designed picture as the window grows
 * while the other controls keep their size, maps screen clicks back to picture pixels, shows the
 * cursor's value in the status bar, and zooms with the wheel and keys. It also checks how the
 * drawing is replayed on a high-density device. Each test calls startWithExample, which loads the
 * example table and sets view, before sending synthetic mouse or wheel events straight to the
 * view. The Plot menu items and the zoom-box and show-errors toggles are checked against the
 * model's control state.
 */
#include "plot/plot_controls.h"
#include "window_fixture.h"

#include "gui/drawing_painter.h"
#include "gui/plot_view.h"
#include "gui/window_design.h"
#include "plot/view_scale.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <filesystem>

namespace {

class PlotWindowTest : public WindowFixture {
  protected:
    // Must run before moveTo or wheelAt, which dereference view.
    void startWithExample()
    {
        const auto table = std::filesystem::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt";
        window.start({table.string()});
        view = widget<PlotView>("Image1");
    }

    void moveTo(QPoint at)
    {
        // A move with no button held, sent directly to the view, which is enough to drive the
        // status readout.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }

    void wheelAt(QPoint at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Qt counts one wheel notch as 120 units of angle delta; a positive y delta scrolls away
        // from the user.
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }

    QString status() { return widget<QLabel>("StatusBar1")->text(); }

    PlotView* view = nullptr;
};

TEST_F(PlotWindowTest, ThePlotGrowsWithTheWindowAndAClickPicksTheSamePicturePixel)
{
    startWithExample();
    window.show();
    const QRect memo = window.widget("Memo1")->geometry();
    const QRect group = window.widget("GroupBox1")->geometry();
    EXPECT_EQ(window.clientArea()->minimumSize(), QSize(ClientWidth, ClientHeight));
    // The window grows by one designed view size, and the view takes all of that extra space,
    // doubling each side and giving scale 2.
    window.resize(window.size() + QSize(DesignedViewWidth, DesignedViewHeight));
    QApplication::processEvents();
    ASSERT_EQ(view->size(), QSize(2 * DesignedViewWidth, 2 * DesignedViewHeight));
    EXPECT_EQ(view->scale(), 2.0);
    // The memo moves down by exactly the added height, while the group box keeps its place and
    // size.
    EXPECT_EQ(window.widget("Memo1")->geometry(), memo.translated(0, DesignedViewHeight)) << "below the plot";
    EXPECT_EQ(window.widget("GroupBox1")->geometry(), group) << "beside the plot";

    // The view shows the drawing at twice the size: the X axis (picture row 480) is one screen
    // line through the middle of its doubled pixels.
    const QImage shown = view->grab().toImage();
    // At scale 2, picture row 480 covers screen rows 960 and 961, and the axis is drawn on row 961
    // only.
    EXPECT_EQ(shown.pixelColor(2 * 300, 2 * 480 + 1), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(2 * 300, 2 * 470), QColor(Qt::white));

    // Both screen pixels of picture pixel (400, 300) pick that pixel: the cross is where a click
    // at (400, 300) on the picture puts it.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 400 + 1, 2 * 300 + 1));
    EXPECT_EQ(app->state.PickCount, 1);
    // The cross's upper arm reaches 5 pixels above the picked point, hence row 295.
    EXPECT_EQ(view->image().pixel(400, 295), qRgb(0, 0, 255)) << "a blue cross at picture pixel (400, 300)";
}

TEST_F(PlotWindowTest, MouseMovesReadOutAndWheelAndKeysZoom)
{
    startWithExample();
    moveTo(QPoint(400, 300));
    EXPECT_TRUE(status().startsWith("X=6610")) << status().toStdString();
    moveTo(QPoint(10, 10));
    EXPECT_EQ(status(), "Outside the axes");

    wheelAt(QPoint(400, 300), 1);
    // One notch at (400, 300) zooms about the cursor's X value, and the field shows a decimal
    // comma.
    EXPECT_EQ(widget<QLineEdit>("Edit2")->text(), "6498,9") << "the value under the cursor stays under it";
    EXPECT_EQ(widget<QLineEdit>("Edit5")->text(), "20");
    EXPECT_EQ(widget<QLineEdit>("Edit3")->text(), "11");

    view->setFocus();
    // Z toggles the zoom box only while the view has focus; Home then resets the zoom, bringing
    // Edit2 back to 6460.
    QTest::keyClick(view, Qt::Key_Z);
    EXPECT_TRUE(app->controls[ZoomBox1].checked);
    EXPECT_TRUE(widget<QToolButton>("ZoomBox1")->isChecked());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(widget<QLineEdit>("Edit2")->text(), "6460");

    // A Z typed into an edit box stays a Z.
    auto* title = widget<QLineEdit>("Edit8");
    title->setFocus();
    title->end(false);
    // With the edit box focused, the key is typed as a lower-case z, and the zoom box remains
    // checked.
    QTest::keyClick(title, Qt::Key_Z);
    EXPECT_TRUE(app->controls[ZoomBox1].checked);
    EXPECT_EQ(title->text(), "TITLEz");
}

// On a screen of two device pixels a pixel the replay draws one-device-pixel lines through the
// centres of the doubled pixels, and text in a real font within its cells.
TEST_F(PlotWindowTest, HighDensityScreensGetOneDevicePixelLines)
{
    startWithExample();
    // A 1600x1200 image at device ratio 2 is an 800x600 logical canvas, drawn at drawing scale 1.
    QImage device(1600, 1200, QImage::Format_RGB32);
    device.setDevicePixelRatio(2);
    device.fill(Qt::white);
    QPainter painter(&device);
    paintDrawing(painter, app->controls.Image1.picture.drawing(), 1);
    painter.end();
    // X axis: picture row 480 becomes device row 961 and row 960 stays white. Y axis: picture
    // column 50 becomes device column 101 and column 102 stays white.
    EXPECT_EQ(device.pixelColor(2 * 300, 2 * 480 + 1), QColor(Qt::black)) << "the X axis";
    EXPECT_EQ(device.pixelColor(2 * 300, 2 * 480), QColor(Qt::white)) << "one device pixel wide";
    EXPECT_EQ(device.pixelColor(2 * 50 + 1, 2 * 300), QColor(Qt::black)) << "the Y axis";
    EXPECT_EQ(device.pixelColor(2 * 50 + 2, 2 * 300), QColor(Qt::white));
    bool ink = false;
    // Looks for any non-white pixel in device rows 1000 to 1025 and columns 80 to 127, which are
    // picture rows 500 to 512 and columns 40 to 63.
    for (int y = 2 * 500; y < 2 * 513; ++y)
        for (int x = 2 * 40; x < 2 * 64; ++x)
            ink = ink || device.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(ink) << "the label 6460 inside its cells";
}

TEST_F(PlotWindowTest, ThePlotMenuHoldsZoomAndExport)
{
    // Pairs of object name and expected text, where & marks the mnemonic and a tab precedes the
    // shown shortcut.
    for (const auto& [name, text] : {std::pair{"ZoomReset1", "&Reset zoom\tHome"},
                                     {"PlotExportPng1", "Save plot as &PNG..."},
                                     {"PlotExportSvg1", "Save plot as S&VG..."}}) {
        QAction* item = window.menuItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->text(), text) << name;
    }
    auto* zoom = widget<QToolButton>("ZoomBox1");
    // The zoom-box button sits in the status bar, and each click flips the model's checked state.
    EXPECT_TRUE(window.statusBar()->isAncestorOf(zoom)) << "the zoom box button sits in the status bar";
    zoom->click();
    EXPECT_TRUE(app->controls[ZoomBox1].checked);
    zoom->click();
    EXPECT_FALSE(app->controls[ZoomBox1].checked);

    // "Show errors" is a checkable item, off as the window starts, that follows the model.
    QAction* errors = window.menuItem("ShowErrors1");
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->text(), "Show &errors");
    EXPECT_TRUE(errors->isCheckable());
    EXPECT_FALSE(errors->isChecked());
    // Triggering the item sets both the model's checked state and the action's check mark.
    errors->trigger();
    EXPECT_TRUE(app->controls[ShowErrors1].checked);
    EXPECT_TRUE(errors->isChecked());
}

} // namespace
