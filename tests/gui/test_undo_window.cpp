// Undo in the window: Ctrl+Z and Ctrl+Shift+Z undo and redo commands unless a text has the keyboard,
// which keeps its own undo of the typing; after undo the tables, the plot and the status bar show what
// came back.
#include "window_fixture.h"

#include "gui/plot_view.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// Three lines with CRLF ends, enough for the editors and the plot to show something.
const std::string Table = "6000 1\r\n6001 3\r\n6002 2\r\n";

class UndoWindowTest : public WindowFixture {
  protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.start({writeTable("first.txt", Table).string()});
        // The fills are finished so the editors hold the whole table before any test reads them.
        finishTableFills();
    }

    QString statusText() { return widget<QLabel>("StatusBar1")->text(); }
};

TEST_F(UndoWindowTest, CtrlZUndoesTheLastCommandWhenNoTextHasTheKeyboard)
{
    // The table, the minimum label and the plot are captured before Ctrl+N so undo can be checked
    // against them.
    const QString table = editorText("Memo1");
    const QString minimum = widget<QLabel>("StaticText1")->text();
    const QImage plotted = widget<PlotView>("Image1")->image();
    // With a button focused no text has the keyboard, so Ctrl+Z reaches the command undo.
    widget<QPushButton>("Button1")->setFocus();

    // Ctrl+N empties the right table, giving a command to undo.
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(editorText("Memo1"), "");
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editorText("Memo1"), table) << "the right table came back";
    EXPECT_EQ(widget<QLabel>("StaticText1")->text(), minimum);
    EXPECT_EQ(statusText(), "Undone: Ctrl+N");
    EXPECT_EQ(widget<PlotView>("Image1")->image(), plotted);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editorText("Memo1"), "");
    EXPECT_EQ(statusText(), "Redone: Ctrl+N");
}

TEST_F(UndoWindowTest, ATextWithTheKeyboardUndoesItsOwnTyping)
{
    const QString opened = editorText("Memo1");
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(editorText("Memo1"), "");

    // The box starts with the text "Z for red shift", which its own undo of the typing brings
    // back.
    auto* box = widget<QLineEdit>("Edit10");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0.5"));
    // The key goes to the box, which undoes its typing itself.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "Z for red shift") << "the box took back the typing";
    EXPECT_EQ(editorText("Memo1"), "") << "the command was not undone";
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "0.5") << "and redid it";

    // The left table likewise undoes its own typing, and the right table stays empty, so the
    // command was not undone.
    auto* table = widget<QPlainTextEdit>("Memo2");
    table->setFocus();
    table->moveCursor(QTextCursor::End);
    const QString left = table->toPlainText();
    QTest::keyClicks(table, QStringLiteral("7"));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table->toPlainText(), left);
    EXPECT_EQ(editorText("Memo1"), "");

    // The menu item undoes the command whatever has the keyboard.
    window.menuItem("EditUndo1")->trigger();
    // The menu item brings back the table that Ctrl+N emptied.
    EXPECT_EQ(editorText("Memo1"), opened);
}

TEST_F(UndoWindowTest, UndoAndRedoStandAboveCutCopyAndPaste)
{
    QMenu* edit = window.menuBar()->findChild<QMenu*>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    QStringList names;
    for (QAction* item : edit->actions())
        names << item->objectName();
    // At least three items are required before the first three are compared.
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"EditUndo1", "EditRedo1", "CutItem"}));
    // The item's text carries its shortcut after a tab.
    EXPECT_TRUE(window.menuItem("EditUndo1")->text().endsWith(QStringLiteral("\tCtrl+Z")));
}

} // namespace
