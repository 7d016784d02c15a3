#include "gui/panel_dock.h"

#include "gui/latin1_text.h"
#include "measure/measure_controls.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

/** The title bar's close button closes the dock without its toggle action: else the next command would
 * show it again. */
class ClosedIntoModel : public QObject {
  public:
    ClosedIntoModel(QDockWidget* dock, Control& control) : QObject(dock), control_(control) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Close)
            control_.visible = false;
        return QObject::eventFilter(watched, event);
    }

  private:
    Control& control_;
};

} // namespace

void bindPanelDock(QMainWindow& window, QDockWidget* dock, Control& control, PanelToggle toggle)
{
    dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    // The Spectrum menu, built from line measurement's commands, ends with the panels' toggles.
    if (auto* menu = window.menuBar()->findChild<QMenu*>(fromControlBytes(Spectrum1.name))) {
        if (toggle == PanelToggle::AfterSeparator)
            menu->addSeparator();
        menu->addAction(dock->toggleViewAction());
    }
    // The user shows or closes the panel: the model follows.
    QObject::connect(dock->toggleViewAction(), &QAction::triggered, dock,
                     [&control](bool shown) { control.visible = shown; });
    dock->installEventFilter(new ClosedIntoModel(dock, control));
}

void showAsModel(QDockWidget* dock, const Control& control)
{
    if (dock->isVisibleTo(dock->parentWidget()) != control.visible)
        dock->setVisible(control.visible);
}
