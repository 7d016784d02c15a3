// The File menu and the action list: New (Ctrl+N only), Open, Exit.
#include "window_fixture.h"

#include "gui/plot_view.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Three rows with CRLF endings; the store-file checks below compare raw bytes against this exact
// text, so the line endings are part of what is tested.
const std::string Table = "6000 1\r\n6001 3\r\n6002 2\r\n";

// Shows and activates the window before every test, because the tests send keyboard shortcuts, and
// those reach the window only while it is active.
class FileCommandTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        // An ASSERT in SetUp stops the test if the window never becomes active, so no test runs
        // with key clicks that go nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(FileCommandTest, CtrlNEmptiesTheRightTableAndResetsTheExtremesOnly)
{
    window.start({writeTable("first.txt", Table).string()});
    // The picture is captured before Ctrl+N so the test can show that New leaves the plotted
    // spectrum on screen.
    const QImage plotted = widget<PlotView>("Image1")->image();

    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(editorText("Memo1"), "");
    EXPECT_EQ(app->controls.Memo1.lines.count(), 0);
    // After New the four extreme labels are reset to their bare prefixes, with no number after the
    // equals sign.
    EXPECT_EQ(widget<QLabel>("StaticText1")->text(), "Min X=");
    EXPECT_EQ(widget<QLabel>("StaticText3")->text(), "Max X=");
    EXPECT_EQ(widget<QLabel>("StaticText2")->text(), "Min Y=");
    EXPECT_EQ(widget<QLabel>("StaticText4")->text(), "Max Y=");
    EXPECT_EQ(widget<PlotView>("Image1")->image(), plotted) << "the picture keeps the spectrum";
    // The point count and the store file are unchanged, so New empties only the editor and the
    // extreme labels.
    EXPECT_EQ(app->state.PointCount, 3);
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//F0.txt")), Table);
}

TEST_F(FileCommandTest, NewIsReachableOnlyByItsShortcut)
{
    QAction* fileNew = window.action("FileNew1");
    ASSERT_NE(fileNew, nullptr);
    EXPECT_EQ(fileNew->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_TRUE(window.actions().contains(fileNew));
    // Every action under the menu bar is scanned, so a New item anywhere in the menus fails the
    // test; the action is reachable only through window.actions() and its shortcut.
    for (QAction* item : window.menuBar()->findChildren<QAction*>())
        EXPECT_FALSE(item->text().contains(QStringLiteral("New"))) << item->text().toStdString();
}

TEST_F(FileCommandTest, OpenCancelledChangesNothing)
{
    // With the next dialog cancelled, Ctrl+O must record exactly one open dialog, keep the
    // editor's initial text and leave the store file absent.
    cancelNext();
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "open-dialog: [] [*.txt]") << "TABLE TEXT is no suffix; the name box filters *.txt";
    EXPECT_EQ(editorText("Memo1"), "Memo1");
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//F0.txt")), "<missing>");
}

TEST_F(FileCommandTest, OpenFromMenuToolButtonOrShortcutLoadsTheTableAndHidesStore)
{
    using Trigger = std::function<void()>;
    // Each entry is a different route to the same Open command, and the loop runs all three
    // against one table file.
    const std::vector<std::pair<const char*, Trigger>> triggers{
        {"menu item", [&] { window.menuItem("FileOpenItem")->trigger(); }},
        {"tool button", [&] { clickControl("ToolButton1"); }},
        {"shortcut", [&] { QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier); }},
    };
    const auto table = writeTable("opened.txt", Table);
    for (const auto& [how, trigger] : triggers) {
        SCOPED_TRACE(how);
        // Before each pass the editor text is reset and Button10 is shown again, so each trigger
        // has to hide and refill them itself rather than inheriting the previous pass's result.
        window.run([](App& a) {
            a.controls.Memo1.lines.setText("Memo1");
            a.controls.Button10.visible = true;
        });
        // The store file is overwritten with "old" so the check after the trigger proves that this
        // pass rewrote it.
        writeFileBytes(drive.native("C://VELK//KOLDAR//F0.txt"), "old");
        answerNext([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.nameFilters(), QStringList{QStringLiteral("All Files (*)")});
            files.selectFile(QString::fromStdString(table.string()));
            return static_cast<int>(QDialog::Accepted);
        });
        trigger();
        // The editor holds LF line endings, while the store file keeps the CRLF bytes of the
        // table.
        EXPECT_EQ(editorText("Memo1"), "6000 1\n6001 3\n6002 2\n");
        EXPECT_FALSE(shown("Button10"));
        EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//F0.txt")), Table);
        EXPECT_EQ(app->state.PointCount, 0) << "Open neither reads nor plots";
    }
    // One recorded dialog per trigger, so each route opened the file dialog exactly once.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FileCommandTest, ExitClosesTheWindowAfterTheCommandReturns)
{
    window.menuItem("FileExitItem")->trigger();
    EXPECT_TRUE(ui.closeRequested());
    // The window is still visible straight after the trigger, because the close runs only once
    // control returns to the event loop.
    EXPECT_TRUE(window.isVisible()) << "the close waits until the command has finished";
    // Polls up to 100 times at 20 ms, about two seconds, for the deferred close to hide the
    // window.
    for (int i = 0; i < 100 && window.isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
