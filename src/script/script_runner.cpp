/*
 * Turns script lines into steps and runs them against the application's controls and handlers
 * without a window. Each line has its table, parameter and output placeholders filled in. It is
 * then parsed and has its file paths placed relative to the session's folder, and a visitor runs
 * it. ScriptReader lets one line be pushed back, so leading answers can be queued before start-up
 * and the rest read afterwards. runScriptLines stops at the first fault, at a close request or at
 * the deadline, and at the end requires that every queued answer was asked for.
 */
#include "script/script_runner.h"

#include "app/rooms.h"
#include "app/snapshot.h"
#include "continuum/point_picking.h"
#include "core/command_runner.h"
#include "data_steps/data_step_actions.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/bitmap_file.h"
#include "plot/cursor_readout.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "plot/plot_release.h"
#include "recording/script_parser.h"
#include "recording/script_writer.h"
#include "recording/session_recorder.h"
#include "script/script_placeholders.h"

#include <istream>
#include <ostream>
#include <string>

namespace {

Control& controlNamed(App& app, const std::string& name)
{
    // app.controls.find gives null for a name it does not know.
    Control* control = app.controls.find(name);
    if (control == nullptr)
        throw ScriptFault("unknown control \"" + name + "\"");
    return *control;
}

Control& controlOfKind(App& app, const std::string& name, ControlKind kind, const char* kindName)
{
    Control& control = controlNamed(app, name);
    if (control.kind != kind)
        throw ScriptFault(name + " is not " + kindName);
    return control;
}

// A hidden control cannot be clicked, typed into or ticked.
Control& visibleControl(App& app, const std::string& name, ControlKind kind, const char* kindName)
{
    Control& control = controlOfKind(app, name, kind, kindName);
    if (!control.visible)
        throw ScriptFault(name + " is hidden");
    return control;
}

MemoControl& tableNamed(App& app, const std::string& name)
{
    if (name == "Memo1")
        return app.controls.Memo1;
    if (name == "Memo2")
        return app.controls.Memo2;
    // Called first so an unknown name gets the unknown-control message; a known control that is no
    // table falls through to the next throw.
    controlNamed(app, name);
    throw ScriptFault(name + " is not a table (Memo1 or Memo2)");
}

/** The plot control a mouse step acts on: Image1, shown. */
void requirePlot(App& app, const std::string& name, const char* verb)
{
    Control& control = controlNamed(app, name);
    // Compared by address, since only that one control object is the plot.
    if (&control != &app.controls.Image1)
        throw ScriptFault(std::string(verb) + " acts only on the plot Image1, not " + name);
    if (!control.visible)
        throw ScriptFault(name + " is hidden");
}

const Command& clickable(App& app, const std::string& name)
{
    controlNamed(app, name);
    // Being clickable depends on clickCommand knowing the name, not on the control's kind.
    const Command* command = clickCommand(name);
    if (command == nullptr)
        throw ScriptFault(name + " cannot be clicked");
    return *command;
}

// A script presses keys as if the plot had the keyboard: a key of the window first, then one of the plot.
const Command& shortcut(const std::string& key)
{
    const Command* command = keyCommand(key, KeyScope::Window);
    if (command == nullptr)
        command = keyCommand(key, KeyScope::Plot);
    if (command == nullptr)
        throw ScriptFault("unknown shortcut \"" + key + "\"");
    return *command;
}

Control& mouseTarget(App& app, const std::string& name)
{
    Control& control = controlNamed(app, name);
    // A release over Label9 goes to MouseD, one over Image1 to the plot release, as StepRunner
    // shows.
    if (&control != &app.controls.Image1 && &control != &app.controls.Label9)
        throw ScriptFault("a mouse release picks points only over Image1 or Label9, not " + name);
    return control;
}

// What can be known of a step before the steps ahead of it have run.
struct StepChecker {
    // Only looks controls and commands up; no step is run and no control changed.
    App& app;

    void operator()(const ClickStep& step) const { clickable(app, step.control); }
    void operator()(const KeyStep& step) const { shortcut(step.key); }
    void operator()(const TextStep& step) const
    {
        controlOfKind(app, step.control, ControlKind::Edit, "an edit box");
    }
    void operator()(const CheckStep& step) const
    {
        controlOfKind(app, step.control, ControlKind::CheckBox, "a check box");
    }
    void operator()(const SelectStep& step) const
    {
        controlOfKind(app, step.control, ControlKind::RadioButton, "a radio button");
    }
    void operator()(const TableStep& step) const { tableNamed(app, step.control); }
    void operator()(const LineStep& step) const { tableNamed(app, step.control); }
    void operator()(const MouseUpStep& step) const { mouseTarget(app, step.control); }
    // Mouse moves, wheels, drags, answers, dumps, pictures and the pick, mark and view steps pass
    // unchecked here.
    template <typename Other> void operator()(const Other&) const {}
};

// A command with no handler does nothing; otherwise the handler runs through runCommand with the
// step's name.
void runHandler(App& app, const Command& command, const ScriptStep& step)
{
    // The clipboard actions act on the focused text, and there is none without a window.
    if (command.handler != nullptr)
        runCommand(app, command.handler, commandName(step));
}

struct StepRunner {
    ScriptSession& session;
    // The script line being run, used only so an answer step can note where it came from.
    int lineNumber;

