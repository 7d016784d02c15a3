/*
 * Builds the windowless program from the scripted dialogs, the recorder, a wrapper that records
 * answers given through those dialogs, and an application context made on that wrapper. start runs
 * the command-line start-up outside the undo history. run and startAndRun each build a
 * ScriptSession over these same members and feed it script lines. startAndRun queues the script's
 * leading answers before start-up, so start-up dialogs can take them.
 */
#include "script/headless_session.h"

#include "app/rooms.h"
#include "app/startup.h"
#include "core/command_runner.h"

#include <ostream>

// ui_ and recorder_ must exist before answerRecordingUi_ refers to them, and it must exist before
// app_ is made on it; the member declaration order gives exactly this sequence.
HeadlessSession::HeadlessSession(ScriptedUi::Output output, DriveMapping drive, char separator)
    : ui_(std::move(output), drive), answerRecordingUi_(ui_, recorder_),
      app_(makeProgramApp(answerRecordingUi_, drive, separator))
{
}

int HeadlessSession::start(const std::vector<std::string>& arguments, std::ostream& faults)
{
    try {
        // Only ScriptFault is caught here; any other exception from start-up leaves this function.
        runWithoutUndo(*app_, [&arguments](App& a) { startpart(a, arguments); });
    } catch (const ScriptFault& fault) {
        faults << "start-up: " << fault.what() << std::endl;
        return ScriptFaulty;
    }
    return ScriptRan;
}

int HeadlessSession::run(std::istream& script, std::ostream& faults, const std::filesystem::path& folder)
{
    // The session's table is the path start-up stored as the command-line path, so the table
    // placeholder refers to that.
    ScriptSession session{*app_, ui_, {}, &recorder_, app_->state.CommandLinePath, folder};
    return runScriptLines(session, script, faults);
}

int HeadlessSession::startAndRun(const std::vector<std::string>& arguments, std::istream& script,
                                 std::ostream& faults, const std::filesystem::path& folder,
                                 const std::filesystem::path& scriptFolder,
                                 const ScriptSurroundings& surroundings)
{
    // Start-up has not run yet, so the table is taken from the arguments by startTableOf.
    ScriptSession session{*app_,  ui_,          {},          &recorder_, startTableOf(arguments),
                          folder, scriptFolder, surroundings};
    ScriptReader reader(script);
    // Answers taken here are consumed from reader, so runScriptLines resumes at the first line
    // that was put back.
    queueLeadingAnswers(session, reader);
    // A start-up fault returns before any later script line runs.
    if (const int started = start(arguments, faults); started != ScriptRan)
        return started;
    return runScriptLines(session, reader, faults);
}
