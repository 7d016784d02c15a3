/*
 * Keeps the recently opened files, newest first and capped at MaxRecentFiles, and mirrors them
 * into a menu that is also this object's Qt parent. add and fromLines change the list and then
 * rebuild the whole menu. Each menu item calls the reopen function with its own copy of the entry.
 */
#include "gui/recent_files.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

RecentFiles::RecentFiles(QMenu* menu, Reopen reopen) : QObject(menu), menu_(menu), reopen_(std::move(reopen))
{
    rebuildMenu();
}

void RecentFiles::add(const RecentFile& recent)
{
    // Matches on the file alone, so a file opened again through another trigger moves first and
    // takes the new trigger.
    std::erase_if(files_, [&recent](const RecentFile& listed) { return listed.file == recent.file; });
    files_.insert(files_.begin(), recent);
    if (files_.size() > MaxRecentFiles)
        files_.resize(MaxRecentFiles);
    rebuildMenu();
}

QStringList RecentFiles::toLines() const
{
    QStringList lines;
    for (const RecentFile& recent : files_)
        lines << recent.trigger + QLatin1Char('\t') + recent.file;
    return lines;
}

void RecentFiles::fromLines(const QStringList& lines)
{
    files_.clear();
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Skips a line with no tab, an empty trigger or an empty file, and every line after the
        // cap is reached.
        if (tab <= 0 || tab + 1 >= line.size() || files_.size() >= MaxRecentFiles)
            continue;
        files_.push_back({line.left(tab), line.mid(tab + 1)});
    }
    rebuildMenu();
}

void RecentFiles::rebuildMenu()
{
    menu_->clear();
    menu_->setEnabled(!files_.empty());
    int number = 1;
    for (const RecentFile& recent : files_) {
        // The name to choose by, the whole path as the tip.
        QAction* item =
            menu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(QFileInfo(recent.file).fileName()));
        item->setToolTip(recent.file);
        item->setStatusTip(recent.file);
        connect(item, &QAction::triggered, this, [this, recent] { reopen_(recent); });
    }
}
