/*
 * Shows the last cross-correlation in a dock. `CorrelationView` repaints from the app's
 * `CorrelationSession` each time it paints. It draws the correlation and the fitted curve against
 * velocity, a dotted line at zero velocity and a line of numbers above them. `CorrelationPanel`
 * makes the dock around the view and ties the dock to the `Correlation1` control. `refresh` brings
 * the dock's state back to the model and schedules a repaint, so new session data shows at the
 * next paint.
 */
#include "gui/correlation_panel.h"

#include "gui/latin1_text.h"
#include "gui/panel_dock.h"
#include "platform/number_conversions.h"
#include "velocity/cross_correlation_command.h"
#include "velocity/velocity_controls.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Maps data points linearly into the area, with y growing upward: with area left 6 and width 100,
// over -500..500, x 0 lands at 56. Needs `xHigh` different from `xLow`.
QPainterPath curve(std::span<const double> x, std::span<const double> y, const QRectF& area, double xLow,
                   double xHigh, double yLow, double yHigh)
{
    QPainterPath path;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const QPointF point(area.left() + (x[i] - xLow) / (xHigh - xLow) * area.width(),
                            area.bottom() - (y[i] - yLow) / (yHigh - yLow) * area.height());
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

} // namespace

CorrelationView::CorrelationView(App& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("CorrelationView"));
    setMinimumHeight(110);
}

void CorrelationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Read at every paint, so the view never holds its own copy of the data.
    const CorrelationSession& session = app_.part<CorrelationSession>();
    // With fewer than two velocities there is no window to span, and only the background is
    // painted.
    if (session.velocities.size() < 2)
        return;
    const auto [low, high] = std::minmax_element(session.correlation.begin(), session.correlation.end());
    // The y range always includes 0 and also reaches the fit's top, so a fitted peak above the
    // data stays inside the area.
    const double yLow = std::min(*low, 0.0);
    const double yHigh = std::max(*high, *std::max_element(session.fit.begin(), session.fit.end()));
    // Also stops on a flat range or NaN, either of which would divide by zero or draw nothing
    // meaningful.
    if (!(yHigh > yLow))
        return;
    // 18 pixels at the top are left for the line of numbers, 6 on the other sides.
    const QRectF area = QRectF(rect()).adjusted(6, 18, -6, -6);
    const double xLow = session.velocities.front();
    const double xHigh = session.velocities.back();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
    // Where velocity 0 falls; it may lie outside the area when the window does not include zero.
    const double zeroX = area.left() - xLow / (xHigh - xLow) * area.width();
    painter.drawLine(QPointF(zeroX, area.top()), QPointF(zeroX, area.bottom()));
    painter.setPen(QPen(palette().text().color(), 1));
    // The data is drawn first in the text colour, then the fit in red over it.
    painter.drawPath(curve(session.velocities, session.correlation, area, xLow, xHigh, yLow, yHigh));
    painter.setPen(QPen(QColor(200, 40, 40), 1.5));
    painter.drawPath(curve(session.velocities, session.fit, area, xLow, xHigh, yLow, yHigh));
    // VREL is rounded to 0.01, r to 0.1 and the window ends to whole km/s: a VREL of 12.3456 shows
    // as 12.35.
    painter.setPen(palette().text().color());
    // Numbers with '.' whatever the program's separator, as every new display.
    painter.drawText(QRectF(rect()).adjusted(6, 2, -6, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("VREL %1 km/s   r %2   window %3 .. %4 km/s")
                         .arg(QString::fromStdString(FloatToStr(std::round(session.vrel * 100) / 100, '.')),
                              QString::fromStdString(FloatToStr(std::round(session.r * 10) / 10, '.')),
                              QString::fromStdString(FloatToStr(std::round(xLow), '.')),
                              QString::fromStdString(FloatToStr(std::round(xHigh), '.'))));
}

// The window is the panel's QObject parent and owns it; the dock and view belong to the window's
// widget tree.
CorrelationPanel::CorrelationPanel(QMainWindow& window, App& app) : QObject(&window), app_(app)
{
    // The dock's title is the control's caption.
    dock_ = new QDockWidget(fromControlBytes(app_.controls[Correlation1].text), &window);
    dock_->setObjectName(QStringLiteral("Correlation1"));
    view_ = new CorrelationView(app_, dock_);
    view_->setToolTip(QStringLiteral("The last cross-correlation against velocity, with its fitted peak"));
    dock_->setWidget(view_);
    bindPanelDock(window, dock_, app_.controls[Correlation1]);
    // Brings the new dock to the model's state at once.
    refresh();
}

void CorrelationPanel::refresh()
{
    // Brings the dock's visibility back to the control's state.
    showAsModel(dock_, app_.controls[Correlation1]);
    // Schedules a repaint, which reads the session again.
    view_->update();
}