    App& app() const { return session.app; }

    void operator()(const ClickStep& step) const
    {
        const Command& command = clickable(app(), step.control);
        // Visibility is checked only after the name is known to be clickable.
        if (!controlNamed(app(), step.control).visible)
            throw ScriptFault(step.control + " is hidden");
        runHandler(app(), command, step);
    }

    // A key step is not tied to any control, so no visibility is checked.
    void operator()(const KeyStep& step) const { runHandler(app(), shortcut(step.key), step); }

    void operator()(const TextStep& step) const
    {
        // Edit boxes must be visible as well as of the right kind before their text is set.
        visibleControl(app(), step.control, ControlKind::Edit, "an edit box").text = step.value;
    }

    void operator()(const CheckStep& step) const
    {
        visibleControl(app(), step.control, ControlKind::CheckBox, "a check box").checked = step.checked;
    }

    void operator()(const SelectStep& step) const
    {
        app().controls.selectRadio(
            visibleControl(app(), step.control, ControlKind::RadioButton, "a radio button"));
    }

    void operator()(const TableStep& step) const
    {
        MemoControl& table = tableNamed(app(), step.control);
        try {
            // app().path turns the script's path into a file path; a file error becomes a script
            // fault, so the run ends as faulty.
            table.lines.loadFromFile(app().path(step.file));
        } catch (const FileError& error) {
            throw ScriptFault(error.what());
        }
    }

    void operator()(const LineStep& step) const
    {
        MemoControl& table = tableNamed(app(), step.control);
        // An index equal to the line count passes this check; only larger ones fail, e.g. index 4
        // on a 3-line table.
        if (step.index > table.lines.count())
            throw ScriptFault("line " + std::to_string(step.index) + " is past the end of " + step.control +
                              " (" + std::to_string(table.lines.count()) + " lines)");
        table.lines.setLine(step.index, step.text);
    }

    void operator()(const MouseUpStep& step) const
    {
        const Control& control = mouseTarget(app(), step.control);
        if (!control.visible)
            throw ScriptFault(step.control + " is hidden");
        // Every button picks alike; over the plot the release goes where every plot release goes.
        const int x = step.x;
        const int y = step.y;
        if (&control == &app().controls.Label9) {
            runCommand(
                app(), [x, y](App& a) { MouseD(a, x, y); }, commandName(step));
            return;
        }
        const MouseButton button = step.button;
        runCommand(
            app(),
            [x, y, button](App& a) {
                // A release is passed as a drag whose start and end are the same point.
                releaseOnPlot(a, {x, y, x, y, button});
            },
            commandName(step));
    }

    void operator()(const MouseMoveStep& step) const
    {
        requirePlot(app(), step.control, "mousemove");
        // The read-out only looks.
        runWithoutUndo(app(), [&step](App& a) { PlotMouseMove(a, step.x, step.y); });
    }

    void operator()(const WheelStep& step) const
    {
        requirePlot(app(), step.control, "wheel");
        // Unlike a mouse move, a wheel step runs as a command.
        runCommand(
            app(), [&step](App& a) { PlotWheel(a, step.x, step.y, step.steps, step.shift); },
            commandName(step));
    }

    void operator()(const DragStep& step) const
    {
        requirePlot(app(), step.control, "drag");
        runCommand(
            app(),
            [&step](App& a) {
                releaseOnPlot(a, {step.x1, step.y1, step.x2, step.y2, step.button});
            },
            commandName(step));
    }

    // Pick, mark and view call their actions directly rather than through runCommand.
    void operator()(const PickStep& step) const { pickAt(app(), inFrame(step.x, step.rest), step.y); }

    void operator()(const MarkStep& step) const
    {
        markAt(app(), inFrame(step.x1, step.rest), inFrame(step.x2, step.rest));
    }

