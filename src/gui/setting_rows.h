#pragma once

#include "gui/dock_binding.h"

#include <span>
#include <string_view>

class QFormLayout;

/** @brief A dock's edit box for a setting: its control, its label and its tooltip. */
struct SettingRow {
    std::string_view control;
    const char* label;
    const char* tip;
};

/** @brief Adds a labelled, narrow edit box bound to its control for each row, in order. */
void addSettingRows(QFormLayout* form, QWidget* panel, const DockBinding& binding,
                    std::span<const SettingRow> rows);
