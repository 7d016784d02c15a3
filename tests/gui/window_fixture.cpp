/*
 * Drives the real main window in tests, with every modal dialog answered from a queue instead of
 * by a user. The constructor gives the Qt UI services a dialog runner that calls answer. answer
 * records a one-line description of the dialog in seen and then pops the next queued DialogAnswer.
 * answerNext, chooseFile, cancelNext and acknowledgeNext fill that queue, so they must be called
 * before the action that opens the dialog. The other helpers click controls, wait for the two
 * table editors to finish filling, and read an editor's text or whether a control is shown.
 */
#include "window_fixture.h"

#include "app/rooms.h"

#include "gui/about_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

// Message boxes are told apart by icon: Critical gives "error: ", Question gives "confirm: " and
// any other icon gives "message: ". A file dialog shows its default suffix and the text of its
// child line edit named fileNameEdit, or "?" when no such child is found. Any other dialog falls
// back to its window title.
std::string describeDialog(QDialog& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const char* kind = box->icon() == QMessageBox::Critical   ? "error: "
                           : box->icon() == QMessageBox::Question ? "confirm: "
                                                                  : "message: ";
        return kind + box->text().toStdString();
    }
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        const char* kind =
            files->acceptMode() == QFileDialog::AcceptSave ? "save-dialog: [" : "open-dialog: [";
        const auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        return kind + files->defaultSuffix().toStdString() + "] [" +
               (name != nullptr ? name->text().toStdString() : std::string("?")) + "]";
    }
    if (dynamic_cast<AboutBox*>(&dialog) != nullptr)
        return "about";
    return "dialog: " + dialog.windowTitle().toStdString();
}

OwnSettingsFolder::OwnSettingsFolder()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

// Members are built in their declaration order. So drive and settingsFolder exist before ui reads
// drive.mapping(), and app and window are built only after the settings path has been redirected;
// reordering the declarations in the header would break this.
WindowFixture::WindowFixture()
    : ui(drive.mapping()), answerRecordingUi(ui, recorder),
      app(makeProgramApp(answerRecordingUi, drive.mapping(), '.')), window(*app, ui, recorder)
{
    // From here on, each modal dialog that ui runs goes to answer, and answer's return value
    // becomes the dialog's result code.
    ui.setDialogRunner([this](QDialog& dialog) { return answer(dialog); });
}

// The description is recorded before the queue is checked, so seen lists unexpected dialogs too.
// An empty queue fails the test but still returns Rejected, so the code under test carries on as
// if the user had cancelled.
int WindowFixture::answer(QDialog& dialog)
{
    seen.push_back(describeDialog(dialog));
    if (answers_.empty()) {
        ADD_FAILURE() << "a dialog nobody expected came up: " << seen.back();
        return QDialog::Rejected;
    }
    // Answers are used first in, first out, one per dialog, so they must be queued in the order
    // the dialogs come up.
    DialogAnswer next = std::move(answers_.front());
    answers_.pop_front();
    return next(dialog);
}

void WindowFixture::chooseFile(const std::filesystem::path& path)
{
    answerNext([path](QDialog& dialog) {
        // A reference dynamic_cast throws std::bad_cast when the dialog is not a file dialog, so a
        // chooseFile meant for a file dialog fails loudly if a message box comes up first.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectFile(QString::fromStdString(path.string()));
        return static_cast<int>(QDialog::Accepted);
    });
}

void WindowFixture::cancelNext()
{
    answerNext([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
}

void WindowFixture::acknowledgeNext()
{
    answerNext([](QDialog&) { return static_cast<int>(QMessageBox::Ok); });
}

std::filesystem::path WindowFixture::writeTable(const std::string& name, const std::string& bytes)
{
    // The file lands under the same drive root whose mapping the app was built on.
    const std::filesystem::path path = drive.root() / name;
    writeFileBytes(path, bytes);
    return path;
}

void WindowFixture::clickControl(std::string_view name)
{
    // Either assert returns from this method on failure, so no click is sent to a missing or
    // disabled control.
    QWidget* w = window.widget(name);
    ASSERT_NE(w, nullptr) << name;
    ASSERT_TRUE(w->isEnabled()) << name;
    // A check box or radio button reacts to its mark and caption only, at its left end.
    const bool marked = qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr;
    // For example, a 200×30 push button is clicked at (100, 15), and a check box of the same size
    // at (8, 15).
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier,
                      QPoint(marked ? 8 : w->width() / 2, w->height() / 2));
}

void WindowFixture::finishTableFills()
{
    // An editor is read-only exactly while it is being filled; every turn appends some lines, so
    // the cap is only reached when a fill never ends.
    constexpr int MaxTurns = 100000;
    for (const char* name : {"Memo1", "Memo2"}) {
        auto* editor = widget<QPlainTextEdit>(name);
        int turns = 0;
        // When the editor is missing or already writable, the loop does not run and turns stays 0.
        // A missing editor has already been reported by widget.
        while (editor != nullptr && editor->isReadOnly() && turns++ < MaxTurns)
            QCoreApplication::processEvents();
        EXPECT_LT(turns, MaxTurns) << name << " is never filled";
    }
}

QString WindowFixture::editorText(std::string_view name)
{
    // Both editors are waited for, not only the named one, before the text is read.
    finishTableFills();
    auto* editor = widget<QPlainTextEdit>(name);
    return editor != nullptr ? editor->toPlainText() : QString();
}

bool WindowFixture::shown(std::string_view name)
{
    QWidget* w = window.widget(name);
    // isVisibleTo(parent) asks only whether the widget would be visible if its parent were shown,
    // so the test window need not be on screen.
    return w != nullptr && w->isVisibleTo(w->parentWidget());
}
