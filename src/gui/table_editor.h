#pragma once

#include <QPlainTextEdit>

/**
 * @brief The editor of a table (`Memo1`, `Memo2`). Tab and Shift+Tab move the focus on to the next or
 * previous control, as everywhere else in the window; Ctrl+Tab inserts a tab character, for tables
 * whose columns are separated by tabs.
 */
class TableEditor : public QPlainTextEdit {
  public:
    explicit TableEditor(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
