#pragma once

#include "core/app_context.h"
#include "platform/mouse_button.h"
#include "recording/script_step.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <string>

class PlotView;
class QKeyEvent;

/**
 * @brief The one place where the mouse and keys over the plot view become commands. View positions
 * become picture pixels first, so every command sees the pixels of the 800 x 600 picture at any view
 * size. A move shows the cursor read-out (no redraw); a release goes to the plot's tools
 * (`releaseOnPlot`) with the press position; the wheel zooms; the keys of the plot (the rooms' commands of
 * KeyScope::Plot, and the window keys without a modifier: E, K, M) act on the plot while it has the
 * keyboard or while the pointer rests over it, whatever has the keyboard; with the pointer elsewhere, a
 * key typed into an edit box stays typing. While a button is held the drag is kept (GestureInProgress) for
 * the overlay, which shows the zoom box being dragged; a middle-button drag moves the plot inside its axes
 * as it goes, and pans when released.
 */
class PlotMouseRouter : public QObject {
  public:
    /** @brief Runs a command as the window runs every handler; `step` is how a recording writes it. */
    using Run = std::function<void(const ScriptStep& step, const std::function<void(App&)>&)>;
    /** @brief Shows a read-out in the status bar, without the rest of the window. The read-out is
     * not kept in the model: it is only what the mouse points at, and a recorded session replays the
     * same without the mouse's path. */
    using ShowStatus = std::function<void(const std::string& text)>;

    PlotMouseRouter(PlotView* view, App& app, Run run, ShowStatus showStatus);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void moved(QPointF at);
    void pressed(QPointF at, Qt::MouseButton button);
    void released(QPointF at);
    void wheeled(QPointF at, QPoint angle, bool shift);
    bool keyPressed(const QKeyEvent& event);
    /** A key pressed in the window: a plot key runs when the plot has the keyboard or the mouse is over it.
     */
    bool keysAtCursor(QObject* watched, const QKeyEvent& event);
    /** Shows the plot moved by `shift` picture pixels inside the axes' box (none: as it is). */
    void showPanShift(QPoint shift);

    PlotView* view_;
    App& app_;
    Run run_;
    ShowStatus showStatus_;
    QPoint pressPicture_;
    MouseButton button_ = MouseButton::Left;
    bool pressedInside_ = false;
    int wheelRemainder_ = 0; // eighths of a degree not yet a whole notch (touchpads)
};
