#include "gui/scrolling_client.h"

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
