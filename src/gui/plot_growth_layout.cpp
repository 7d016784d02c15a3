#include "gui/plot_growth_layout.h"

#include "gui/window_design.h"

#include <QEvent>
#include <QWidget>

PlotGrowthLayout::PlotGrowthLayout(QWidget* client, WidgetOf widgetOf)
    : QObject(client), client_(client), widgetOf_(std::move(widgetOf))
{
    client->setMinimumSize(ClientWidth, ClientHeight);
    client->installEventFilter(this);
}

bool PlotGrowthLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        layOut(client_->width() - ClientWidth, client_->height() - ClientHeight);
    return QObject::eventFilter(watched, event);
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
            bounds.adjust(0, 0, extraWidth, 0);
        else if (place.top >= plotBottom)
            bounds.translate(0, extraHeight);
        if (widget->geometry() != bounds)
            widget->setGeometry(bounds);
    }
}
