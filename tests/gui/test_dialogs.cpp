// The Qt user-interface services: message boxes, the confirmation box, file dialogs, forms, help.
#include "window_fixture.h"

#include "gui/help_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>

namespace {

using DialogTest = WindowFixture;

// One confirmation scenario: a name used as the test suffix, what the user does to the box, and
// the answer expected.
struct ConfirmCase {
    const char* name;
    std::function<void(QMessageBox&)> user;
    Answer expected;
};

class ConfirmTest : public WindowFixture, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, TheRealBoxAnswersWithTheButtonTheUserChose)
{
    // Uses the real exec() so the box is genuinely modal and its buttons produce the answer.
    ui.setDialogRunner([](QDialog& dialog) { return dialog.exec(); });
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The timer runs inside the box's event loop. It records the icon, then acts as the user.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        GetParam().user(*box);
    });
    // confirm returns the Answer matching the chosen button.
    EXPECT_EQ(ui.confirm("Save the plot?"), GetParam().expected);
    EXPECT_EQ(icon, QMessageBox::Question);
}

// Escape and closing the box both count as Cancel, the same as the Cancel button.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ConfirmTest,
    ::testing::Values(
        ConfirmCase{"Yes", [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, Answer::Yes},
        ConfirmCase{"No", [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, Answer::No},
        ConfirmCase{"Cancel", [](QMessageBox& b) { b.button(QMessageBox::Cancel)->click(); }, Answer::Cancel},
        ConfirmCase{"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, Answer::Cancel},
        ConfirmCase{"CloseBox", [](QMessageBox& b) { b.close(); }, Answer::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, MessagesShowTheirTextExactlyAsPlainText)
{
    // One queued acknowledgement for each of the two messages shown below.
    acknowledgeNext();
    acknowledgeNext();
    ui.showMessage("LOADED LEFT TABLE");
    // Markup is not interpreted: the recorded text is exactly what was passed.
    ui.showMessage("<b>not bold</b>");
    EXPECT_EQ(seen, (std::vector<std::string>{"message: LOADED LEFT TABLE", "message: <b>not bold</b>"}));
}

TEST_F(DialogTest, AFormIsOneDialogWithAnEditorForEachKindOfField)
{
    // The form's id "fit" names the dialog "FitDialog" and each editor "Fit" plus its capitalised
    // field name.
    Form form("fit", "Fit the continuum <b>now</b>", "Continuum fit");
    form.addNumber("order", "Order", 2.5)
        .addText("title", "Title", "NGC 4151")
        .addChoice("function", "Function", {"spline3", "legendre"}, "legendre")
        .addCheck("log", "Log X", false);
    answerNext([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "FitDialog");
        auto* order = dialog.findChild<QLineEdit*>("FitOrder");
        auto* title = dialog.findChild<QLineEdit*>("FitTitle");
        auto* function = dialog.findChild<QComboBox*>("FitFunction");
        auto* log = dialog.findChild<QCheckBox*>("FitLog");
        // Returns Rejected if an editor is missing, so the checks below never dereference a null
        // pointer.
        if (order == nullptr || title == nullptr || function == nullptr || log == nullptr) {
            ADD_FAILURE() << "an editor is missing";
            return static_cast<int>(QDialog::Rejected);
        }
        EXPECT_EQ(order->text(), "2.5");
        EXPECT_EQ(title->text(), "NGC 4151");
        EXPECT_EQ(function->count(), 2);
        EXPECT_EQ(function->currentText(), "legendre");
        EXPECT_FALSE(log->isChecked());
        const auto labels = dialog.findChildren<QLabel*>();
        const auto question = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text() == "Fit the continuum <b>now</b>" && label->textFormat() == Qt::PlainText;
        });
        EXPECT_NE(question, labels.end()) << "the question shows as plain text";
        // The edits the user makes become the answered form. "-1e-3" is read as -0.001 and index 0
        // selects spline3.
        order->setText("-1e-3");
        title->setText("M 87");
        function->setCurrentIndex(0);
        log->setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    });
    const std::optional<Form> answered = ui.ask(form);
    ASSERT_TRUE(answered.has_value());
    EXPECT_EQ(answered->number("order"), -0.001);
    EXPECT_EQ(answered->text("title"), "M 87");
    EXPECT_EQ(answered->choice("function"), "spline3");
    EXPECT_TRUE(answered->checked("log"));
    // Only one record: the dialog, named by its title.
    EXPECT_EQ(seen, std::vector<std::string>{"dialog: Continuum fit"});
}

TEST(DialogDefaultSuffix, OnlyAPlainWordIsASuffix)
{
    // Only a bare word becomes the default suffix. Empty text, spaces, dashes or a leading dot
    // give none.
    EXPECT_EQ(dialogDefaultSuffix("bmp"), "bmp");
    EXPECT_EQ(dialogDefaultSuffix("txt"), "txt");
    EXPECT_EQ(dialogDefaultSuffix(""), "");
    EXPECT_EQ(dialogDefaultSuffix("TABLE TEXT"), "");
    EXPECT_EQ(dialogDefaultSuffix("GRAPHIC - BMP"), "");
    EXPECT_EQ(dialogDefaultSuffix(".bmp"), "");
}

TEST_F(DialogTest, SaveDialogAddsAPlainSuffixAndReturnsTheChosenPath)
{
    answerNext([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
        // The file is chosen without a suffix. The returned path gains ".bmp" from the filter's
        // plain word.
        files.selectFile(QString::fromStdString((drive.root() / "plot").string()));
        return static_cast<int>(QDialog::Accepted);
    });
    const auto chosen = ui.saveDialog({"bmp", "*.BMP"});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (drive.root() / "plot.bmp").string());
    EXPECT_EQ(seen, (std::vector<std::string>{"save-dialog: [bmp] [*.BMP]"}));

    // A cancelled save dialog yields no path.
    cancelNext();
    EXPECT_FALSE(ui.saveDialog({"TEXT - TXT", "*.txt"}).has_value());
}

TEST_F(DialogTest, HelpShowsTheHelpFileOrSaysInsideTheWindowThatItIsMissing)
{
    // The help file is plain HTML, so the browser shows only its heading text.
    writeFileBytes(drive.native("C://VELK//KOLDAR//h1.hlp"),
                   "<html><body><h1>Spectrum desk</h1></body></html>");
    window.menuItem("Help2")->trigger();
    HelpWindow& help = ui.helpWindow();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.browser()->toPlainText(), "Spectrum desk");

    // With the file removed, the error appears as text inside the help window, naming the real
    // file path, and no message box is raised.
    std::filesystem::remove(drive.native("C://VELK//KOLDAR//h1.hlp"));
    window.menuItem("Help2")->trigger();
    const std::string missing = "The help file cannot be shown. Cannot open file \"" +
                                drive.native("C://VELK//KOLDAR//h1.hlp").string() +
                                "\". No such file or directory";
    EXPECT_TRUE(help.browser()->toPlainText().startsWith(QString::fromStdString(missing)))
        << help.browser()->toPlainText().toStdString();
    EXPECT_TRUE(seen.empty()) << "no message box: the program goes on";
    help.close();
}

} // namespace