    void operator()(const ViewStep& step) const
    {
        std::optional<std::pair<double, double>> y;
        // A y range is passed only when both ends are given; otherwise viewAt gets none.
        if (step.y1 && step.y2)
            y = std::pair(*step.y1, *step.y2);
        viewAt(app(), inFrame(step.x1, step.rest), inFrame(step.x2, step.rest), y);
    }

    // A rest-frame value as the spectrum shows it.
    double inFrame(double x, bool rest) const
    {
        // A rest-frame x is multiplied by 1 + z, e.g. 5000 at z = 0.5 gives 7500; with no z
        // parameter, redshiftOf raises a ScriptFault.
        return rest ? x * (1 + redshiftOf(session.surroundings.parameters)) : x;
    }

    void operator()(const AnswerStep& step) const
    {
        // Line numbers are kept in queuing order, so runScriptLines can name the first answer left
        // unused.
        session.ui.queue(step.answer);
        session.answerLines.push_back(lineNumber);
    }

    void operator()(const DumpStep& step) const
    {
        try {
            // The snapshot is given whether the dialogs have asked to close, along with the
            // application state.
            replaceFileWhole(app().path(step.file), snapshotJson(app(), session.ui.closeRequested()),
                             SaveKind::User);
        } catch (const FileError& error) {
            throw ScriptFault(error.what());
        }
    }

    void operator()(const PictureStep& step) const
    {
        // Saving the picture is a command of the program: its failure is an error the user sees. It
        // only looks, and makes no undo step.
        const FilePath file = app().path(step.file);
        runWithoutUndo(app(), [&file](App& a) {
            writeBitmapFile(file, a.controls.Image1.picture.raster(), SaveKind::User);
        });
    }
};

// A relative path of the script lies in the session's folder; a path of drive C and an absolute
// path stay where they are.
std::string placedInFolder(const ScriptSession& session, const std::string& path)
{
    // With no session folder, or an empty path, the path stays as written; e.g. folder out and
    // path a.txt give out/a.txt.
    if (session.folder.empty() || path.empty() || session.app.path(path).native.is_absolute())
        return path;
    return (session.folder / path).string();
}

// A recording names the tables it keeps beside itself relative to itself.
std::string placedTable(const ScriptSession& session, const std::string& path)
{
    const std::string placed = placedInFolder(session, path);
    // Only relative paths can be looked for beside the script.
    if (session.scriptFolder.empty() || path.empty() || session.app.path(path).native.is_absolute())
        return placed;
    std::error_code error;
    const std::filesystem::path besideScript = session.scriptFolder / path;
    // The folder-placed path wins when it exists, and also when nothing lies beside the script;
    // exists reports false on error, so an unreadable path counts as missing.
    if (std::filesystem::exists(session.app.path(placed).native, error) ||
        !std::filesystem::exists(besideScript, error))
        return placed;
    return besideScript.string();
}

struct FolderPlacer {
    const ScriptSession& session;

    void operator()(AnswerStep& step) const
    {
        // Only open and save answers carry a path to place.
        if (step.answer.kind == ScriptedAnswer::Kind::Open || step.answer.kind == ScriptedAnswer::Kind::Save)
            step.answer.path = placedInFolder(session, step.answer.path);
    }
    // Only tables may be found beside the script; dumps and pictures go to the session folder.
    void operator()(TableStep& step) const { step.file = placedTable(session, step.file); }
    void operator()(DumpStep& step) const { step.file = placedInFolder(session, step.file); }
    void operator()(PictureStep& step) const { step.file = placedInFolder(session, step.file); }
    template <typename Other> void operator()(Other&) const {}
};

// What the user does in the window, and what the window records as such.
bool isWindowAction(const ScriptStep& step)
{
    // Only these kinds go through the recorder in runScriptLines; typing, ticks, selections and
    // answers run directly.
    return std::holds_alternative<ClickStep>(step) || std::holds_alternative<KeyStep>(step) ||
           std::holds_alternative<MouseUpStep>(step) || std::holds_alternative<DragStep>(step) ||
           std::holds_alternative<WheelStep>(step);
}

void reportFault(std::ostream& faults, int lineNumber, const std::string& text)
{
    faults << "script line " << lineNumber << ": " << text << std::endl;
}

} // namespace

void checkStepNames(App& app, const ScriptStep& step)
{
    std::visit(StepChecker{app}, step);
}

void runStep(ScriptSession& session, const ScriptStep& step, int lineNumber)
{
    // The status bar is seen as a line when a step changes it, and at every mouse move.
    const std::string statusBefore = session.app.controls[StatusBar1].text;
    // The status was copied above because the step may change it in place.
    std::visit(StepRunner{session, lineNumber}, step);
    const std::string& status = session.app.controls[StatusBar1].text;
    if (status != statusBefore || std::holds_alternative<MouseMoveStep>(step))
        session.ui.report("status: " + status);
}

