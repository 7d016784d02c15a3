/*
 * Starts and stops session recording, and keeps the visibility of the Record and Stop menu items
 * matched to whether a recording runs.
 */
#include "app/recording_commands.h"

#include <optional>
#include <string>

void FileRecord1Execute(App& app)
{
    const std::optional<std::string> chosen = app.ui.saveDialog({"txt", "session.txt"});
    if (!chosen)
        return;
    app.recording.start(app.path(*chosen), app.state.CommandLinePath);
    // If a header line fails to write, the recording is stopped again before the exception
    // propagates, and both menu items keep their previous visibility.
    try {
        app.recording.writeLine("# A session recorded by specdesk. Replay it with");
        app.recording.writeLine("#   specdesk-script SCRIPT TABLE         (on one table)");
        app.recording.writeLine("#   specdesk-script SCRIPT --each FILE... (on many)");
    } catch (...) {
        app.recording.stop();
        throw;
    }
    app.controls.FileRecord1.visible = false;
    app.controls.FileRecordStop1.visible = true;
}

void FileRecordStop1Execute(App& app)
{
    stopRecording(app);
}

void stopRecording(App& app)
{
    app.recording.stop();
    app.controls.FileRecord1.visible = true;
    app.controls.FileRecordStop1.visible = false;
}
