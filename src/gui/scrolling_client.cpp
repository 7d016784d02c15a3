#include "gui/scrolling_client.h"

#include <QEvent>
#include <QScrollArea>

QScrollArea* scrollingClientArea(QWidget* client)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ClientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area itself takes no focus: a click on a tool button leaves the focus in the text
    // the user was editing, and Tab goes from control to control.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(client);
    return scroll;
}

FollowParentWidth::FollowParentWidth(QWidget* child) : QObject(child), child_(child)
{
    QWidget* parent = child->parentWidget();
    parent->installEventFilter(this);
    child->resize(parent->width(), child->height());
}

bool FollowParentWidth::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == child_->parentWidget())
        child_->resize(child_->parentWidget()->width(), child_->height());
    return false;
}
