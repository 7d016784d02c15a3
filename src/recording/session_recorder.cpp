/*
 * Records the user's session as script steps. perform wraps each action in this order: it writes
 * the control edits made since the last remembered snapshot, clears the dialog answers, lets
 * plot-step reading look at the state before the gesture, and runs the action. It then writes the
 * answers collected meanwhile (with placeholder paths) and the step, and takes a new snapshot.
 * Edits are found by comparing snapshots control by control and table by table; a lightly changed
 * table becomes line steps, and any other changed table is kept in a file beside the script. A
 * file error stops recording and reports it; a step that cannot be a script line is written as a
 * comment line and shown to the user.
 */
#include "recording/session_recorder.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "recording/plot_step_reading.h"
#include "recording/recording_commands.h"
#include "recording/script_writer.h"

namespace {

// A few changed lines are written as `line` steps; a table edited more than that (or shortened)
// is kept in a file beside the script and loaded whole by a `table` step.
constexpr int MaxLineSteps = 20;

// Open answers get the table placeholder and save answers the output placeholder; answers of any
// other kind pass unchanged.
ScriptedAnswer withPlaceholder(ScriptedAnswer answer, const std::string& startTable)
{
    if (answer.kind == ScriptedAnswer::Kind::Open)
        answer.path = withTablePlaceholder(answer.path, startTable);
    if (answer.kind == ScriptedAnswer::Kind::Save)
        answer.path = withOutputPlaceholder(answer.path, startTable);
    return answer;
}

/** The `line` steps that turn `before` into `now`, or nothing when they cannot (or are too many). */
std::optional<std::vector<ScriptStep>> lineSteps(const char* name, const TableText& before,
                                                 const TableText& now)
{
    // Line steps can only set lines, not remove them, so a shortened table is left to a table
    // file.
    if (now.count() < before.count())
        return std::nullopt;
    std::vector<ScriptStep> steps;
    TableText replayed = before;
    for (int i = 0; i < now.count(); ++i) {
        if (i < before.count() && before.line(i) == now.line(i))
            continue;
        // The 21st differing line gives up; for example, 20 changed lines give 20 steps, while 21
        // send the whole table to a file.
        if (static_cast<int>(steps.size()) == MaxLineSteps)
            return std::nullopt;
        steps.push_back(LineStep{name, i, now.line(i)});
        replayed.setLine(i, now.line(i));
    }
    // The final comparison confirms that applying the steps to the old table really rebuilds the
    // new one; otherwise the table file is used.
    if (!(replayed == now))
        return std::nullopt;
    return steps;
}

void reportRecordingStopped(App& app, const FileError& error)
{
    stopRecording(app);
    std::string text = error.what();
    // A period is added so the two sentences join; for example, "Disk full" becomes "Disk full.
    // The session is no longer recorded."
    if (!text.empty() && text.back() != '.')
        text += '.';
    app.ui.reportError(text + " The session is no longer recorded.");
}

} // namespace

void SessionRecorder::perform(App& app, const ScriptStep& step, const std::function<void()>& action)
{
    const bool recording = app.part<ScriptRecording>().active();
    // Edits are noted before the answers are cleared and before the action runs, so they are
    // written ahead of the action in the script.
    if (recording)
        noteEdits(app);
    answers_.clear();
    PlotStepReading::AfterGesture reading;
    if (recording && app.part<PlotStepReading>().beforeGesture)
        reading = app.part<PlotStepReading>().beforeGesture(app, step);
    action();
    // Activity is checked again because the action itself may have started or stopped recording;
    // only an action that runs with recording active throughout is written.
    if (recording && app.part<ScriptRecording>().active()) {
        std::vector<ScriptStep> steps;
        for (const ScriptedAnswer& answer : answers_)
            steps.push_back(AnswerStep{withPlaceholder(answer, app.part<ScriptRecording>().startTable())});
        // A before-gesture reading, when present, decides what step (if any) is written after the
        // action; the answers are written either way.
        if (const std::optional<ScriptStep> written = reading ? reading(app) : step)
            steps.push_back(*written);
        write(app, steps);
    }
    answers_.clear();
    // The snapshot is taken after the action, so the action's own changes to the controls are not
    // later mistaken for user edits.
    if (app.part<ScriptRecording>().active())
        remembered_ = userState(app.controls);
    else
        remembered_.reset();
}

