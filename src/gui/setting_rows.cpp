/*
 * Each row gets its control's widget from the binding, its tooltip, a 90-pixel maximum width and a
 * form row under its label.
 */
#include "gui/setting_rows.h"

#include <QFormLayout>
#include <QWidget>

void addSettingRows(QFormLayout* form, QWidget* panel, const DockBinding& binding,
                    std::span<const SettingRow> rows)
{
    for (const SettingRow& row : rows) {
        QWidget* edit = binding.makeControl(row.control, panel);
        edit->setToolTip(QString::fromUtf8(row.tip));
        edit->setMaximumWidth(90);
        form->addRow(QString::fromUtf8(row.label), edit);
    }
}
