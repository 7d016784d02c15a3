#pragma once

#include "core/app_context.h"

#include <string>

/** @brief The file whose spectrum is on display, as the window's title names it; empty before any. */
struct ShownFile {
    std::string name;
    bool operator==(const ShownFile&) const = default;
};

/** @brief The window room's step when a spectrum arrives: the title names the spectrum's file. */
void nameArrivedFile(App& app);

/**
 * @brief File Open of a plain table: its designed reading is kept; the title names the file, and the
 * status bar notes picks that remain from the spectrum before.
 */
void openedPlainTable(App& app, const std::string& file);
