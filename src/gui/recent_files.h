#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMenu;

/** @brief A file opened through a file dialog, and how it was asked for: the command run again to open it
 * ("click:FileOpenItem", "key:Ctrl+I"). */
struct RecentFile {
    QString trigger;
    QString file;
    bool operator==(const RecentFile&) const = default;
};

/**
 * @brief The File menu's "Recent" list: the files last opened, newest first, at most MaxRecentFiles, each
 * once. Choosing one runs the command that opened it again with the file as the dialog's answer.
 */
class RecentFiles : public QObject {
  public:
    static constexpr int MaxRecentFiles = 8;
    using Reopen = std::function<void(const RecentFile&)>;

    RecentFiles(QMenu* menu, Reopen reopen);

    /** @brief Puts a file first (a file already listed moves up). */
    void add(const RecentFile& recent);
    const std::vector<RecentFile>& files() const { return files_; }

    /** @brief The list as lines "TRIGGER\tFILE" for the settings file, and back; unreadable lines are
     * left out. */
    QStringList toLines() const;
    void fromLines(const QStringList& lines);

  private:
    void rebuildMenu();

    QMenu* menu_;
    Reopen reopen_;
    std::vector<RecentFile> files_;
};
