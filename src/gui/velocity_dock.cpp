#include "gui/velocity_dock.h"

#include "gui/setting_rows.h"

#include <QDockWidget>
#include <QFormLayout>
#include <QWidget>

namespace {

constexpr SettingRow settingRows[] = {
    {"XcorrMaxVelocity", "Lag window (km/s)", "Correlate over \u00b1 this velocity"},
    {"TemplateVelocity", "Template v (km/s)", "The stored template's own velocity, added to VREL"},
    {"XcorrApodize", "Apodize", "Fraction of each end tapered by the cosine bell (0 to 0.5)"},
};

} // namespace

QDockWidget* makeVelocityDock(QWidget* window, const DockBinding& binding)
{
    auto* dock = new QDockWidget(QStringLiteral("Velocity"), window);
    dock->setObjectName(QStringLiteral("VelocityDock"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* panel = new QWidget(dock);
    auto* form = new QFormLayout(panel);
    addSettingRows(form, panel, binding, settingRows);
    dock->setWidget(panel);
    return dock;
}
