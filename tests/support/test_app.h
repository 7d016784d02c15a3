#pragma once

#include "core/app_context.h"
#include "core/command_runner.h"
#include "core/room.h"
#include "support/recording_ui.h"
#include "support/temp_drive.h"

#include <memory>
#include <string>
#include <vector>

inline void furnishWith(App& app, Room (*room)())
{
    furnish(app, room());
}

inline void furnishWith(App& app, void (*wholeProgram)(App&))
{
    wholeProgram(app);
}

/**
 * @brief An application context on a drive of its own, with user-interface services `Ui` that
 * record every line the user would see (`seen`). The decimal separator starts as '.', as under the C
 * locale. Programs are not started unless a test asks for it. Only the design's controls are there: see
 * FurnishedTestApp for the rooms'.
 */
template <class Ui> struct BasicTestApp {
    explicit BasicTestApp(TempDrive::Layout layout = TempDrive::Layout::Installed, char separator = '.')
        : drive(layout), ui([this](const std::string& line) { seen.push_back(line); }, drive.mapping()),
          app(makeApp(ui, drive.mapping(), separator)), state(app->state), controls(app->controls)
    {
        ui.setLaunchPrograms(false);
    }

    /** @brief Runs a handler through the general error report, as the window does. */
    void run(void (*handler)(App&)) { runCommand(*app, handler); }
    /** @brief The lines seen so far, then forgets them. */
    std::vector<std::string> takeSeen()
    {
        std::vector<std::string> lines;
        lines.swap(seen);
        return lines;
    }
    /** @brief Replaces a table's text (`Memo1` or `Memo2`) as loading a file does. */
    void setTable(MemoControl& table, std::string_view text) { table.lines.setText(text); }

    TempDrive drive;
    std::vector<std::string> seen;
    Ui ui;
    std::unique_ptr<App> app;
    AppState& state;
    Controls& controls;
};

/** @brief A test context with the controls and plot tools of the rooms the test needs (`plotRoom`), or of
 * the whole program (`furnishApp`). */
template <class Ui, auto... Furnish> struct FurnishedTestApp : BasicTestApp<Ui> {
    explicit FurnishedTestApp(TempDrive::Layout layout = TempDrive::Layout::Installed, char separator = '.')
        : BasicTestApp<Ui>(layout, separator)
    {
        (furnishWith(*this->app, Furnish), ...);
    }
};

/** @brief The context of the tests below the script runner: a recording fake answers the dialogs. */
using TestApp = BasicTestApp<RecordingUi>;
