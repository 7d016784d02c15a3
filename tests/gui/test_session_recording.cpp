// Recording a session in the window: the script it writes replays, without a window, to the same
// working files, tables and picture.
#include "recording/recording_commands.h"
#include "window_fixture.h"

#include "app/snapshot.h"
#include "script/headless_session.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// The spectrum bytes are read once; the window run and the replay both start from these same
// bytes.
const std::string Spectrum =
    readFileBytes(std::string(SPECDESK_SOURCE_DIR) + "/examples/halpha_two_column.txt");

/** Every file under a folder by its relative path, with its bytes. */
std::map<std::string, std::string> filesUnder(const std::filesystem::path& root)
{
    // Keys are paths relative to the root, so two folders in different places compare equal when
    // they hold the same files; only regular files are entries, not folders.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = readFileBytes(entry.path());
    return files;
}

/** The snapshot of everything but the table named at start, whose path differs between drives. */
std::string snapshotBesidesStartTable(App& app)
{
    // The start path is cleared only for the snapshot and then restored, so the app is left as it
    // was.
    const std::string startTable = app.state.CommandLinePath;
    app.state.CommandLinePath.clear();
    std::string json = snapshotJson(app, false);
    app.state.CommandLinePath = startTable;
    return json;
}

class RecordingTest : public WindowFixture {
  protected:
    // The window is shown and activated because mouse clicks go through its window handle and
    // Ctrl+S is sent to the window; the test stops if it never becomes active.
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The point is given in Image1's coordinates and mapped into the window, and the click is sent
    // through the window handle as real input would arrive, a press and a release.
    void releaseOverPlot(QPoint at, Qt::MouseButton button)
    {
        QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier,
                          window.widget("Image1")->mapTo(&window, at));
    }

    // Selecting all first makes the typed text replace what the box holds instead of adding to it.
    void typeInto(const char* edit, const QString& text)
    {
        auto* box = widget<QLineEdit>(edit);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(RecordingTest, AWholeWorkflowRecordedInTheWindowReplaysByteForByte)
{
    const auto table = writeTable("spec.txt", Spectrum);
    const auto script = drive.root() / "session.txt";
    window.start({table.string()});

    // This path answers the next file dialog, the one the record command opens for the script.
    chooseFile(script);
    window.menuItem("FileRecord1")->trigger();
    EXPECT_FALSE(window.menuItem("FileRecord1")->isVisible());
    EXPECT_TRUE(window.menuItem("FileRecordStop1")->isVisible());

    chooseFile(table); // the start table again: recorded as the placeholder
    window.menuItem("FileOpenItem")->trigger();
    clickControl("Button1");
    clickControl("RadioButton1"); // subtract the continuum instead of dividing
    clickControl("Button11");
    releaseOverPlot({100, 300}, Qt::LeftButton);
    releaseOverPlot({400, 290}, Qt::RightButton);
    releaseOverPlot({700, 280}, Qt::LeftButton);
    // Each acknowledgeNext accepts the message box shown by the next command.
    acknowledgeNext();
    clickControl("Button15");
    typeInto("Edit10", "0.01");
    acknowledgeNext();
    clickControl("Button23");
    clickControl("CheckBox7");
    typeInto("Edit8", "H alpha");
    clickControl("Button11");
    chooseFile(drive.root() / "spec.txt.norm.txt");
    clickControl("Button16");
    chooseFile(drive.root() / "spec.txt.bmp");
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    window.menuItem("FileRecordStop1")->trigger();
    EXPECT_TRUE(window.menuItem("FileRecord1")->isVisible());
    EXPECT_FALSE(window.menuItem("FileRecordStop1")->isVisible());
    // The four dialogs are the script, the table, the saved table and the saved picture; the two
    // messages come from Button15 and Button23.
    ASSERT_EQ(seen.size(), 6u) << "four file dialogs and two messages";
    for (const std::string& dialog : seen)
        EXPECT_NE(dialog.rfind("error: ", 0), 0u) << dialog;

    const std::string recorded = readFileBytes(script);
    // Recorded lines end in CRLF; files beside the start table are written relative to it, so
    // spec.txt.norm.txt becomes {OUT}/{NAME}.norm.txt, and "\r\npick " checks that a pick starts a
    // line without fixing its coordinates.
    for (const char* line :
         {"answer open {TABLE}\r\n", "click FileOpenItem\r\n", "select RadioButton1\r\n", "\r\npick ",
          "text Edit10 0.01\r\nclick Button23\r\n", "check CheckBox7\r\n", "text Edit8 H alpha\r\n",
          "answer save {OUT}/{NAME}.norm.txt\r\n", "answer save {OUT}/{NAME}.bmp\r\nkey Ctrl+S\r\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << " in\n" << recorded;
    EXPECT_EQ(recorded.find("FileRecord"), std::string::npos)
        << "starting and stopping are not part of the session";

    // The replay runs on a drive of its own, on a copy of the spectrum somewhere else.
    TempDrive replayDrive;
    // The copy keeps the name spec.txt, so the placeholders name the same files, now on the
    // replay's drive.
    const auto replayTable = replayDrive.root() / "spec.txt";
    writeFileBytes(replayTable, Spectrum);
    std::vector<std::string> replaySeen;
    HeadlessSession replay([&](const std::string& line) { replaySeen.push_back(line); },
                           replayDrive.mapping(), '.');
    std::ostringstream faults;
    // The session must start on the table before the script can run against it.
    ASSERT_EQ(replay.start({replayTable.string()}, faults), ScriptRan);
    // Binary mode keeps the CRLF line ends as they were written.
    std::ifstream scriptFile(script, std::ios::binary);
    ASSERT_EQ(replay.run(scriptFile, faults), ScriptRan) << faults.str();
    EXPECT_EQ(faults.str(), "");
    for (const std::string& line : replaySeen)
        EXPECT_NE(line.rfind("error: ", 0), 0u) << line;

    // The script exists only on the window's drive, so it is left out before the two drives are
    // compared.
    auto windowFiles = filesUnder(drive.root());
    windowFiles.erase("session.txt");
    EXPECT_EQ(filesUnder(replayDrive.root()), windowFiles)
        << "the working files, the saved table and the saved picture, next to the replay's table";
    // The tables, the picture and the whole snapshot must match as well as the files.
    EXPECT_TRUE(replay.app().controls.Memo1.lines == app->controls.Memo1.lines);
    EXPECT_TRUE(replay.app().controls.Memo2.lines == app->controls.Memo2.lines);
    EXPECT_TRUE(replay.app().controls.Image1.picture.raster() == app->controls.Image1.picture.raster());
    EXPECT_EQ(snapshotBesidesStartTable(replay.app()), snapshotBesidesStartTable(*app));
}

TEST_F(RecordingTest, ATableEditedByHandIsRecordedLineByLineOrWhole)
{
    window.start({writeTable("spec.txt", "6000 1\r\n6001 3\r\n6002 2\r\n").string()});
    const auto script = drive.root() / "session.txt";
    chooseFile(script);
    window.menuItem("FileRecord1")->trigger();

    auto* right = widget<QPlainTextEdit>("Memo1");
    right->setPlainText("6000 1\n6001 4\n6002 2\n");
    right->document()->setModified(true);
    clickControl("Button1");
    // Shrinking the table to one line is recorded as a whole table, kept in a file beside the
    // script.
    right->setPlainText("6000 5\n");
    right->document()->setModified(true);
    clickControl("Button1");
    window.menuItem("FileRecordStop1")->trigger();

    const std::string recorded = readFileBytes(script);
    EXPECT_NE(recorded.find("line Memo1 1 6001 4\r\nclick Button1\r\n"), std::string::npos) << recorded;
    const std::string kept = script.string() + ".Memo1-1.txt";
    EXPECT_NE(recorded.find("table Memo1 session.txt.Memo1-1.txt\r\nclick Button1\r\n"), std::string::npos)
        << "named relative to the script it lies beside: " << recorded;
    // The kept table holds CRLF line ends although the editor was given LF.
    EXPECT_EQ(readFileBytes(kept), "6000 5\r\n");
}

TEST_F(RecordingTest, AScriptFileThatCannotBeCreatedIsReportedAndNothingIsRecorded)
{
    // The folder does not exist, so the script file cannot be created.
    chooseFile(drive.root() / "no-such-folder" / "session.txt");
    acknowledgeNext();
    window.menuItem("FileRecord1")->trigger();
    // The two dialogs are the file dialog and the error message.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].rfind("error: Cannot create file", 0), 0u) << seen[1];
    // Recording stays off and the menu still offers to start it.
    EXPECT_FALSE(app->part<ScriptRecording>().active());
    EXPECT_TRUE(window.menuItem("FileRecord1")->isVisible());
    EXPECT_FALSE(window.menuItem("FileRecordStop1")->isVisible());
}

} // namespace