std::optional<ScriptStep> sessionStep(const ScriptSession& session, std::string_view line)
{
    // Refused only when the line parses as a step, so the placeholder in a line that
    // parseScriptLine gives no step for does not fault.
    if (session.table.empty() && line.find(TablePlaceholder) != std::string_view::npos &&
        parseScriptLine(line).has_value())
        throw ScriptFault(std::string("the script names the table as ") + std::string(TablePlaceholder) +
                          ", but no table was given");
    const std::string placed =
        withPlaceholders(withTableSubstituted(line, session.table), placeholdersOf(session));
    std::optional<ScriptStep> step = parseScriptLine(placed);
    // Paths are placed after parsing, so only the step's file fields move, never other text of the
    // line.
    if (step)
        std::visit(FolderPlacer{session}, *step);
    return step;
}

std::filesystem::path scriptFolderOf(const std::string& scriptName)
{
    // Standard input has no folder, so no table is looked for beside it.
    if (scriptName == "-")
        return {};
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(scriptName, error);
    // On failure the folder is empty, which turns the beside-script lookup off.
    return error ? std::filesystem::path() : absolute.parent_path();
}

bool ScriptReader::next(std::string& line)
{
    if (heldBack_) {
        // A held-back line is returned before reading further, and the line count goes back up to
        // that line's number.
        line = std::move(*heldBack_);
        heldBack_.reset();
        ++lineNumber_;
        return true;
    }
    if (!std::getline(script_, line))
        return false;
    ++lineNumber_;
    return true;
}

void ScriptReader::putBack(std::string line)
{
    heldBack_ = std::move(line);
    // Only one line can be held; a second putBack before next would replace the first.
    --lineNumber_;
}

void queueLeadingAnswers(ScriptSession& session, ScriptReader& script)
{
    std::string line;
    while (script.next(line)) {
        std::optional<ScriptStep> step;
        try {
            step = sessionStep(session, line);
        } catch (const ScriptFault&) {
            // Reported where it always was, after the start-up, when the line is read again.
            script.putBack(std::move(line));
            break;
        }
        // The first line that is a step but no answer ends the queuing and runs after start-up;
        // lines that give no step are consumed here.
        if (step && !std::holds_alternative<AnswerStep>(*step)) {
            script.putBack(std::move(line));
            break;
        }
        // Running an answer step queues it on the dialogs and notes its line number.
        if (step)
            runStep(session, *step, script.lineNumber());
    }
}

int runScriptLines(ScriptSession& session, ScriptReader& script, std::ostream& faults)
{
    std::string line;
    // A close request from the dialogs ends the script before its next line, leaving later lines
    // unread.
    while (!session.ui.closeRequested() && script.next(line)) {
        const int lineNumber = script.lineNumber();
        try {
            const auto& deadline = session.surroundings.deadline;
            // The deadline is checked before each line, not while a step runs.
            if (deadline && std::chrono::steady_clock::now() > *deadline)
                throw ScriptTimedOut("timed out: the time --timeout allows is over");
            if (const auto step = sessionStep(session, line)) {
                // Window actions are handed to the recorder's perform with the step run as a
                // callback.
                if (session.recorder != nullptr && isWindowAction(*step))
                    session.recorder->perform(session.app, *step,
                                              [&] { runStep(session, *step, lineNumber); });
                else
                    runStep(session, *step, lineNumber);
            }
        } catch (const ScriptFault& fault) {
            reportFault(faults, lineNumber, fault.what());
            // A fault stops the run at once; later lines are not read.
            return ScriptFaulty;
        } catch (const std::exception& failure) {
            // Not an error of the program's own (those are output lines): a failure it has no report for.
            reportFault(faults, lineNumber, std::string("the command failed: ") + failure.what());
            return ScriptFailed;
        }
    }
    if (script.bad()) {
        faults << "the script cannot be read after line " << script.lineNumber() << std::endl;
        return ScriptFaulty;
    }
    if (const std::size_t left = session.ui.pendingAnswers(); left > 0) {
        // Answers are used in queued order, so the first of the last left answers is the first
        // unused, e.g. 5 queued with 2 left gives answerLines[3].
        const int firstUnused = session.answerLines[session.answerLines.size() - left];
        reportFault(faults, firstUnused, "the answer was never asked for");
        return ScriptFaulty;
    }
    return ScriptRan;
}

int runScriptLines(ScriptSession& session, std::istream& script, std::ostream& faults)
{
    ScriptReader reader(script);
    return runScriptLines(session, reader, faults);
}
