#pragma once

#include "platform/file_path.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;

/** @brief The program's help window: shows a help file's contents (HTML or plain text), with a search
 * box above it. A file that cannot be read is reported inside the window itself. */
class HelpWindow : public QDialog {
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showFile(const FilePath& file);
    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchBox() const { return search_; }

  private:
    /** Selects the next place the search box's text occurs (Enter: the next one, going round to the
     * top); says when it occurs nowhere. */
    void findNext();

    QTextBrowser* browser_;
    QLineEdit* search_;
    QLabel* notFound_;
};
