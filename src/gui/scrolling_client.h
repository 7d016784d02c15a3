#pragma once

class QScrollArea;
class QWidget;

/** @brief The window's smallest size: the tool bar's main buttons, the axis boxes and part of the
 * plot still show; below the designed size the client area scrolls. */
inline constexpr int MinimumWindowWidth = 640;
inline constexpr int MinimumWindowHeight = 480;

/**
 * @brief Puts the client area into a frameless scroll area: the client keeps at least its designed
 * size, grows with the window above it and scrolls below it.
 */
QScrollArea* scrollingClientArea(QWidget* client);
