/*
 * Shows a help file in a dialog, with a search row above a text browser. showFile reads the file
 * with a size cap and points the browser's search paths at the file's folder. It chooses HTML or
 * plain text by Qt's rich-text guess and reports a read failure as text inside the browser.
 * Searching moves a selection through the browser: Enter continues from the current match,
 * wrapping to the top once.
 */
#include "gui/help_window.h"

#include "gui/latin1_text.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("HelpSearch"));
    search_->setPlaceholderText(QStringLiteral("Search the help"));
    search_->setClearButtonEnabled(true);
    search_->setToolTip(QStringLiteral("Enter finds the next place the text occurs"));
    notFound_ = new QLabel(this);
    notFound_->setObjectName(QStringLiteral("HelpSearchResult"));
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    // Typing searches from the top again.
    connect(search_, &QLineEdit::textEdited, this, [this] {
        browser_->moveCursor(QTextCursor::Start);
        findNext();
    });

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(4, 4, 4, 0);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(notFound_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(searchRow);
    layout->addWidget(browser_);
}

void HelpWindow::findNext()
{
    const QString text = search_->text();
    notFound_->clear();
    if (text.isEmpty())
        return;
    // find searches forward from the current cursor and selects the match it reaches.
    if (browser_->find(text))
        return;
    // A single wrap: if the only match is the one already selected, the forward search fails and
    // this second search selects it again.
    browser_->moveCursor(QTextCursor::Start);
    if (!browser_->find(text))
        notFound_->setText(QStringLiteral("Not found"));
}

void HelpWindow::showFile(const FilePath& file)
{
    // Read as every file of the program is: a pipe or a device placed there is refused, not waited for.
    try {
        const QString text =
            QString::fromUtf8(QByteArray::fromStdString(readWholeFile(file, MaxHelpFileBytes)));
        // Relative image and link names in the page resolve against the help file's own folder.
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
