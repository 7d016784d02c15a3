#include "gui/plot_mouse_router.h"

#include "app/commands.h"
#include "gui/plot_view.h"
#include "plot/cursor_readout.h"
#include "plot/plot_navigation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

namespace {

constexpr int EighthsPerNotch = 120;

PlotButton plotButtonOf(Qt::MouseButton button)
{
    if (button == Qt::MiddleButton)
        return PlotButton::Middle;
    if (button == Qt::RightButton)
        return PlotButton::Right;
    return PlotButton::Left;
}

MouseButton scriptButtonOf(PlotButton button)
{
    switch (button) {
    case PlotButton::Middle:
        return MouseButton::Middle;
    case PlotButton::Right:
        return MouseButton::Right;
    case PlotButton::Left:
        break;
    }
    return MouseButton::Left;
}

const char* plotKeyName(int key)
{
    switch (key) {
    case Qt::Key_Z:
        return "Z";
    case Qt::Key_Home:
        return "Home";
    case Qt::Key_Left:
        return "Left";
    case Qt::Key_Right:
        return "Right";
    case Qt::Key_Up:
        return "Up";
    case Qt::Key_Down:
        return "Down";
    default:
        return nullptr;
    }
}

} // namespace

PlotMouseRouter::PlotMouseRouter(PlotView* view, App& app, Run run, ShowStatus showStatus)
    : QObject(view), view_(view), app_(app), run_(std::move(run)), showStatus_(std::move(showStatus))
{
    band_ = new QRubberBand(QRubberBand::Rectangle, view);
    view->installEventFilter(this);
}

bool PlotMouseRouter::eventFilter(QObject* watched, QEvent* event)
{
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
        if (keyPressed(static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PlotMouseRouter::moved(QPointF at)
{
    const QPoint picture = view_->toPicture(at);
    showStatus_(cursorReadout(app_, picture.x(), picture.y()));
    if (band_->isVisible())
        band_->setGeometry(QRect(pressView_, at.toPoint()).normalized());
}

void PlotMouseRouter::pressed(QPointF at, Qt::MouseButton button)
{
    pressedInside_ = true;
    pressView_ = at.toPoint();
    pressPicture_ = view_->toPicture(at);
    button_ = plotButtonOf(button);
    if (app_.controls.ZoomBox1.checked && button_ != PlotButton::Middle) {
        band_->setGeometry(QRect(pressView_, QSize()));
        band_->show();
    }
}

void PlotMouseRouter::released(QPointF at)
{
    band_->hide();
    // A release outside the view (after a press inside) does not count.
    if (!view_->rect().contains(at.toPoint()))
        return;
    const QPoint release = view_->toPicture(at);
    // A release with no press seen (the press went to another widget) is a click where it is.
    const QPoint press = pressedInside_ ? pressPicture_ : release;
    const PlotButton button = button_;
    pressedInside_ = false;
    // A click is recorded as the release it is, a drag as the drag.
    const MouseButton recorded = scriptButtonOf(button);
    const ScriptStep step =
        press == release
            ? ScriptStep(MouseUpStep{"Image1", release.x(), release.y(), recorded})
            : ScriptStep(DragStep{"Image1", press.x(), press.y(), release.x(), release.y(), recorded});
    run_(step, [press, release, button](App& app) {
        PlotMouseRelease(app, press.x(), press.y(), release.x(), release.y(), button);
    });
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

bool PlotMouseRouter::keyPressed(int key)
{
    const char* name = plotKeyName(key);
    const Command* command = name == nullptr ? nullptr : plotKeyCommand(name);
    if (command == nullptr)
        return false;
    run_(KeyStep{name}, command->handler);
    return true;
}
