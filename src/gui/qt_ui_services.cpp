#include "gui/qt_ui_services.h"

#include "gui/about_box.h"
#include "gui/help_window.h"
#include "gui/latin1_text.h"
#include "platform/number_conversions.h"
#include "platform/program_launcher.h"
#include "platform/work_cancel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <thread>
#include <vector>

namespace {

// The caption of the program's message boxes.
const QString BoxTitle = QStringLiteral("specdesk");

void plainTextBox(QMessageBox& box, const std::string& text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText(text));
}

// A file dialog large enough for the name, size, type and date columns side by side.
constexpr int FileDialogWidth = 760;
constexpr int FileDialogHeight = 460;

/** The key of a kind of file dialog: open or save, and the kind of file the handler asks for. The
 * exports (PNG, SVG, FITS) share one folder: the last export's. */
QString fileDialogKind(bool save, const FileDialogRequest& request)
{
    const QString extension = messageText(request.defaultExtension);
    if (save && (extension == u"png" || extension == u"svg" || extension == u"fits"))
        return QStringLiteral("save:export");
    return (save ? QStringLiteral("save:") : QStringLiteral("open:")) + extension;
}

/** Every column of the dialog's detail view is as wide as its widest entry, so the whole
 * "Date Modified" shows. */
void showWholeColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr)
        return;
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details->header()->setStretchLastSection(false);
}

QString capitalised(const std::string& word)
{
    QString text = messageText(word);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

/** The start of the object names of a form's dialog and edits ("FitDialog", "FitOrder"). The X window
 * question keeps the names it had before it became a form. */
QString formObjectPrefix(const std::string& formName)
{
    return formName == "window" ? QStringLiteral("XWindow") : capitalised(formName);
}

QWidget* fieldEditor(const FormField& field, QDialog& dialog)
{
    switch (field.kind) {
    case FieldKind::Number:
        // Numbers are shown and read with '.', as in the tables, whatever the user's locale.
        return new QLineEdit(messageText(FloatToStr(field.number, '.')), &dialog);
    case FieldKind::Text:
        return new QLineEdit(fromControlBytes(field.text), &dialog);
    case FieldKind::Choice: {
        auto* box = new QComboBox(&dialog);
        for (const std::string& choice : field.choices)
            box->addItem(messageText(choice));
        const auto chosen = std::find(field.choices.begin(), field.choices.end(), field.text);
        box->setCurrentIndex(static_cast<int>(chosen - field.choices.begin()));
        return box;
    }
    case FieldKind::Check: {
        auto* box = new QCheckBox(&dialog);
        box->setChecked(field.checked);
        return box;
    }
    }
    return new QLineEdit(&dialog);
}

/** Takes an editor's value into `answered`; false when a number field holds no finite number. */
bool readEditor(QWidget& editor, const FormField& field, Form& answered)
{
    switch (field.kind) {
    case FieldKind::Number: {
        const std::optional<double> value =
            formNumber(toControlBytes(static_cast<QLineEdit&>(editor).text()));
        if (!value)
            return false;
        answered.setNumber(field.name, *value);
        return true;
    }
    case FieldKind::Text:
        answered.setText(field.name, toControlBytes(static_cast<QLineEdit&>(editor).text()));
        return true;
    case FieldKind::Choice: {
        const int index = static_cast<QComboBox&>(editor).currentIndex();
        if (index >= 0 && static_cast<std::size_t>(index) < field.choices.size())
            answered.setChoice(field.name, field.choices[static_cast<std::size_t>(index)]);
        return true;
    }
    case FieldKind::Check:
        answered.setChecked(field.name, static_cast<QCheckBox&>(editor).isChecked());
        return true;
    }
    return true;
}

/** While work runs beside the window, the user's input is dropped, except Escape, which cancels the work.
 * Shortcuts and the close box too: they are no input events, yet they would start a second command. */
class InputDuringWork : public QObject {
  public:
    explicit InputDuringWork(std::atomic<bool>& cancel) : cancel_(cancel) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                cancel_.store(true);
            return true;
        case QEvent::Shortcut:
            return true;
        case QEvent::Close:
            // Unanswered, a close event would still close the window.
            event->ignore();
            return true;
        default:
            return event->isInputEvent() || QObject::eventFilter(watched, event);
        }
    }

  private:
    std::atomic<bool>& cancel_;
};

} // namespace

QString dialogDefaultSuffix(const std::string& defaultExtension)
{
    if (defaultExtension.empty())
        return {};
    for (unsigned char c : defaultExtension)
        if (!std::isalnum(c))
            return {};
    return QString::fromLatin1(defaultExtension.data(), static_cast<qsizetype>(defaultExtension.size()));
}

QtUiServices::QtUiServices(DriveMapping drive)
    : drive_(std::move(drive)), runDialog_([](QDialog& dialog) { return dialog.exec(); }),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      about_(std::make_unique<AboutBox>())
{
}

QtUiServices::~QtUiServices() = default;

void QtUiServices::attachWindow(QWidget* window)
{
    window_ = window;
}

void QtUiServices::setDialogRunner(DialogRunner runner)
{
    runDialog_ = std::move(runner);
}

HelpWindow& QtUiServices::helpWindow()
{
    if (help_.isNull())
        help_ = new HelpWindow(window_.data());
    return *help_;
}

void QtUiServices::showMessage(const std::string& text)
{
    if (quiet_ && quiet_(text))
        return;
    messageBox(text);
}

