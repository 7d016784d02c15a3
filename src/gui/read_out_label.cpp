/*
 * A plain-text label that draws text wider than its contents rectangle cut short with an ellipsis
 * and puts the whole text in its tool tip and status tip. The one fits() test decides both the
 * painting and the tips. The tips are redone on every setWholeText and resize.
 */
#include "gui/read_out_label.h"

#include <QPainter>
#include <QStyle>

ReadOutLabel::ReadOutLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ReadOutLabel::setWholeText(const QString& text)
{
    // An unchanged text is not set again, yet the tips are still refreshed.
    if (QLabel::text() != text)
        setText(text);
    updateTips();
}

bool ReadOutLabel::fits() const
{
    return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

void ReadOutLabel::updateTips()
{
    const QString tip = fits() ? QString() : text();
    setToolTip(tip);
    setStatusTip(tip);
}

void ReadOutLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateTips();
}

void ReadOutLabel::paintEvent(QPaintEvent* event)
{
    if (fits()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
