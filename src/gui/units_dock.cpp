/*
 * Builds the movable, floatable Units dock as one form: boxes from a table for the units, three
 * conversion buttons, the z row with its arrow buttons, the step box and two line-list buttons.
 * Every box comes from DockBinding::makeControl, and every button sends a click of its command
 * name to DockBinding::click, so the dock keeps no state of its own. The unit boxes then get
 * completers filled from the offered spectral and flux units.
 */
#include "gui/units_dock.h"

#include "gui/setting_rows.h"
#include "units/flux_unit.h"
#include "units/spectral_unit.h"

#include <QCompleter>
#include <QDockWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace {

// Rows appear in this order. The findChild lookups below search by these same control names, so
// renaming a control here needs the same change there.
constexpr SettingRow unitRows[] = {
    {"XUnit1", "X unit",
     "Angstrom, nm, um, Hz, GHz, cm-1, eV or km/s; empty: the file's unit. Enter shows it"},
    {"FluxUnit1", "Flux unit", "erg/s/cm2/Angstrom, erg/s/cm2/Hz, Jy or mJy; empty: the file's unit"},
    {"VelocityConvention1", "Convention", "Velocity convention: optical, radio or relativistic"},
    {"RestWavelength1", "Rest (Angstrom)",
     "Rest wavelength of a velocity axis; empty: the file's rest frequency"},
};

// Kept apart from unitRows so that the step box is added after the z row it belongs to.
constexpr SettingRow stepRows[] = {
    {"RedshiftStep1", "z step", "How far the arrows (and the keys ] and [ over the plot) move z"},
};

/** Offers the names in a box as the user types, so that a unit is picked rather than spelled. */
void offer(QWidget* box, const QStringList& names)
{
    // The completer is parented to the box, so Qt deletes it with the box.
    auto* completer = new QCompleter(names, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // InlineCompletion fills in the rest of the first match as selected text instead of opening a
    // popup, so typing on replaces it.
    completer->setCompletionMode(QCompleter::InlineCompletion);
    // The box arrives as a QWidget, but each caller hands in a QLineEdit found with
    // findChild<QLineEdit*>, and the cast restores that type.
    static_cast<QLineEdit*>(box)->setCompleter(completer);
}

QPushButton* commandButton(const DockBinding& binding, QWidget* parent, const char* text, const char* control,
                           const char* tip)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setToolTip(QString::fromUtf8(tip));
    // The buttons share the width the docks beside the plot already have: the window keeps its designed size.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The view points at the caller's string literal, which outlives the button. The lambda holds
    // its own copy of the binding.
    const std::string_view name = control;
    // The button is the context of the connection, so the connection ends when the button is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [binding, name] { binding.click(name); });
    return button;
}

} // namespace

QDockWidget* makeUnitsDock(QWidget* window, const DockBinding& binding)
{
    auto* dock = new QDockWidget(QStringLiteral("Units"), window);
    // The object name identifies the dock to QMainWindow::saveState and restoreState, which
    // WindowSettings uses to bring back the panels' layout.
    dock->setObjectName(QStringLiteral("UnitsDock"));
    // DockWidgetClosable is left out, so the dock shows no close button.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* panel = new QWidget(dock);
    auto* form = new QFormLayout(panel);
    addSettingRows(form, panel, binding, unitRows);

    QStringList units;
    for (const SpectralUnit& unit : offeredSpectralUnits())
        units << QString::fromUtf8(unit.name.data(), static_cast<qsizetype>(unit.name.size()));
    QStringList fluxes;
    for (const FluxUnit& unit : offeredFluxUnits())
        fluxes << QString::fromStdString(unit.name);
    auto* xUnit = panel->findChild<QLineEdit*>(QStringLiteral("XUnit1"));
    offer(xUnit, units);
    offer(panel->findChild<QLineEdit*>(QStringLiteral("FluxUnit1")), fluxes);
    offer(panel->findChild<QLineEdit*>(QStringLiteral("VelocityConvention1")),
          {QStringLiteral("optical"), QStringLiteral("radio"), QStringLiteral("relativistic")});
    // Enter in the X unit box runs the same ApplyUnits1 command as the Show button.
    QObject::connect(xUnit, &QLineEdit::returnPressed, xUnit, [binding] { binding.click("ApplyUnits1"); });

    auto* conversions = new QHBoxLayout;
    conversions->addWidget(
        commandButton(binding, panel, "Show", "ApplyUnits1", "Show the spectrum in these units"));
    conversions->addWidget(
        commandButton(binding, panel, "Air\u2192vac", "AirToVacuum1", "Wavelengths in vacuum"));
    conversions->addWidget(
        commandButton(binding, panel, "Vac\u2192air", "VacuumToAir1", "Wavelengths in air"));
    // A layout added without a label spans both columns of the form.
    form->addRow(conversions);

    // z of the line list between its arrow steps.
    auto* redshift = new QHBoxLayout;
    auto* down = new QToolButton(panel);
    down->setArrowType(Qt::LeftArrow);
    down->setToolTip(QStringLiteral("z minus the step ([ over the plot)"));
    QObject::connect(down, &QToolButton::clicked, down, [binding] { binding.click("RedshiftDown1"); });
    auto* up = new QToolButton(panel);
    up->setArrowType(Qt::RightArrow);
    up->setToolTip(QStringLiteral("z plus the step (] over the plot)"));
    QObject::connect(up, &QToolButton::clicked, up, [binding] { binding.click("RedshiftUp1"); });
    // Made directly rather than through addSettingRows because its row also holds the two arrow
    // buttons: down on the left, up on the right.
    QWidget* z = binding.makeControl("Redshift1", panel);
    z->setToolTip(QStringLiteral("Redshift of the line list's ticks"));
    z->setMaximumWidth(90);
    redshift->addWidget(down);
    redshift->addWidget(z);
    redshift->addWidget(up);
    form->addRow(QStringLiteral("z"), redshift);
    // Added after the z row, so the step box sits below the arrows whose step it sets.
    addSettingRows(form, panel, binding, stepRows);

    auto* lines = new QHBoxLayout;
    lines->addWidget(
        commandButton(binding, panel, "Line list", "LineList1", "Ticks of the common lines on or off"));
    lines->addWidget(
        commandButton(binding, panel, "z from a line", "RedshiftFromLine1", "z of the last measured line"));
    form->addRow(lines);
    dock->setWidget(panel);
    return dock;
}