void SessionRecorder::noteEdits(App& app)
{
    if (!app.part<ScriptRecording>().active())
        return;
    UserState now = userState(app.controls);
    // The first call after recording starts has no snapshot yet, so it only remembers the current
    // state.
    if (remembered_) {
        try {
            write(app, editsSince(app, *remembered_, now));
        } catch (const FileError& error) {
            reportRecordingStopped(app, error);
        }
    }
    remembered_ = std::move(now);
}

SessionRecorder::UserState SessionRecorder::userState(const Controls& controls) const
{
    UserState state;
    for (const auto& [name, control] : controls.all()) {
        // Texts and checks are stored in the order of controls.all(), and editsSince indexes them
        // by that same position. Non-edit controls get an empty text so the indices stay aligned.
        state.texts.push_back(control->kind == ControlKind::Edit ? control->text : std::string());
        state.checks.push_back(control->checked);
    }
    state.memo1 = controls.Memo1.lines;
    state.memo2 = controls.Memo2.lines;
    return state;
}

std::vector<ScriptStep> SessionRecorder::editsSince(App& app, const UserState& before, const UserState& now)
{
    std::vector<ScriptStep> steps;
    const auto& all = app.controls.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string name(all[i].first);
        switch (all[i].second->kind) {
        case ControlKind::Edit:
            if (before.texts[i] != now.texts[i])
                steps.push_back(TextStep{name, now.texts[i]});
            break;
        case ControlKind::CheckBox:
            if (before.checks[i] != now.checks[i])
                steps.push_back(CheckStep{name, now.checks[i]});
            break;
        case ControlKind::RadioButton:
            // Only a radio button that became selected gives a step; the deselection of the others
            // follows from the selection.
            if (now.checks[i] && !before.checks[i])
                steps.push_back(SelectStep{name});
            break;
        default:
            break;
        }
    }
    for (ScriptStep& step : tableEdits(app, "Memo1", before.memo1, now.memo1))
        steps.push_back(std::move(step));
    for (ScriptStep& step : tableEdits(app, "Memo2", before.memo2, now.memo2))
        steps.push_back(std::move(step));
    return steps;
}

std::vector<ScriptStep> SessionRecorder::tableEdits(App& app, const char* name, const TableText& before,
                                                    const TableText& now)
{
    if (before == now)
        return {};
    if (auto steps = lineSteps(name, before, now))
        return std::move(*steps);
    // Beside the script and named relative to it, so the recording and the tables it loads travel
    // together; the runner finds the file beside the script.
    const FilePath& script = app.part<ScriptRecording>().file();
    // The counter is shared by both tables, so every kept file gets a distinct name. For example,
    // if this is the second kept table overall and it is Memo1, a script at run.spd gives
    // run.spd.Memo1-2.txt.
    const std::string suffix = "." + std::string(name) + "-" + std::to_string(++tableFiles_) + ".txt";
    const FilePath kept{script.shown + suffix, script.native.string() + suffix};
    replaceFileWhole(kept, now.text());
    return {TableStep{name, kept.native.filename().string()}};
}

void SessionRecorder::write(App& app, const std::vector<ScriptStep>& steps)
{
    try {
        for (const ScriptStep& step : steps) {
            std::string line;
            try {
                // A step that cannot be written becomes a comment line, and the remaining steps
                // are still written. A FileError at any point stops the loop.
                line = scriptLine(step);
            } catch (const ScriptFault& fault) {
                app.part<ScriptRecording>().writeLine(std::string("# not recorded: ") + fault.what());
                app.ui.showMessage(std::string("This action cannot be recorded: ") + fault.what());
                continue;
            }
            app.part<ScriptRecording>().writeLine(line);
        }
    } catch (const FileError& error) {
        reportRecordingStopped(app, error);
    }
}
