#pragma once

#include "core/app_context.h"

/**
 * @brief "Record session...": asks for a script file and from then on the user's actions in the
 * window are written into it as the lines specdesk-script replays. Hides this item and shows "Stop
 * recording".
 */
void FileRecord1Execute(App& app);
/** @brief "Stop recording": closes the script file. */
void FileRecordStop1Execute(App& app);

/** @brief Ends the recording that runs (if any) and shows "Record session..." again. */
void stopRecording(App& app);
