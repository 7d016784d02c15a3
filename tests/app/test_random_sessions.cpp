// Long random user sessions against one application context: every command of the window, random
// texts in the edit boxes, random tables, mouse releases anywhere, random check boxes, radio buttons and
// dialog answers, and working folders that vanish or cannot be written. After every step the state must
// be consistent and every working file written in that step whole; after undo or redo, a working file holds
// bytes it held after an earlier step.
//
// Reproducible: SPECDESK_RANDOM_SEED picks the session, SPECDESK_RANDOM_STEPS its length (default 3000).
//   SPECDESK_RANDOM_STEPS=200000 SPECDESK_RANDOM_SEED=7 tests_app --gtest_filter='RandomSessions.*'
// A failure names the seed, the step and the last actions.

#include "app/rooms.h"
#include "app/startup.h"
#include "continuum/point_picking.h"
#include "core/app_context.h"
#include "core/command_runner.h"
#include "platform/app_error.h"
#include "platform/bitmap_file.h"
#include "plot/cursor_readout.h"
#include "plot/plot_navigation.h"
#include "plot/plot_release.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Reads a decimal number from the environment; an unset or empty variable gives the fallback,
// while text that strtoull cannot parse gives 0.
unsigned long long environmentNumber(const char* name, unsigned long long fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// File names a user may give: blanks, quotes, '$', a newline, shell syntax, non-ASCII letters.
const std::vector<std::string> userFileNames{
    "plain.txt",
    "with blank.txt",
    "quote\"double.txt",
    "quote'single.txt",
    "$HOME.txt",
    "new\nline.txt",
    "sp\xC3\xA9ktrum \xE2\x82\xAC.txt",
    "`touch pwned`.txt",
    "a;b&&c|d.txt",
    "-dash.txt",
};

// The dialogs answer at random from the user's files, missing places and folders. Closing the window
// is only counted: a real window would end there, the session simply goes on.
// Files a hostile user leaves where a table is opened or saved: a named pipe, a link to the endless
// /dev/zero, a link to a table, a write-protected table. None may block, be read without end, or be
// destroyed by a save.
const std::vector<std::string> hostileFileNames{"pipe.txt", "zero.txt", "link.txt", "protected.txt"};

// Answers every UI request from the session's generator, so each dialog answer is reproduced by
// the seed; it counts messages, error reports, close requests and program starts for the final
// report.
class RandomUi : public UiServices {
  public:
    // Keeps a reference to the generator, which must outlive this object; Session declares random_
    // before ui_, so the generator is built first.
    RandomUi(std::mt19937_64& random, const fs::path& userFolder) : random_(random), userFolder_(userFolder)
    {
    }

    void showMessage(const std::string&) override { ++messages; }
    void reportError(const std::string&) override { ++errors; }
    Answer confirm(const std::string&) override
    {
        // Yes, No and Cancel come up equally often.
        static constexpr Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
        return answers[pick(3)];
    }
    std::optional<std::string> openDialog(const FileDialogRequest&) override { return chosenPath(); }
    std::optional<std::string> saveDialog(const FileDialogRequest&) override { return chosenPath(); }
    void closeMainWindow() override { ++closeRequests; }
    void startProgram(const std::string&, int) override { ++launches; }
    void showHelp(const std::string&) override {}
    // The browser opens half of the time.
    bool openBrowser(const std::string&) override { return pick(2) == 0; }
    void showAbout() override {}
    // Every form is dismissed without answers.
    std::optional<Form> ask(const Form&) override { return std::nullopt; }

    int messages = 0;
    int errors = 0;
    int closeRequests = 0;
    int launches = 0;

  private:
    // Uniform in 0 to n - 1; n must not be zero, since n - 1 would wrap around for an unsigned
    // size.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    // Out of ten answers: one cancel, one path in a missing folder, one folder, one empty string,
    // four hostile files and two ordinary user files.
    std::optional<std::string> chosenPath()
    {
        switch (pick(10)) {
        case 0:
            return std::nullopt;
        case 1:
            return (userFolder_ / "missing folder" / "x.txt").string();
        case 2:
            return userFolder_.string(); // a folder, not a file
        case 3:
            return std::string();
        case 4:
        case 5:
        case 6:
        case 7:
            return (userFolder_ / hostileFileNames[pick(hostileFileNames.size())]).string();
        default:
            return (userFolder_ / userFileNames[pick(userFileNames.size())]).string();
        }
    }

    std::mt19937_64& random_;
    fs::path userFolder_;
};

// The write-protected table's contents; checkInvariants compares the file to them after every
// step.
const char* const ProtectedTable = "1 2\r\n3 4\r\n";

// One reproducible session: the generator, a temporary drive with the program's folders, a user
// folder of files and the application. Members are built in declaration order, and ui_ and app_
// depend on the ones before them.
class Session {
  public:
    explicit Session(unsigned long long seed)
        : seed_(seed), random_(seed), drive_(TempDrive::Layout::Installed),
          userFolder_(drive_.root() / "user files"), ui_(random_, userFolder_),
          app_(makeProgramApp(ui_, drive_.mapping(), '.'))
    {
        fs::create_directories(userFolder_);
        for (const std::string& name : userFileNames)
            writeFileBytes(userFolder_ / name, randomTable());
        ::mkfifo((userFolder_ / "pipe.txt").c_str(), 0600);
        fs::create_symlink("/dev/zero", userFolder_ / "zero.txt");
        // A relative target, so the link resolves inside the user folder to the first user file.
        fs::create_symlink(userFileNames.front(), userFolder_ / "link.txt");
        writeFileBytes(userFolder_ / "protected.txt", ProtectedTable);
        // Owner read only, so a save onto it must fail rather than replace it.
        fs::permissions(userFolder_ / "protected.txt", fs::perms::owner_read);
        // Half of the start-ups get one user file as a command-line argument.
        const std::vector<std::string> arguments =
            pick(2) == 0 ? std::vector<std::string>{}
                         : std::vector<std::string>{
                               (userFolder_ / userFileNames[pick(userFileNames.size())]).string()};
        log("start-up with " + std::to_string(arguments.size()) + " argument(s)");
        runCommand(*app_, [&arguments](App& a) { startpart(a, arguments); });
        // The files present after start-up are the first baseline, so start-up writes are not
        // checked as a step's writes.
        rememberWorkingFiles();
    }

    /** @brief One random user action; the failure text when an invariant broke afterwards. */
    std::string step(long number)
    {
        // Only clickSomething sets this again, and only for undo or redo.
        historyMoved_ = false;
        // Out of 100: 40 clicks, 15 typed texts, 10 pasted tables, 10 mouse actions, 10 check
        // boxes, 7 radio buttons, 3 shortcuts and 5 changes to the working folders.
        const std::size_t kind = pick(100);
        if (kind < 40)
            clickSomething();
        else if (kind < 55)
            typeText();
        else if (kind < 65)
            pasteTable();
        else if (kind < 75)
            releaseMouse();
        else if (kind < 85)
            tickCheckBox();
        else if (kind < 92)
            selectRadio();
        else if (kind < 95)
            pressShortcut();
        else
            changeWorkingFolders();
        return checkInvariants(number);
    }

    const RandomUi& ui() const { return ui_; }

  private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    // Both bounds are inclusive.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Only the last 12 actions are kept for the failure report.
    void log(std::string action)
    {
        recent_.push_back(std::move(action));
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    // A third are random integers, a third random reals printed at the stream's default precision,
    // and a third come from the list of edge texts: overflow, locale commas, blanks, words and
    // malformed numbers.
    std::string numberText()
    {
        static const std::vector<std::string> texts{
            "0",
            "1",
            "-1",
            "2.5",
            "2,5",
            "10",
            "100",
            "0.0001",
            "1e308",
            "1E4932",
            "1E4933",
            "1E-4951",
            "1e-5000",
            "-0",
            "2147483647",
            "2147483648",
            "-2147483649",
            "",
            " ",
            "abc",
            "1.2.3",
            "12a",
            "NAN",
            "INF",
            "  7  ",
            "1e",
            "+",
            "0x10",
            "9999999999999999999999",
            "-1E-300",
            "3",
            "5",
            "50",
            "480",
            "TOP",
            "Z for red shift",
        };
        switch (pick(3)) {
        case 0:
            return std::to_string(between(-1000, 100000));
        case 1: {
            std::ostringstream text;
            text << std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
            return text.str();
        }
        default:
            return texts[pick(texts.size())];
        }
    }

    // A table: valid two or three columns, with or without a count line (right or wrong), garbage,
    // CR-only breaks, tabs and commas, empty, or longer than the arrays hold.
    std::string randomTable()
    {
        // One in twenty tables is empty, one is 1 to 64 NUL bytes, one is about 30000 lines, and
        // in one about a fiftieth of the lines are garbage; the rest have 1 to 300 lines.
        const std::size_t kind = pick(20);
        if (kind == 0)
            return "";
        if (kind == 1)
            return std::string(static_cast<std::size_t>(between(1, 64)), '\0');
        int lines = between(1, 300);
        if (kind == 2)
            lines = between(29990, 30010);
        const bool threeColumns = pick(3) == 0;
        const char* const breaks[] = {"\r\n", "\n", "\r"};
        const char* lineBreak = breaks[pick(3)];
        const char* const separators[] = {" ", "\t", ",", "   "};
        const char* separator = separators[pick(4)];
        std::string text;
        // A third of the tables start with a count line of lines + 1, and a quarter of those add
        // -3 to 3: for 10 lines, 11 or anything from 8 to 14.
        if (pick(3) == 0)
            text += std::to_string(lines + 1 + (pick(4) == 0 ? between(-3, 3) : 0)) + lineBreak;
        // X starts between 1000 and 9000 and rises 0.5 per line; Y cycles through 17 values from
        // 1.00 to 1.16.
        double x = std::uniform_real_distribution<double>(1000, 9000)(random_);
        for (int i = 0; i < lines; ++i) {
            x += 0.5;
            if (kind == 3 && pick(50) == 0) {
                text += "garbage \xFF\xFE line";
            } else {
                text += std::to_string(x) + separator + std::to_string(1.0 + 0.01 * (i % 17));
                if (threeColumns)
                    text += std::string(separator) + std::to_string(0.5 + 0.001 * i);
            }
            text += lineBreak;
        }
        return text;
    }

    // Clicks a random visible control that has a click command with a handler; there must be at
    // least one, since pick needs a nonzero count.
    void clickSomething()
    {
        std::vector<std::pair<std::string_view, Handler>> clickable;
        for (const auto& [name, control] : app_->controls.all()) {
            const Command* command = clickCommand(name);
            if (command != nullptr && command->handler != nullptr && control->visible)
                clickable.emplace_back(name, command->handler);
        }
        const auto& [name, handler] = clickable[pick(clickable.size())];
        log("click " + std::string(name));
        // Marks undo and redo so that checkInvariants compares changed files against earlier
        // versions and skips the wholeness rules.
        historyMoved_ = name == "EditUndo1" || name == "EditRedo1";
        runCommand(*app_, handler, name);
    }

    void pressShortcut()
    {
        static const char* const keys[] = {"Ctrl+N", "Ctrl+O", "Ctrl+S"};
        const char* key = keys[pick(3)];
        log(std::string("key ") + key);
        // These three keys are expected to be bound in the window scope, as the result is
        // dereferenced without a check.
        runCommand(*app_, keyCommand(key, KeyScope::Window)->handler);
    }

    // Visible controls of one kind, with their names; callers rely on the list not being empty.
    std::vector<std::pair<std::string_view, Control*>> controlsOfKind(ControlKind kind)
    {
        std::vector<std::pair<std::string_view, Control*>> found;
        for (const auto& entry : app_->controls.all())
            if (entry.second->kind == kind && entry.second->visible)
                found.push_back(entry);
        return found;
    }

    void typeText()
    {
        const auto edits = controlsOfKind(ControlKind::Edit);
        const auto& [name, edit] = edits[pick(edits.size())];
        // Typing only changes the text; later commands read it.
        edit->text = numberText();
        log("text " + std::string(name) + " '" + edit->text + "'");
    }

    void tickCheckBox()
    {
        const auto boxes = controlsOfKind(ControlKind::CheckBox);
        const auto& [name, box] = boxes[pick(boxes.size())];
        box->checked = !box->checked;
        log(std::string(box->checked ? "check " : "uncheck ") + std::string(name));
    }

    void selectRadio()
    {
        const auto radios = controlsOfKind(ControlKind::RadioButton);
        const auto& [name, radio] = radios[pick(radios.size())];
        app_->controls.selectRadio(*radio);
        log("select " + std::string(name));
    }

    void pasteTable()
    {
        // Either table gets the new text directly; no handler runs.
        MemoControl& table = pick(2) == 0 ? app_->controls.Memo1 : app_->controls.Memo2;
        table.lines.setText(randomTable());
        log(std::string(&table == &app_->controls.Memo1 ? "table Memo1 " : "table Memo2 ") +
            std::to_string(table.lines.count()) + " lines");
    }

    void releaseMouse()
    {
        // Two thirds of the positions lie within 800 by 600 pixels, the rest anywhere in plus or
        // minus 100000.
        const bool inside = pick(3) != 0;
        const int x = inside ? between(0, 799) : between(-100000, 100000);
        const int y = inside ? between(0, 599) : between(-100000, 100000);
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        // Mouse up, drag, wheel and move are equally likely.
        switch (pick(4)) {
        case 0:
            log("mouseup " + at);
            runCommand(*app_, [x, y](App& a) { MouseD(a, x, y); });
            break;
        case 1: {
            // A drag over the plot: a pick, a zoom box or a pan, with the zoom box on or off.
            const int fromX = between(-100, 900);
            const int fromY = between(-100, 700);
            // One of the enum's values 0 to 2.
            const auto button = static_cast<MouseButton>(pick(3));
            log("drag " + std::to_string(fromX) + " " + std::to_string(fromY) + " " + at + " button " +
                std::to_string(static_cast<int>(button)));
            runCommand(*app_, [=](App& a) { releaseOnPlot(a, {fromX, fromY, x, y, button}); });
            break;
        }
        case 2: {
            // From 40 steps one way to 40 the other, on the Y axis when yAxis is set.
            const int steps = between(-40, 40);
            const bool yAxis = pick(2) == 0;
            log("wheel " + at + " " + std::to_string(steps) + (yAxis ? " shift" : ""));
            runCommand(*app_, [=](App& a) { PlotWheel(a, x, y, steps, yAxis); });
            break;
        }
        default:
            log("mousemove " + at);
            runCommand(*app_, [x, y](App& a) { PlotMouseMove(a, x, y); });
            break;
        }
    }

    // The working folders vanish, cannot be written (a file stands where the folder should be), lose or
    // spoil the background picture, or come back as installed.
    void changeWorkingFolders()
    {
        // Maps the program's own paths into the temporary drive.
        const fs::path velk = drive_.native("C://VELK");
        const fs::path koldar = drive_.native("C://VELK//KOLDAR");
        const fs::path background = drive_.native("C://VELK//initialBMP.bmp");
        // Cases 0 to 3 each come up one time in six; the default, restoring, covers 4 and 5.
        switch (pick(6)) {
        case 0:
            log("remove KOLDAR");
            fs::remove_all(koldar);
            break;
        case 1:
            log("KOLDAR unwritable");
            fs::remove_all(koldar);
            // The file can only take the folder's place while its parent exists.
            if (fs::is_directory(velk))
                writeFileBytes(koldar, "not a folder");
            break;
        case 2:
            log("remove VELK");
            fs::remove_all(velk);
            break;
        case 3:
            log("spoil the background picture");
            if (fs::is_directory(velk))
                writeFileBytes(background, "BM\x10\x00 not a bitmap");
            break;
        default:
            log("restore the working folders");
            // A file standing where a folder belongs is removed first, so create_directories can
            // succeed.
            if (!fs::is_directory(velk))
                fs::remove_all(velk);
            if (!fs::is_directory(koldar))
                fs::remove_all(koldar);
            fs::create_directories(koldar);
            drive_.writeBackground();
            break;
        }
        // The folder changes become the new baseline, so the check does not take them for the
        // program's writes.
        rememberWorkingFiles();
    }

    static const std::vector<std::string>& workingFiles()
    {
        static const std::vector<std::string> files{
            "C://VELK//KOLDAR//F0.txt", "C://VELK//KOLDAR//F.txt",
            "C://VELK//KOLDAR//an.txt", "C://VELK//KOLDAR//f_shifted.txt",
            "C://VELK//TEMP.txt",       "C://VELK//F.txt",
            "C://VELK//C2.txt",         "C://VELK//CCCC.TXT",
            "C://VELK//xxxx.bmp",       "C://VELK//initialBMP.bmp",
        };
        return files;
    }

    // lastContents_ gets each file's current bytes, and heldContents_ gathers the hash of every
    // version seen so far.
    void rememberWorkingFiles()
    {
        for (const std::string& file : workingFiles()) {
            lastContents_[file] = readFileBytes(drive_.native(file));
            heldContents_[file].insert(std::hash<std::string>{}(lastContents_[file]));
        }
    }

    // Counts CR LF pairs without overlap: "1\r\n2\r\n" gives 2, and a lone CR or LF counts for
    // nothing.
    static int countBreaks(const std::string& text)
    {
        int breaks = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++breaks;
        return breaks;
    }

    // A file the step wrote must be the whole of what that command writes.
    std::string wholenessFault(const std::string& file, const std::string& bytes) const
    {
        const AppState& s = app_->state;
        const bool endsWithBreak = bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
        if (file.ends_with("an.txt") || file.ends_with("f_shifted.txt")) {
            // With PointCount 3 the file needs exactly three CR LF and must end in one; an empty
            // file passes only when PointCount is 0.
            if (countBreaks(bytes) != s.PointCount || (!bytes.empty() && !endsWithBreak))
                return "has not PointCount lines ending in CR LF";
            if (app_->controls.Memo2.lines.text() != bytes)
                return "differs from the left table loaded from it";
        } else if (file.ends_with("C2.txt")) {
            // One CR LF with none at the end, as in "a\r\nb".
            if (countBreaks(bytes) != 1 || endsWithBreak)
                return "is not two lines with one CR LF between them";
        } else if (file.ends_with("F0.txt")) {
            if (app_->controls.Memo1.lines.text() != bytes)
                return "differs from the right table saved to it";
        } else if (file.ends_with("TEMP.txt")) {
            if (app_->controls.Memo1.lines.text() != bytes && app_->controls.Memo2.lines.text() != bytes)
                return "is neither table";
        } else if (file.ends_with(".bmp") && bytes != "<missing>") {
            try {
                (void)decodeBitmap(bytes);
            } catch (const FileError& error) {
                return std::string("does not decode: ") + error.what();
            }
        }
        return {};
    }

    // The state checks form an else-if chain, so only the first broken rule is reported; once
    // there is a fault, the file, hostile file and temporary file checks are skipped.
    std::string checkInvariants(long number)
    {
        const AppState& s = app_->state;
        std::string fault;
        if (s.TableCount != s.PointCount)
            fault = "TableCount " + std::to_string(s.TableCount) + " differs from PointCount " +
                    std::to_string(s.PointCount);
        else if (s.PointCount < 0 || s.PointCount > MaxPoints)
            fault = "PointCount " + std::to_string(s.PointCount) + " outside 0.." + std::to_string(MaxPoints);
        else if (s.SecondCount < 0 || s.SecondCount > MaxPoints)
            fault =
                "SecondCount " + std::to_string(s.SecondCount) + " outside 0.." + std::to_string(MaxPoints);
        else if (s.PickCount < 0 || s.PickCount > MaxPicks)
            fault = "PickCount " + std::to_string(s.PickCount) + " outside 0.." + std::to_string(MaxPicks);
        else if (s.CalibratorMode != 0 && s.CalibratorMode != 1)
            fault = "CalibratorMode " + std::to_string(s.CalibratorMode);
        else if (app_->controls.Image1.picture.raster().width() < 1 ||
                 app_->controls.Image1.picture.raster().height() < 1)
            fault = "no picture";

        for (const std::string& file : workingFiles()) {
            if (!fault.empty())
                break;
            std::string bytes = readFileBytes(drive_.native(file));
            const std::size_t hash = std::hash<std::string>{}(bytes);
            // An unchanged file needs no check; after undo or redo a changed file must match the
            // hash of a version seen earlier, and after other commands it must pass the wholeness
            // rules.
            if (bytes != lastContents_[file]) {
                // Undo and redo put back bytes the file held before; every other command writes it whole
                // from what it holds now.
                if (historyMoved_ && !heldContents_[file].contains(hash))
                    fault = file + " holds bytes it never held after a step";
                else if (const std::string wrong =
                             historyMoved_ ? std::string() : wholenessFault(file, bytes);
                         !wrong.empty())
                    fault = file + " " + wrong;
                // The new bytes become the baseline for the next step, even when they broke a
                // rule.
                lastContents_[file] = std::move(bytes);
            }
            // A set, so an unchanged file adds nothing.
            heldContents_[file].insert(hash);
        }
        // The pipe and the two links must still be what they were, and the protected table must
        // still hold its bytes.
        if (fault.empty() &&
            (!fs::is_fifo(userFolder_ / "pipe.txt") || !fs::is_symlink(userFolder_ / "zero.txt") ||
             !fs::is_symlink(userFolder_ / "link.txt") ||
             readFileBytes(userFolder_ / "protected.txt") != ProtectedTable))
            fault = "a hostile user file was replaced or changed";
        // No entry whose name contains ".tmp" may be left in the working folders or the user
        // folder; the error_code form keeps a missing folder from throwing.
        for (const fs::path& folder :
             {drive_.native("C://VELK"), drive_.native("C://VELK//KOLDAR"), userFolder_}) {
            std::error_code error;
            if (fault.empty() && fs::is_directory(folder, error))
                for (const auto& entry : fs::directory_iterator(folder))
                    if (entry.path().filename().string().find(".tmp") != std::string::npos)
                        fault = "temporary file left: " + entry.path().string();
        }
        if (fault.empty())
            return {};
        // The report names the seed and the step, so the session can be rerun up to the failure,
        // followed by the last actions.
        std::string report = "seed " + std::to_string(seed_) + ", step " + std::to_string(number) + ": " +
                             fault + "\nlast actions:";
        for (const std::string& action : recent_)
            report += "\n  " + action;
        return report;
    }

    unsigned long long seed_;
    std::mt19937_64 random_;
    TempDrive drive_;
    fs::path userFolder_;
    RandomUi ui_;
    std::unique_ptr<App> app_;
    // The last actions, oldest first, for the failure report.
    std::deque<std::string> recent_;
    // Each working file's bytes as of the last step.
    std::map<std::string, std::string> lastContents_;
    // Hashes of every version of each working file seen after a step, to check what undo and redo
    // put back.
    std::map<std::string, std::set<std::size_t>> heldContents_;
    bool historyMoved_ = false;
};

TEST(RandomSessions, StateStaysConsistentAndWorkingFilesWhole)
{
    // The seed and the step count come from the environment when set, otherwise from these
    // defaults.
    const unsigned long long seed = environmentNumber("SPECDESK_RANDOM_SEED", 20261211);
    const long steps = static_cast<long>(environmentNumber("SPECDESK_RANDOM_STEPS", 3000));
    Session session(seed);
    for (long number = 1; number <= steps; ++number) {
        const std::string fault = session.step(number);
        // The first broken invariant stops the session, since later steps would build on a broken
        // state.
        ASSERT_TRUE(fault.empty()) << fault;
    }
    // The session must have reached the program's error paths and its dialogs, not only happy paths.
    EXPECT_GT(session.ui().errors + session.ui().messages, 0);
    // Prints the UI counts for the session, so a run shows how often it reached errors, messages,
    // close requests and program starts.
    std::cout << "seed " << seed << ": " << steps << " steps, " << session.ui().errors << " error reports, "
              << session.ui().messages << " messages, " << session.ui().closeRequests
              << " close requests (the "
              << "session went on), " << session.ui().launches << " program starts (not launched)\n";
}

} // namespace
