#pragma once

#include "core/app_context.h"
#include "core/room.h"
#include "recording/script_recording.h"

// Recording a session as a script: "Stop recording" shows only while one is recorded.
inline constexpr ControlDeclaration FileRecord1{"FileRecord1", ControlKind::MenuItem, "Record session..."};
inline constexpr ControlDeclaration FileRecordStop1{"FileRecordStop1", ControlKind::MenuItem,
                                                    "Stop recording", false};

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

/** @brief Recording: the File menu's "Record session..." and "Stop recording". */
Room recordingRoom();
