#pragma once

#include "core/app_state.h"
#include "platform/plot_frame.h"

/** Sets the start, step, number of steps and pixels per step of both axes (not the axis ends). */
inline void setAxisSettings(AppState& s, const FrameAxis& x, const FrameAxis& y)
{
    s.XStart = x.start;
    s.XStep = x.step;
    s.XSteps = x.steps;
    s.XPixelsPerStep = x.pixelsPerStep;
    s.YStart = y.start;
    s.YStep = y.step;
    s.YSteps = y.steps;
    s.YPixelsPerStep = y.pixelsPerStep;
}
