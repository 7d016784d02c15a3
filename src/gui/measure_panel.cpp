/*
 * Shows the session's measurement records in a read-only table inside a dock, with a label stating
 * the sign convention, and keeps it in step with the model. Table row i is record i of
 * MeasureSession: refresh only appends rows for records past the current row count and never
 * rewrites or removes existing ones. copyRows relies on that to map row numbers back to records.
 * The dock's visibility comes from the Measurements1 control, which bindPanelDock keeps updated
 * when the user toggles or closes the dock.
 */
#include "gui/measure_panel.h"

#include "gui/latin1_text.h"
#include "gui/panel_dock.h"
#include "measure/measure_controls.h"
#include "measure/measure_session.h"
#include "measure/measurement_record.h"
#include "spectrum/spectrum_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace {

/** The units of the spectrum as its file has them (none for a plain table). */
PanelUnits spectrumUnits(App& app)
{
    const SpectrumModel& model = app.part<SpectrumModel>();
    return {model.spectralUnit, model.fluxUnit};
}

} // namespace

// Parented to the window, so Qt deletes the panel with it; the refresh at once shows any records
// already in the session.
MeasurePanel::MeasurePanel(QMainWindow& window, App& app) : QObject(&window), app_(app)
{
    buildDock(window);
    refresh();
}

void MeasurePanel::buildDock(QMainWindow& window)
{
    dock_ = new QDockWidget(fromControlBytes(app_.controls[Measurements1].text), &window);
    dock_->setObjectName(QStringLiteral("Measurements1"));
    auto* content = new QWidget(dock_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* convention = new QLabel(
        QStringLiteral(
            "W = \u03a3 (1 \u2212 I/C) \u0394\u03bb: positive for absorption, negative for emission. "
            "Flux = \u03a3 (I \u2212 C) \u0394\u03bb. Errors are 1\u03c3."),
        content);
    convention->setObjectName(QStringLiteral("MeasurementsConvention"));
    layout->addWidget(convention);
    // The column count comes from the header without units; refresh puts in the labels carrying
    // the current spectrum's units.
    table_ = new QTableWidget(0, static_cast<int>(panelHeader().size()), content);
    layout->addWidget(table_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(110);
    table_->setToolTip(QStringLiteral("The lines measured in this session, also in lines.csv; Ctrl+C copies "
                                      "the selected rows"));
    dock_->setWidget(content);

    auto* copy = new QAction(QStringLiteral("&Copy rows"), table_);
    copy->setShortcut(QKeySequence::Copy);
    // With WidgetShortcut, Ctrl+C copies rows only while the table has the focus, leaving Ctrl+C
    // to other widgets elsewhere.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &MeasurePanel::copyRows);
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The dock starts hidden; its toggle follows a separator in the Spectrum menu.
    bindPanelDock(window, dock_, app_.controls[Measurements1], PanelToggle::AfterSeparator);
}

void MeasurePanel::refresh()
{
    // The header names the units of the spectrum read last.
    QStringList header;
    for (const std::string& column : panelHeader(spectrumUnits(app_)))
        header << QString::fromStdString(column);
    // The labels are reset only when one differs, so most refreshes leave the header alone;
    // reading a file with other units changes a label and replaces them all.
    for (int column = 0; column < header.size(); ++column) {
        const QTableWidgetItem* item = table_->horizontalHeaderItem(column);
        if (!item || item->text() != header[column]) {
            table_->setHorizontalHeaderLabels(header);
            break;
        }
    }
    const auto& records = app_.part<MeasureSession>().records;
    // Only new records are added: with 3 rows and 5 records, rows 3 and 4 are inserted and rows 0
    // to 2 stay as they are.
    for (auto row = static_cast<std::size_t>(table_->rowCount()); row < records.size(); ++row) {
        const auto cells = panelCells(records[row]);
        const int r = static_cast<int>(row);
        table_->insertRow(r);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
            if (const std::string tip = panelToolTip(records[row]); !tip.empty())
                item->setToolTip(QString::fromStdString(tip));
            table_->setItem(r, static_cast<int>(column), item);
        }
        table_->scrollToItem(table_->item(r, 0));
    }
    // Visibility is set after the rows so a panel the model shows already holds them.
    showAsModel(dock_, app_.controls[Measurements1]);
}

void MeasurePanel::copyRows()
{
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.insert(index.row());
    // No selected row means copy the whole table.
    if (rows.empty())
        for (int r = 0; r < table_->rowCount(); ++r)
            rows.insert(r);
    std::vector<const MeasurementRecord*> chosen;
    // The set gives table order without repeats; each row number is used as the record index.
    for (const int r : rows)
        chosen.push_back(&app_.part<MeasureSession>().records[static_cast<std::size_t>(r)]);
    QApplication::clipboard()->setText(QString::fromStdString(panelRowsText(chosen, spectrumUnits(app_))));
}
