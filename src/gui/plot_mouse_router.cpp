#include "gui/plot_mouse_router.h"

#include "app/rooms.h"
#include "gui/mouse_buttons.h"
#include "gui/plot_view.h"
#include "plot/cursor_readout.h"
#include "plot/curve_segment.h"
#include "plot/frame_mapping.h"
#include "plot/gesture_overlay.h"
#include "plot/plot_navigation.h"
#include "plot/plot_release.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr int EighthsPerNotch = 120;

/** The plot key a key press is, as the rooms name it ("Z", "Home", "Left", "E"), or nullptr: a plot key,
 * or a window key without Ctrl, Alt or Shift ("E", "K", "M"), a cursor key of the reference tools, which
 * acts on the plot under the mouse as the plot's own keys do. Every key press of the program comes here,
 * so the press is named once and looked up. */
const Command* plotKeyOf(const QKeyEvent& event)
{
    const std::string name =
        QKeySequence(event.keyCombination()).toString(QKeySequence::PortableText).toStdString();
    if (const Command* command = keyCommand(name, KeyScope::Plot))
        return command;
    if (name.find('+') != std::string::npos)
        return nullptr;
    return keyCommand(name, KeyScope::Window);
}

} // namespace

PlotMouseRouter::PlotMouseRouter(PlotView* view, App& app, Run run, ShowStatus showStatus)
    : QObject(view), view_(view), app_(app), run_(std::move(run)), showStatus_(std::move(showStatus))
{
    // The view's events, and the keys of the whole window before whichever widget has the focus gets
    // them (keysAtCursor).
    QCoreApplication::instance()->installEventFilter(this);
}

bool PlotMouseRouter::keysAtCursor(QObject* watched, const QKeyEvent& event)
{
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || target->window() != view_->window())
        return false; // another window, or a dialog of a running command
    // The plot with the keyboard, or the mouse over the plot whatever has the keyboard. Where the
    // pointer is now, not where the last event over the plot left it.
    const bool mouseOver = view_->isVisible() && view_->rect().contains(view_->mapFromGlobal(QCursor::pos()));
    if (target != view_ && !mouseOver)
        return false;
    return keyPressed(event);
}

bool PlotMouseRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_) {
        if (event->type() == QEvent::KeyPress)
            return keysAtCursor(watched, *static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove:
        moved(static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressed(mouse->position(), mouse->button());
        break;
    }
    case QEvent::MouseButtonRelease:
        released(static_cast<QMouseEvent*>(event)->position());
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        wheeled(wheel->position(), wheel->angleDelta(), wheel->modifiers() & Qt::ShiftModifier);
        return true;
    }
    case QEvent::KeyPress:
        return keysAtCursor(watched, *static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PlotMouseRouter::moved(QPointF at)
{
    const QPoint picture = view_->toPicture(at);
    showStatus_(cursorReadout(app_, picture.x(), picture.y()));
    std::optional<PlotGesture>& gesture = app_.part<GestureInProgress>().gesture;
    if (!gesture)
        return;
    gesture->x = picture.x();
    gesture->y = picture.y();
    if (gesture->button == MouseButton::Middle)
        showPanShift(QPoint(gesture->x - gesture->pressX, gesture->y - gesture->pressY));
    view_->setOverlay(plotOverlayDrawing(app_));
}

void PlotMouseRouter::showPanShift(QPoint shift)
{
    const PlotBox box = axesBox(frameOnDisplay(app_));
    view_->setPanShift(shift, QRect(QPoint(static_cast<int>(box.left), static_cast<int>(box.top)),
                                    QPoint(static_cast<int>(box.right), static_cast<int>(box.bottom))));
}

void PlotMouseRouter::pressed(QPointF at, Qt::MouseButton button)
{
    pressedInside_ = true;
    pressPicture_ = view_->toPicture(at);
    button_ = mouseButtonOf(button);
    app_.part<GestureInProgress>().gesture =
        PlotGesture{pressPicture_.x(), pressPicture_.y(), pressPicture_.x(), pressPicture_.y(), button_};
}

void PlotMouseRouter::released(QPointF at)
{
    // The drag ends here, whatever the release does: the box and the moved plot go.
    app_.part<GestureInProgress>().gesture.reset();
    showPanShift(QPoint());
    view_->setOverlay(plotOverlayDrawing(app_));
    // A release outside the view (after a press inside) does not count.
    if (!view_->rect().contains(at.toPoint()))
        return;
    const QPoint release = view_->toPicture(at);
    // A release with no press seen (the press went to another widget) is a click where it is.
    const QPoint press = pressedInside_ ? pressPicture_ : release;
    const PlotGesture gesture{press.x(), press.y(), release.x(), release.y(), button_};
    pressedInside_ = false;
    // A click is recorded as the release it is, a drag as the drag.
    const ScriptStep step =
        gesture.moved()
            ? ScriptStep(DragStep{"Image1", press.x(), press.y(), release.x(), release.y(), gesture.button})
            : ScriptStep(MouseUpStep{"Image1", release.x(), release.y(), gesture.button});
    run_(step, [gesture](App& app) { releaseOnPlot(app, gesture); });
}

void PlotMouseRouter::wheeled(QPointF at, QPoint angle, bool shift)
{
    // With Shift some platforms turn the vertical wheel into a horizontal one.
    wheelRemainder_ += angle.y() != 0 ? angle.y() : angle.x();
    const int steps = wheelRemainder_ / EighthsPerNotch;
    wheelRemainder_ -= steps * EighthsPerNotch;
    if (steps == 0)
        return;
    const QPoint picture = view_->toPicture(at);
    run_(WheelStep{"Image1", picture.x(), picture.y(), steps, shift},
         [picture, steps, shift](App& app) { PlotWheel(app, picture.x(), picture.y(), steps, shift); });
}

bool PlotMouseRouter::keyPressed(const QKeyEvent& event)
{
    const Command* command = plotKeyOf(event);
    if (command == nullptr)
        return false;
    run_(KeyStep{std::string(command->key)}, command->handler);
    return true;
}
