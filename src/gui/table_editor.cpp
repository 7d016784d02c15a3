/*
 * Keeps Tab for moving the focus and makes exactly Ctrl+Tab, with no other modifier, insert a tab;
 * a read-only editor passes Ctrl+Tab on to QPlainTextEdit.
 */
#include "gui/table_editor.h"

#include <QKeyEvent>

TableEditor::TableEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void TableEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        insertPlainText(QStringLiteral("\t"));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
