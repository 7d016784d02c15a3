#pragma once

/** @brief A mouse button, as the window, the plot's tools and the script verbs name it. */
enum class MouseButton { Left, Right, Middle };
