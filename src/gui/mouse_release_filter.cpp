/*
 * Reports a mouse release to the callback with its position and button, only when the watched
 * object is a widget and the point lies inside it; the event always passes on.
 */
#include "gui/mouse_release_filter.h"

#include <QMouseEvent>
#include <QWidget>

bool MouseReleaseFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (widget != nullptr && widget->rect().contains(at))
            callback_(at.x(), at.y(), mouse->button());
    }
    return QObject::eventFilter(watched, event);
}
