/*
 * Builds the movable, floatable Velocity dock as one form: the four labelled setting boxes of
 * settingRows, then the XcorrWeighted control as a row with no label that spans the form.
 */
#include "gui/velocity_dock.h"

#include "gui/setting_rows.h"

#include <QDockWidget>
#include <QFormLayout>
#include <QWidget>

namespace {

// The order here is the order in the dock. The tips give the values the user may enter, such as 0
// to 0.5 for the apodize fraction.
constexpr SettingRow settingRows[] = {
    {"XcorrMaxVelocity", "Lag window (km/s)", "Correlate over \u00b1 this velocity"},
    {"TemplateVelocity", "Template v (km/s)", "The stored template's own velocity, added to VREL"},
    {"XcorrApodize", "Apodize", "Fraction of each end tapered by the cosine bell (0 to 0.5)"},
    {"XcorrSample", "Sample", "The spectrum's X ranges to correlate, x1:x2 x3:x4 (* for all)"},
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
    // Kept out of settingRows because it is added without a label, after the four boxes.
    QWidget* weighted = binding.makeControl("XcorrWeighted", panel);
    weighted->setToolTip(
        QStringLiteral("Each point of the spectrum counts 1/\u03c3\u00b2 (needs the table's \u03c3)"));
    form->addRow(weighted);
    dock->setWidget(panel);
    return dock;
}
