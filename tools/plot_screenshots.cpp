// Makes the screenshots of the plot zoomed in on a line for the documentation: the real window on a
// real X server (run it under Xvfb), a spectrum loaded, wheel notches and a zoom box sent to the plot
// view as the mouse would send them, then the window grabbed.
//   plot_screenshots TABLE OUT_FOLDER
#include "app/rooms.h"
#include "gui/main_window.h"
#include "gui/plot_view.h"
#include "gui/qt_ui_services.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>
#include <string>

namespace {

void wheel(PlotView* view, QPoint at, int notches)
{
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(25);
    }
}

bool save(QWidget& window, const QString& file)
{
    settle();
    return window.grab().save(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: plot_screenshots TABLE OUT_FOLDER\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const DriveMapping drive = DriveMapping::fromEnvironment();
    QtUiServices ui(drive);
    const auto app = makeProgramApp(ui, drive);
    MainWindow window(*app, ui);
    window.start({argv[1]});
    window.show();
    settle();
    auto* view = static_cast<PlotView*>(window.widget("Image1"));
    const QString out = QString::fromLocal8Bit(argv[2]);

    // Zoom in on the line with the wheel at its peak, then read out the cursor over it.
    const QPoint peak(view->width() * 315 / 777, view->height() * 180 / 545);
    wheel(view, peak, 4);
    QMouseEvent move(QEvent::MouseMove, peak, view->mapToGlobal(peak), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    bool saved = save(window, out + "/plot_zoomed.png");

    // The same, the window larger: the plot grows and is drawn again at its scale.
    window.resize(window.width() + 400, window.height() + 280);
    settle();
    const QPoint larger(view->width() * 315 / 777, view->height() * 180 / 545);
    QMouseEvent moveLarger(QEvent::MouseMove, larger, view->mapToGlobal(larger), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(view, &moveLarger);
    saved = save(window, out + "/plot_zoomed_large.png") && saved;
    return saved ? 0 : 1;
}
