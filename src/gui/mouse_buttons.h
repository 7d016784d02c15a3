#pragma once

#include "platform/mouse_button.h"

#include <Qt>

/** @brief The program's name of a Qt mouse button: any button but the right and the middle is the left. */
inline MouseButton mouseButtonOf(Qt::MouseButton button)
{
    if (button == Qt::MiddleButton)
        return MouseButton::Middle;
    if (button == Qt::RightButton)
        return MouseButton::Right;
    return MouseButton::Left;
}
