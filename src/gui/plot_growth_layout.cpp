#include "gui/plot_growth_layout.h"

#include "gui/window_design.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

PlotGrowthLayout::PlotGrowthLayout(QWidget* client, WidgetOf widgetOf)
    : QObject(client), client_(client), widgetOf_(std::move(widgetOf))
{
    client->setMinimumSize(ClientWidth, ClientHeight);
    client->installEventFilter(this);
    scroll_ = client->parentWidget() != nullptr
                  ? qobject_cast<QAbstractScrollArea*>(client->parentWidget()->parentWidget())
                  : nullptr;
    if (scroll_ != nullptr)
        scroll_->installEventFilter(this);
}

bool PlotGrowthLayout::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == client_ || watched == scroll_) && event->type() == QEvent::Resize) {
        const QSize room = roomInSight();
        layOut(room.width() - ClientWidth, room.height() - ClientHeight);
    }
    return QObject::eventFilter(watched, event);
}

QSize PlotGrowthLayout::roomInSight() const
{
    if (scroll_ == nullptr)
        return client_->size();
    // The viewport as the scroll area will make it: less a bar along each side the client overflows,
    // decided at once rather than when the scroll bars are next laid out.
    QSize room = scroll_->maximumViewportSize();
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        if (!across && room.width() < ClientWidth) {
            across = true;
            room.rheight() -= bar;
        }
        if (!down && room.height() < ClientHeight) {
            down = true;
            room.rwidth() -= bar;
        }
    }
    return room;
}

void PlotGrowthLayout::layOut(int extraWidth, int extraHeight)
{
    const ControlPlace* plot = nullptr;
    for (const ControlPlace& place : controlPlaces())
        if (place.name == "Image1")
            plot = &place;
    if (plot == nullptr)
        return;
    const int plotBottom = plot->top + plot->height;
    extraWidth = std::max(extraWidth, MinimumPlotWidth - plot->width);
    extraHeight = std::max(extraHeight, MinimumPlotHeight - plot->height);
    if (extraWidth < 0 || extraHeight < 0) {
        // Shrinking, the plot keeps its shape: the picture fills it and the controls below come up to it.
        const double scale = std::min(static_cast<double>(plot->width + extraWidth) / plot->width,
                                      static_cast<double>(plot->height + extraHeight) / plot->height);
        extraWidth = static_cast<int>(std::lround(plot->width * scale)) - plot->width;
        extraHeight = static_cast<int>(std::lround(plot->height * scale)) - plot->height;
    }
    for (const ControlPlace& place : controlPlaces()) {
        if (!place.parent.empty())
            continue; // children move with their parents
        QWidget* widget = widgetOf_(place.name);
        if (widget == nullptr)
            continue;
        QRect bounds(place.left, place.top, place.width, place.height);
        if (&place == plot)
            bounds.adjust(0, 0, extraWidth, extraHeight);
        else if (place.name == "ToolBar1")
            bounds.adjust(0, 0, std::max(extraWidth, 0), 0); // its buttons scroll, never cut
        else if (place.top >= plotBottom && (extraHeight > 0 || place.left >= plot->left))
            bounds.translate(0, extraHeight); // rising, the left column's foot stays under it
        if (widget->geometry() != bounds)
            widget->setGeometry(bounds);
    }
}
