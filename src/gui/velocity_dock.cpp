#include "gui/velocity_dock.h"

#include <QDockWidget>
#include <QFormLayout>
#include <QWidget>

namespace {

struct SettingRow {
    std::string_view control;
    const char* label;
    const char* tip;
};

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
    for (const SettingRow& row : settingRows) {
        QWidget* edit = binding.makeControl(row.control, panel);
        edit->setToolTip(QString::fromUtf8(row.tip));
        edit->setMaximumWidth(90);
        form->addRow(QString::fromUtf8(row.label), edit);
    }
    dock->setWidget(panel);
    return dock;
}
