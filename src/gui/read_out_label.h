#pragma once

#include <QLabel>

/**
 * @brief A label that shows a read-out ("Y=1,1533333063125", "Min X=6443,6689") within its designed
 * bounds. A text too long for them is drawn cut short with an ellipsis, and the whole text is the
 * label's tooltip and status tip (shown in the status bar while the mouse is over it). `text()` is
 * always the whole text.
 */
class ReadOutLabel : public QLabel {
  public:
    explicit ReadOutLabel(QWidget* parent);

    /** @brief Shows `text`; sets or clears the tooltip and status tip by whether it fits. */
    void setWholeText(const QString& text);
    /** @brief Whether the whole text fits the label's room. */
    bool fits() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateTips();
};
