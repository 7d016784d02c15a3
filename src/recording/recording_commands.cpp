/*
 * Implements the File menu's record and stop commands and bundles them as the recording room. The
 * two items swap visibility, so only one of them shows at a time.
 */
#include "recording/recording_commands.h"

#include <optional>
#include <string>

void FileRecord1Execute(App& app)
{
    const std::optional<std::string> chosen = app.ui.saveDialog({"txt", "session.txt"});
    if (!chosen)
        return;
    // start ends any running recording first and keeps the command-line table path as the table
    // the session started on.
    app.part<ScriptRecording>().start(app.path(*chosen), app.state.CommandLinePath);
    // If a header line cannot be written, the half-started recording is closed before the error
    // goes on, so the menu items are left as they were.
    try {
        app.part<ScriptRecording>().writeLine("# A session recorded by specdesk. Replay it with");
        app.part<ScriptRecording>().writeLine("#   specdesk-script SCRIPT TABLE         (on one table)");
        app.part<ScriptRecording>().writeLine("#   specdesk-script SCRIPT --each FILE... (on many)");
    } catch (...) {
        app.part<ScriptRecording>().stop();
        throw;
    }
    app.controls[FileRecord1].visible = false;
    app.controls[FileRecordStop1].visible = true;
}

void FileRecordStop1Execute(App& app)
{
    stopRecording(app);
}

void stopRecording(App& app)
{
    // stop does nothing when no recording runs, so this call may also just reset the two menu
    // items.
    app.part<ScriptRecording>().stop();
    app.controls[FileRecord1].visible = true;
    app.controls[FileRecordStop1].visible = false;
}

namespace {

constexpr ControlDeclaration recordingControls[] = {FileRecord1, FileRecordStop1};

// They show whether a recording runs, which undo does not take back.
constexpr std::string_view leftAloneByUndo[] = {FileRecord1.name, FileRecordStop1.name};

constexpr Command recordingCommands[] = {
    inMenu(FileRecord1.name, FileRecord1Execute, "File1", "N1",
           "Write every action from now on into a script that specdesk-script replays"),
    inMenu(FileRecordStop1.name, FileRecordStop1Execute, "File1", "N1", "Close the script being recorded"),
};

} // namespace

Room recordingRoom()
{
    return {"recording", recordingControls, {}, recordingCommands, {}, {}, leftAloneByUndo};
}
