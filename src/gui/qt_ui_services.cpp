#include "gui/qt_ui_services.h"

#include "gui/about_box.h"
#include "gui/help_window.h"
#include "gui/latin1_text.h"
#include "platform/program_launcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>
#include <QUrl>

#include <atomic>
#include <cctype>
#include <cmath>
#include <exception>
#include <thread>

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

/** The key of a kind of file dialog: open or save, and the kind of file the handler asks for. */
QString fileDialogKind(bool save, const FileDialogRequest& request)
{
    return (save ? QStringLiteral("save:") : QStringLiteral("open:")) + messageText(request.defaultExtension);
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
    return fileDialog(false, request);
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

std::optional<XWindow> QtUiServices::askXWindow(const XWindowRequest& request)
{
    QDialog dialog(window_.data());
    dialog.setWindowTitle(QStringLiteral("Import a window of X"));
    dialog.setObjectName(QStringLiteral("XWindowDialog"));
    auto* layout = new QFormLayout(&dialog);
    auto* question = new QLabel(messageText(request.question), &dialog);
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);
    question->setMinimumWidth(360);
    layout->addRow(question);
    // Numbers are shown and read with '.', as in the tables, whatever the user's locale.
    const QLocale c = QLocale::c();
    auto* from = new QLineEdit(c.toString(request.proposed.from, 'g', 15), &dialog);
    auto* to = new QLineEdit(c.toString(request.proposed.to, 'g', 15), &dialog);
    from->setObjectName(QStringLiteral("XWindowFrom"));
    to->setObjectName(QStringLiteral("XWindowTo"));
    layout->addRow(QStringLiteral("X from"), from);
    layout->addRow(QStringLiteral("X to"), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    while (runDialog_(dialog) == QDialog::Accepted) {
        bool fromRead = false;
        bool toRead = false;
        const double low = c.toDouble(from->text().trimmed(), &fromRead);
        const double high = c.toDouble(to->text().trimmed(), &toRead);
        if (fromRead && toRead && std::isfinite(low) && std::isfinite(high))
            return XWindow{low, high};
        showMessage("Both ends of the window must be numbers, such as 6500.5");
    }
    return std::nullopt;
}

void QtUiServices::runBesideWindow(const std::function<void()>& work)
{
    std::exception_ptr failure;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.store(true, std::memory_order_release);
        // Wakes the event loop below, which waits for events.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    // The window keeps painting and its timers keep running; the user's input waits until the work is
    // done, so nothing can change what it reads.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    while (!done.load(std::memory_order_acquire))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    worker.join();
    QApplication::restoreOverrideCursor();
    if (failure)
        std::rethrow_exception(failure);
}
