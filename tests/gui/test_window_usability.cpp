// What trips a newcomer up in the window: focus that is caught by the tables, clipped read-outs, an
// edit box showing the tail of its number, a window that does not adapt to its size, errors without
// a hint, no sign when no browser starts, file dialogs that forget their folder, and a message box
// far from the window before the window shows.
#include "window_fixture.h"

#include "gui/help_window.h"
#include "gui/read_out_label.h"
#include "gui/scrolling_client.h"
#include "gui/window_design.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <filesystem>

namespace {

class UsabilityTest : public WindowFixture {
  protected:
    void showWindow()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QScrollArea* scrollArea() { return qobject_cast<QScrollArea*>(window.centralWidget()); }

    /** Answers the next message box with OK and keeps its main and informative texts. */
    void acknowledgeAndKeep(QString& text, QString& informative)
    {
        answerNext([&text, &informative](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            text = box.text();
            informative = box.informativeText();
            return static_cast<int>(QMessageBox::Ok);
        });
    }
};

TEST_F(UsabilityTest, TabLeavesEitherTableAndCtrlTabInsertsATab)
{
    showWindow();
    for (const char* name : {"Memo1", "Memo2"}) {
        SCOPED_TRACE(name);
        auto* table = widget<QPlainTextEdit>(name);
        table->setFocus();
        ASSERT_TRUE(table->hasFocus());
        const QString before = table->toPlainText();
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_FALSE(table->hasFocus()) << "Tab moves the focus on";
        EXPECT_EQ(table->toPlainText(), before) << "no tab character was typed";

        table->setFocus();
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_FALSE(table->hasFocus()) << "Shift+Tab moves the focus back";

        table->setFocus();
        table->moveCursor(QTextCursor::End);
        QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_TRUE(table->hasFocus());
        EXPECT_EQ(table->toPlainText(), before + "\t") << "Ctrl+Tab inserts a tab";
    }
    // The typed tabs reach the model like any other edit.
    window.run([](App&) {});
    EXPECT_EQ(app->controls.Memo1.lines.text(), "Memo1\t");
    EXPECT_EQ(app->controls.Memo2.lines.text(), "Memo2\t");
}

TEST_F(UsabilityTest, AReadOutTooLongForItsRoomIsCutWithTheWholeTextInTooltipAndStatusBar)
{
    showWindow();
    window.statusBar()->show(); // the status bar the status tips go to
    struct ReadOut {
        const char* name;
        const char* text;
    };
    // The texts the newcomer saw clipped, and longer ones.
    const ReadOut readOuts[] = {{"Label10", "Y=1,1533333063125"},
                                {"StaticText1", "Min X=6443,66891234567"},
                                {"StaticText3", "Max X=6642,57221234567"},
                                {"Label9", "X=-1,23456789012346E-100"}};
    for (const ReadOut& r : readOuts)
        window.run([&r](App& a) { a.controls.find(r.name)->text = r.text; });
    for (const ReadOut& r : readOuts) {
        SCOPED_TRACE(r.name);
        auto* label = widget<ReadOutLabel>(r.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), r.text) << "the label keeps the whole text";
        if (label->fits()) {
            EXPECT_TRUE(label->toolTip().isEmpty());
            continue;
        }
        EXPECT_EQ(label->toolTip(), r.text);
        EXPECT_EQ(label->statusTip(), r.text);
        QTest::mouseMove(label, label->rect().center());
        QStatusTipEvent tip(label->statusTip());
        QApplication::sendEvent(&window, &tip);
        EXPECT_EQ(window.statusBar()->currentMessage(), r.text);
    }
    EXPECT_FALSE(widget<ReadOutLabel>("StaticText1")->fits()) << "a text this long cannot fit 104 pixels";

    // A text that fits again drops the tips.
    window.run([](App& a) { a.controls.StaticText1.text = "Min X=1"; });
    EXPECT_TRUE(widget<ReadOutLabel>("StaticText1")->fits());
    EXPECT_TRUE(widget<ReadOutLabel>("StaticText1")->toolTip().isEmpty());
    EXPECT_TRUE(widget<ReadOutLabel>("StaticText1")->statusTip().isEmpty());
}

TEST_F(UsabilityTest, AReadOutThatDoesNotFitIsDrawnWithAnEllipsisInsideItsBounds)
{
    showWindow();
    window.run([](App& a) { a.controls.StaticText1.text = "Min X=6443,66891234567"; });
    auto* label = widget<ReadOutLabel>("StaticText1");
    const QImage picture = label->grab().toImage();
    // The last column stays background: the text ends with the ellipsis before the edge, not cut.
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    for (int y = 0; y < picture.height(); ++y)
        EXPECT_EQ(picture.pixel(picture.width() - 1, y), background) << "row " << y;
}

