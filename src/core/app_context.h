#pragma once

#include "core/app_state.h"
#include "core/measure_session.h"
#include "core/table_scan_memory.h"
#include "platform/controls.h"
#include "platform/drive_mapping.h"
#include "platform/script_recording.h"
#include "platform/ui_services.h"

#include <memory>

/**
 * @brief The application context every handler receives: the state record, the model of the window's
 * controls, the user-interface services, where drive C lies, and the process-wide decimal separator
 * of the number conversions.
 */
struct App {
    App(UiServices& services, DriveMapping driveMapping, char separator)
        : ui(services), drive(std::move(driveMapping)), DecimalSeparator(separator)
    {
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    AppState state;
    Controls controls;
    UiServices& ui;
    DriveMapping drive;
    /** @brief Line marks and the measurements of this session. */
    MeasureSession measure;
    /** @brief Starts as the user's locale's decimal point; conversions of edit and table texts set
     * it to ',' and never set it back. */
    char DecimalSeparator;
    /** @brief The script the user's actions are written into while a session is recorded. */
    ScriptRecording recording;
    /** @brief The last complete reading of a table, for reading it again. */
    TableScanMemory lastScan;

    /** @brief A fixed path of the program ("C://VELK//...") on this machine. */
    FilePath path(std::string_view programPath) const { return drive.map(programPath); }
};

/** @brief The decimal point of the user's locale (LC_NUMERIC from the environment), '.' for C. */
char localeDecimalSeparator();

/** @brief A new context, zeroed, with the controls as designed (the state is large: it lives on the heap). */
std::unique_ptr<App> makeApp(UiServices& ui, DriveMapping drive, char separator = localeDecimalSeparator());
