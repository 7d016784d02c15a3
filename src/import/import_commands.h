#pragma once

#include "core/app_context.h"
#include "platform/file_path.h"

#include <cstdint>
#include <string>

/** @brief Whether the file begins as a FITS file (its first bytes, not its name, decide); false
 * when it cannot be read, so the caller's own reading reports that. */
bool isFitsFile(const FilePath& file);

/**
 * @brief A FITS file or a text table into the right table, then ranged and drawn as start-up does
 * with a file argument. More points than a table holds ask for a window of X. A file that gives no
 * spectrum is an error naming the file and the reason; nothing is then loaded or written. A spectrum
 * loaded is followed by the rooms' arrival steps (`spectrumArrived`); true then, false when the user
 * cancelled the window of X.
 */
bool importSpectrumFile(App& app, const FilePath& file);

/**
 * @brief A table file (at most `maxBytes`) into the right table, its bytes as they are; bytes that begin
 * as a FITS file are imported instead (the file changed after `isFitsFile` looked at it), and true is
 * returned: the kind is decided by the bytes that are then used.
 */
bool showTableFileOrImport(App& app, const FilePath& file, std::uint64_t maxBytes);

/** @brief "Import spectrum..." (Ctrl+I): the open dialog, then `importSpectrumFile`. */
void FileImport1Click(App& app);

/** @brief "Export spectrum as FITS...": the spectrum on display into a FITS file the user names. */
void FileExportFits1Click(App& app);