TEST_F(UsabilityTest, AfterACommandWritesAnEditBoxItShowsTheStartOfTheText)
{
    showWindow();
    auto* z = widget<QLineEdit>("Edit10");
    z->setText("0.003");
    acknowledgeNext(); // the shifted table is loaded into the left table
    clickControl("Button23");
    EXPECT_EQ(z->text(), "0,00300000002607703");
    EXPECT_EQ(z->cursorPosition(), 0) << "the box shows the leading digits";

    // What the user is typing is left alone by a command that does not write the box.
    auto* start = widget<QLineEdit>("Edit2");
    start->setFocus();
    QTest::keyClicks(start, "4000");
    window.run([](App&) {});
    EXPECT_EQ(start->cursorPosition(), 4);
}

TEST_F(UsabilityTest, TheWindowOpensAtItsDesignedSizeAndTheToolBarSpansItsWidth)
{
    showWindow();
    EXPECT_EQ(window.clientArea()->size(), QSize(ClientWidth, ClientHeight));
    EXPECT_EQ(scrollArea()->viewport()->size(), QSize(ClientWidth, ClientHeight))
        << "no scroll bar at the designed size";
    EXPECT_EQ(window.minimumSize(), QSize(MinimumWindowWidth, MinimumWindowHeight));

    window.resize(1270, 1000);
    QCoreApplication::processEvents();
    // The client area takes the window's width beside the docks.
    const int clientWidth = scrollArea()->viewport()->width();
    EXPECT_GT(clientWidth, ClientWidth);
    EXPECT_EQ(window.clientArea()->width(), clientWidth);
    EXPECT_EQ(widget<QWidget>("ToolBar1")->geometry(), QRect(0, 0, clientWidth, 30))
        << "the tool bar spans the client area";
    EXPECT_EQ(widget<QWidget>("Button24")->geometry().left(), 936)
        << "the controls keep their columns (those below the plot move down as the plot grows)";
    EXPECT_FALSE(scrollArea()->horizontalScrollBar()->isVisible());
}

TEST_F(UsabilityTest, BelowItsDesignedSizeTheWindowScrollsToEveryControl)
{
    showWindow();
    window.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(scrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scrollArea()->verticalScrollBar()->isVisible());
    EXPECT_EQ(window.clientArea()->size(), QSize(ClientWidth, ClientHeight))
        << "the controls keep their room";
    for (const char* name : {"Button15", "Memo1", "Memo2", "Button24", "RadioButton6"}) {
        SCOPED_TRACE(name);
        QWidget* w = window.widget(name);
        const QRect onClient(w->mapTo(window.clientArea(), QPoint(0, 0)), w->size());
        scrollArea()->ensureVisible(onClient.center().x(), onClient.center().y(), w->width() / 2 + 1,
                                    w->height() / 2 + 1);
        const QRect onViewport(w->mapTo(scrollArea()->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(scrollArea()->viewport()->rect().contains(onViewport)) << "scrolled into view";
    }
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(window.width(), MinimumWindowWidth);
    EXPECT_GE(window.height(), MinimumWindowHeight);
}

TEST_F(UsabilityTest, ATableErrorNamesTheLineAndTheRadioButtonsThatChooseTheColumn)
{
    for (Control* radio : app->controls.radioGroup())
        radio->checked = false;
    window.run([](App& a) { a.controls.Memo1.lines.setText("6000.5 1.25 0.1\r\n6001 1 0.1\r\n"); });
    QString text;
    QString informative;
    acknowledgeAndKeep(text, informative);
    clickControl("Button1");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(text, "'' is not a valid floating point value") << "the error's own text is unchanged";
    EXPECT_EQ(informative,
              "Reading stopped at line 1 of the right table: \"6000.5 1.25 0.1\". The line has three "
              "fields: choose the column of Y with \"Three columns  Y= second column\" or \"Three "
              "columns  Y= thrird column\" under \"Open file method\".");
}

TEST_F(UsabilityTest, TheHintShowsTheUsersTextAsPlainText)
{
    window.run([](App& a) { a.controls.Memo1.lines.setText("<b>6000</b> 1\r\n"); });
    answerNext([](QDialog& dialog) {
        auto* hint = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        EXPECT_NE(hint, nullptr);
        if (hint != nullptr) {
            EXPECT_EQ(hint->textFormat(), Qt::PlainText);
            EXPECT_EQ(hint->text(), "Reading stopped at line 1 of the right table: \"<b>6000</b> 1\".");
        }
        return static_cast<int>(QMessageBox::Ok);
    });
    clickControl("Button1");
    EXPECT_EQ(seen, (std::vector<std::string>{"error: '<b>6000</b>' is not a valid floating point value"}));
}

TEST_F(UsabilityTest, AnEditErrorQuotesWhatTheUserTyped)
{
    widget<QLineEdit>("Edit3")->setText("2.5");
    QString text;
    QString informative;
    acknowledgeAndKeep(text, informative);
    clickControl("Button4");
    EXPECT_EQ(text, "'2,5' is not a valid integer value");
    EXPECT_EQ(informative, "You typed \"2.5\" in \"Number of steps\" of AXIS X.");

    // An error without a hint shows no second text.
    widget<QLineEdit>("Edit3")->setText("0");
    acknowledgeAndKeep(text, informative);
    clickControl("Button4");
    EXPECT_EQ(text, "The number of steps must not be 0");
    EXPECT_TRUE(informative.isEmpty());
}

TEST_F(UsabilityTest, OnLineHelpWithoutABrowserSaysSoAndOpensTheHelpWindow)
{
    writeFileBytes(drive.native("C://VELK//KOLDAR//h1.hlp"),
                   "<html><body><h1>Spectrum desk</h1></body></html>");
    QUrl asked;
    ui.setBrowserOpener([&asked](const QUrl& url) {
        asked = url;
        return false;
    });
    acknowledgeNext();
    clickControl("Button25");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"message: No web browser could be started for the online help. The "
                                        "manual opens in the help window instead."}));
    HelpWindow& help = ui.helpWindow();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.browser()->toPlainText(), "Spectrum desk");
    if (std::string(SPECDESK_ONLINE_HELP_URL).empty()) {
        EXPECT_TRUE(asked.toLocalFile().endsWith("/VELK/KOLDAR/h1.html")) << asked.toString().toStdString();
        EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//h1.html")),
                  readFileBytes(drive.native("C://VELK//KOLDAR//h1.hlp")));
    }
    help.close();

    // With a browser nothing else comes up.
    seen.clear();
    ui.setBrowserOpener([](const QUrl&) { return true; });
    clickControl("Button25");
    EXPECT_TRUE(seen.empty());
}

