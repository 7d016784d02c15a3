#include "gui/help_window.h"

#include "gui/latin1_text.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdint>

namespace {

/** Far more than any help page: a larger file is not one. */
constexpr std::uint64_t MaxHelpFileBytes = std::uint64_t{32} << 20;

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("specdesk Help"));
    resize(640, 480);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::showFile(const FilePath& file)
{
    // Read as every file of the program is: a pipe or a device placed there is refused, not waited for.
    try {
        const QString text =
            QString::fromUtf8(QByteArray::fromStdString(readWholeFile(file, MaxHelpFileBytes)));
        browser_->setSearchPaths(
            {QFile::decodeName(QByteArray::fromStdString(file.native.parent_path().string()))});
        if (Qt::mightBeRichText(text))
            browser_->setHtml(text);
        else
            browser_->setPlainText(text);
    } catch (const FileError& error) {
        browser_->setPlainText(
            QStringLiteral("The help file cannot be shown. %1").arg(messageText(error.what())));
    }
    show();
    raise();
    activateWindow();
}