void QtUiServices::messageBox(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, BoxTitle, QString(), QMessageBox::Ok, window_.data());
    plainTextBox(box, text);
    runDialog_(box);
}

void QtUiServices::reportError(const std::string& text)
{
    reportErrorWithHint(text, {});
}

void QtUiServices::reportErrorWithHint(const std::string& text, const std::string& hint)
{
    QMessageBox box(QMessageBox::Critical, BoxTitle, QString(), QMessageBox::Ok, window_.data());
    plainTextBox(box, text);
    // The hint goes below the error's own text, which stays as it is. It quotes the user's text, so it
    // is plain text too (a table line may hold "<b>").
    if (!hint.empty()) {
        box.setInformativeText(messageText(hint));
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    runDialog_(box);
}

Answer QtUiServices::confirm(const std::string& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window_.data());
    plainTextBox(box, question);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close box answer Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (runDialog_(box)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<std::string> QtUiServices::fileDialog(bool save, const FileDialogRequest& request)
{
    QFileDialog dialog(window_.data(), save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The design's filter "All Files (*.*)" means every file; here "*.*" would hide names without
    // a dot, so the pattern is "*".
    QStringList filters{QStringLiteral("All Files (*)")};
    if (!request.filter.empty())
        filters.prepend(messageText(request.filter));
    dialog.setNameFilters(filters);
    // The handlers' save commands overwrite without asking, as the design's dialog does.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(dialogDefaultSuffix(request.defaultExtension));
    const QString kind = fileDialogKind(save, request);
    if (const auto last = lastFolders_.find(kind); last != lastFolders_.end())
        dialog.setDirectory(last->second);
    // An initial name such as "*.txt" goes into the name box, where it works as a filter.
    if (!request.fileName.empty())
        dialog.selectFile(messageText(request.fileName));
    dialog.resize(FileDialogWidth, FileDialogHeight);
    showWholeColumns(dialog);
    if (runDialog_(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    lastFolders_[kind] = QFileInfo(chosen.front()).absolutePath();
    return QFile::encodeName(chosen.front()).toStdString();
}

std::optional<std::string> QtUiServices::openDialog(const FileDialogRequest& request)
{
    std::optional<std::string> chosen;
    if (!nextOpen_.isEmpty()) {
        chosen = QFile::encodeName(nextOpen_).toStdString();
        nextOpen_.clear();
    } else {
        chosen = fileDialog(false, request);
    }
    if (chosen && fileOpened_)
        fileOpened_(QFile::decodeName(QByteArray::fromStdString(*chosen)));
    return chosen;
}

std::optional<std::string> QtUiServices::saveDialog(const FileDialogRequest& request)
{
    return fileDialog(true, request);
}

void QtUiServices::closeMainWindow()
{
    closeRequested_ = true;
    // Queued, so the running command finishes before the window goes.
    if (window_)
        QMetaObject::invokeMethod(window_.data(), &QWidget::close, Qt::QueuedConnection);
}

void QtUiServices::startProgram(const std::string& commandLine, int showMode)
{
    launchProgram(commandLine, showMode, drive_);
}

void QtUiServices::showHelp(const std::string& helpFile)
{
    helpWindow().showFile(drive_.map(helpFile));
}

bool QtUiServices::openBrowser(const std::string& url)
{
    return openUrl_(QUrl(messageText(url)));
}

void QtUiServices::showAbout()
{
    about_->centreOnScreen();
    runDialog_(*about_);
}

std::optional<Form> QtUiServices::ask(const Form& form)
{
    QDialog dialog(window_.data());
    dialog.setWindowTitle(form.caption().empty() ? BoxTitle : messageText(form.caption()));
    const QString prefix = formObjectPrefix(form.name());
    dialog.setObjectName(prefix + QStringLiteral("Dialog"));
    auto* layout = new QFormLayout(&dialog);
    auto* question = new QLabel(messageText(form.question()), &dialog);
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);
    question->setMinimumWidth(360);
    layout->addRow(question);
    std::vector<QWidget*> editors;
    for (const FormField& field : form.fields()) {
        QWidget* editor = fieldEditor(field, dialog);
        editor->setObjectName(prefix + capitalised(field.name));
        layout->addRow(messageText(field.label), editor);
        editors.push_back(editor);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    while (runDialog_(dialog) == QDialog::Accepted) {
        Form answered = form;
        const FormField* unread = nullptr;
        for (std::size_t i = 0; i < editors.size() && unread == nullptr; ++i)
            if (!readEditor(*editors[i], form.fields()[i], answered))
                unread = &form.fields()[i];
        if (unread == nullptr)
            return answered;
        // Said over the question it is about, quiet or not.
        messageBox("\"" + unread->label + "\" must be a number, such as 6500.5");
    }
    return std::nullopt;
}

void QtUiServices::runBesideWindow(const std::function<void()>& work)
{
    std::exception_ptr failure;
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    std::thread worker([&] {
        try {
            const CancelWatch watch(cancel);
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.store(true, std::memory_order_release);
        // Wakes the event loop below, which waits for events.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    // The window keeps painting and its timers keep running; the user's input is dropped until the work
    // is done, so nothing can change what it reads, except Escape, which asks the work to stop.
    InputDuringWork input(cancel);
    QCoreApplication::instance()->installEventFilter(&input);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    while (!done.load(std::memory_order_acquire))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    QApplication::restoreOverrideCursor();
    QCoreApplication::instance()->removeEventFilter(&input);
    if (failure)
        std::rethrow_exception(failure);
}