TEST_F(UsabilityTest, EachKindOfFileDialogStartsInTheFolderItLastChoseFrom)
{
    const std::filesystem::path tables = drive.root() / "tables";
    const std::filesystem::path pictures = drive.root() / "pictures";
    std::filesystem::create_directories(tables);
    std::filesystem::create_directories(pictures);
    const FileDialogRequest openTable{"TABLE TEXT", "*.txt"};
    const FileDialogRequest savePicture{"bmp", "*.BMP"};

    chooseFile(tables / "a.txt");
    writeFileBytes(tables / "a.txt", "1 2\r\n");
    ASSERT_TRUE(ui.openDialog(openTable).has_value());
    chooseFile(pictures / "plot.bmp");
    ASSERT_TRUE(ui.saveDialog(savePicture).has_value());

    const auto startsIn = [this](const std::filesystem::path& folder) {
        answerNext([folder](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.directory().absolutePath().toStdString(), folder.string());
            return static_cast<int>(QDialog::Rejected);
        });
    };
    startsIn(tables);
    EXPECT_FALSE(ui.openDialog(openTable).has_value());
    startsIn(pictures);
    EXPECT_FALSE(ui.saveDialog(savePicture).has_value());
    // A cancelled dialog keeps the folder it had.
    startsIn(tables);
    EXPECT_FALSE(ui.openDialog(openTable).has_value());
    // Another kind of file has a folder of its own.
    answerNext([&](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<QFileDialog&>(dialog).directory().absolutePath().toStdString(),
                  pictures.string());
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(ui.saveDialog({"TEXT - TXT", "*.txt"}).has_value());
}

TEST_F(UsabilityTest, TheFileDialogShowsTheDateModifiedColumnWhole)
{
    answerNext([](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        auto* details = files.findChild<QTreeView*>(QStringLiteral("treeView"));
        EXPECT_NE(details, nullptr);
        if (details != nullptr) {
            const QHeaderView* header = details->header();
            for (int column = 0; column < header->count(); ++column)
                EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
        }
        EXPECT_GE(files.width(), 700);
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(ui.openDialog({"TABLE TEXT", "*.txt"}).has_value());
}

TEST_F(UsabilityTest, AMessageBeforeTheWindowShowsIsCentredWhereTheWindowWillBe)
{
    QRect box;
    answerNext([&box](QDialog& dialog) {
        // Shown as exec shows it: the box places itself when it first shows.
        dialog.show();
        box = dialog.frameGeometry();
        dialog.hide();
        return static_cast<int>(QMessageBox::Ok);
    });
    window.start({(drive.root() / "missing.txt").string()});
    ASSERT_EQ(seen.size(), 1u);
    // Where the window then shows.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Qt keeps the box on the screen (the test screen is smaller than the window), so its centre is the
    // window's held where the whole box fits.
    const QRect screen = window.screen()->availableGeometry();
    const QPoint windowCentre(std::clamp(window.geometry().center().x(), screen.left() + box.width() / 2,
                                         screen.right() - box.width() / 2),
                              std::clamp(window.geometry().center().y(), screen.top() + box.height() / 2,
                                         screen.bottom() - box.height() / 2));
    // Qt places the box by its size before the hint's text widens it, so its centre may move by up to
    // half that growth; far from the top-left corner either way.
    EXPECT_LE((box.center() - windowCentre).manhattanLength(), 32)
        << "box at " << box.x() << "," << box.y() << " size " << box.width() << "x" << box.height();
    EXPECT_GT(box.x(), window.x() + 100) << "not at the top-left corner";
}

} // namespace
