#include "gui/measure_panel.h"

#include "gui/latin1_text.h"
#include "measure/measurement_record.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace {

// The two tool-bar buttons sit right of the design's controls on the tool bar.
constexpr int ButtonTop = 4;
constexpr int ButtonHeight = 22;
constexpr int MeasureButtonLeft = 886;
constexpr int MeasureButtonWidth = 62;
constexpr int FitButtonLeft = 950;
constexpr int FitButtonWidth = 70;

void toolBarButton(QWidget* toolBar, QAction* action, const char* name, int left, int width)
{
    auto* button = new QToolButton(toolBar);
    button->setDefaultAction(action);
    button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // As the design's tool buttons: the focus stays in the text the user was editing.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, ButtonTop, width, ButtonHeight);
}

} // namespace

MeasurePanel::MeasurePanel(QMainWindow& window, App& app, QWidget* toolBar, QMenu* menuBefore, Runner run)
    : QObject(&window), app_(app), run_(std::move(run))
{
    measureLine_ = commandAction("MeasureLine1", "E");
    measureLine_->setCheckable(true);
    measureLine_->setToolTip(
        QStringLiteral("Measure line: click the continuum left and right of a line (E)"));
    fitGaussian_ = commandAction("FitGaussian1", "K");
    fitGaussian_->setToolTip(QStringLiteral("Fit a Gaussian over the marks of the last line measured (K)"));
    window.addAction(measureLine_);
    window.addAction(fitGaussian_);

    // The buttons show the actions' short texts, which the buttons keep when the actions change.
    measureLine_->setIconText(QStringLiteral("Measure"));
    fitGaussian_->setIconText(QStringLiteral("Gaussian"));
    toolBarButton(toolBar, measureLine_, "MeasureLine1", MeasureButtonLeft, MeasureButtonWidth);
    toolBarButton(toolBar, fitGaussian_, "FitGaussian1", FitButtonLeft, FitButtonWidth);

    buildDock(window);

    auto* menu = new QMenu(fromControlBytes(app_.controls.Spectrum1.text), window.menuBar());
    menu->setObjectName(QStringLiteral("Spectrum1"));
    menu->addAction(measureLine_);
    menu->addAction(fitGaussian_);
    menu->addSeparator();
    menu->addAction(dock_->toggleViewAction());
    window.menuBar()->insertMenu(menuBefore->menuAction(), menu);
    refresh();
}

QAction* MeasurePanel::commandAction(const char* controlName, const char* key)
{
    const Control* control = app_.controls.find(controlName);
    auto* action = new QAction(fromControlBytes(control->text), this);
    action->setObjectName(QString::fromLatin1(controlName));
    action->setShortcut(QKeySequence(QString::fromLatin1(key)));
    connect(action, &QAction::triggered, this, [this, controlName] { run_(controlName); });
    return action;
}

void MeasurePanel::buildDock(QMainWindow& window)
{
    dock_ = new QDockWidget(fromControlBytes(app_.controls.Measurements1.text), &window);
    dock_->setObjectName(QStringLiteral("Measurements1"));
    dock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    auto* content = new QWidget(dock_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* convention = new QLabel(
        QStringLiteral(
            "W = \u03a3 (1 \u2212 I/C) \u0394\u03bb: positive for absorption, negative for emission. "
            "Flux = \u03a3 (I \u2212 C) \u0394\u03bb."),
        content);
    convention->setObjectName(QStringLiteral("MeasurementsConvention"));
    layout->addWidget(convention);
    table_ = new QTableWidget(0, static_cast<int>(panelHeader().size()), content);
    layout->addWidget(table_);
    QStringList header;
    for (const std::string& column : panelHeader())
        header << QString::fromStdString(column);
    table_->setHorizontalHeaderLabels(header);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(110);
    dock_->setWidget(content);

    auto* copy = new QAction(QStringLiteral("&Copy rows"), table_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &MeasurePanel::copyRows);
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);

    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    // The user shows or closes the panel: the model follows.
    connect(dock_->toggleViewAction(), &QAction::triggered, this,
            [this](bool shown) { app_.controls.Measurements1.visible = shown; });
}

void MeasurePanel::refresh()
{
    measureLine_->setChecked(app_.controls.MeasureLine1.checked);
    const auto& records = app_.measure.records;
    for (auto row = static_cast<std::size_t>(table_->rowCount()); row < records.size(); ++row) {
        const auto cells = panelCells(records[row]);
        const int r = static_cast<int>(row);
        table_->insertRow(r);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
            if (!records[row].note.empty())
                item->setToolTip(QString::fromStdString(records[row].note));
            table_->setItem(r, static_cast<int>(column), item);
        }
        table_->scrollToItem(table_->item(r, 0));
    }
    if (dock_->isVisibleTo(dock_->parentWidget()) != app_.controls.Measurements1.visible)
        dock_->setVisible(app_.controls.Measurements1.visible);
}

void MeasurePanel::copyRows()
{
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty())
        for (int r = 0; r < table_->rowCount(); ++r)
            rows.insert(r);
    std::vector<const MeasurementRecord*> chosen;
    for (const int r : rows)
        chosen.push_back(&app_.measure.records[static_cast<std::size_t>(r)]);
    QApplication::clipboard()->setText(QString::fromStdString(panelRowsText(chosen)));
}
