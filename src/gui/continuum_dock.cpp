/*
 * Builds the "Continuum" dock, whose widgets are views of the continuum-fit controls. The function
 * list is a combo box made here and bound to its edit control, and picking an entry reports an
 * edit. The numeric settings come from `settingRows` through `addSettingRows`. The check boxes and
 * the fit button are made by the binding from their controls' kinds. The dock's parent is the
 * window.
 */
#include "gui/continuum_dock.h"

#include "gui/setting_rows.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Rows for `addSettingRows`, in the order they appear below the function; the first string of each
// is the control's name.
constexpr SettingRow settingRows[] = {
    {"ContOrder", "Order", "Polynomial terms, or spline pieces"},
    {"ContLowReject", "Low reject (\u03c3)", "Reject points this many sigma below the fit; 0: none"},
    {"ContHighReject", "High reject (\u03c3)", "Reject points this many sigma above the fit; 0: none"},
    {"ContIterations", "Iterations", "Rejection passes at most"},
    {"ContGrow", "Grow (X units)", "Also reject points this close in X to a rejected one"},
    {"ContAverage", "Average", "n > 1: means of n points; n < -1: medians of |n| points"},
};

} // namespace

QDockWidget* makeContinuumDock(QWidget* window, const DockBinding& binding)
{
    auto* dock = new QDockWidget(QStringLiteral("Continuum"), window);
    // Qt needs an object name to save and restore a dock's place with the window state.
    dock->setObjectName(QStringLiteral("ContinuumDock"));
    // Without the closable feature the user can move or float the dock but not close it.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* panel = new QWidget(dock);
    auto* form = new QFormLayout;

    // A plain list: scripts still type the name, in any case.
    auto* function = new QComboBox(panel);
    // The entries' texts are the names the control holds; `showChoice` matches the control's text
    // against them ignoring case.
    function->addItems({QStringLiteral("legendre"), QStringLiteral("chebyshev"), QStringLiteral("spline3"),
                        QStringLiteral("spline1")});
    function->setToolTip(QStringLiteral("The curve fitted: Legendre or Chebyshev polynomial, cubic or linear "
                                        "spline"));
    // The combo box stands for an edit control, so the sync code reads and writes it as text
    // rather than as a line edit.
    binding.bindControl("ContFunction", function);
    // `activated` fires only on a user's pick, not when `showChoice` sets the index from the
    // model, so pushing the model reports no edit.
    QObject::connect(function, &QComboBox::activated, function, [edited = binding.edited] { edited(); });
    form->addRow(QStringLiteral("Function"), function);

    addSettingRows(form, panel, binding, settingRows);

    // The column stacks the form, then the two check boxes and the fit button.
    auto* column = new QVBoxLayout(panel);
    column->addLayout(form);
    // The binding makes the widget the control's kind calls for, so the tooltip is set on whatever
    // it returns.
    QWidget* usePicks = binding.makeControl("ContUsePicks", panel);
    usePicks->setToolTip(QStringLiteral("Fit only between the picked points, taken in pairs; else the whole "
                                        "spectrum"));
    column->addWidget(usePicks);
    QWidget* weighted = binding.makeControl("ContWeighted", panel);
    weighted->setToolTip(
        QStringLiteral("Weighted least squares with the table's \u03c3 (none without \u03c3)"));
    column->addWidget(weighted);
    column->addWidget(binding.makeControl("ContinuumFit1", panel));
    // The stretch keeps the rows at the top when the dock is taller than its contents.
    column->addStretch(1);
    dock->setWidget(panel);
    return dock;
}
