#pragma once

#include "core/app_context.h"
#include "core/room.h"

#include <functional>
#include <string>

/** @brief The file whose spectrum is on display, as the window's title names it; empty before any. */
struct ShownFile {
    std::string name;
};

/**
 * @brief What an import brings beyond the designed reading of its table: the continuum points picked
 * on the spectrum before are forgotten (the status bar says so), the axes are fitted to the data while
 * "Fit new spectra" is ticked, and the window's title names the file (`file`, or the spectrum model's).
 */
void openImported(App& app, const std::string& file = {});

/** @brief Runs an import and, when it loaded a table into the right table box, `openImported`. */
void importAndOpen(App& app, const std::function<void(App&)>& import, const std::string& file = {});

/**
 * @brief File Open of a plain table: its designed reading is kept; the title names the file, and the
 * status bar notes picks that remain from the spectrum before.
 */
void openedPlainTable(App& app, const std::string& file);

/** @brief The import room, whose "Import spectrum..." is followed by `openImported`. */
Room openingImportRoom();
