#pragma once

#include "core/app_context.h"

/** @brief "plot": with "AUTO CALIBRATE" ticked reads and ranges again first, then draws. */
void Button11Click(App& app);
/** @brief "Save" (Ctrl+S, the tool bar, "&Save as"): writes the picture as a bitmap file. */
void FileSave1Execute(App& app);
/** @brief Plot ▸ "Show errors": turns the ±1σ band on or off and draws the plot again when one is on
 * display. */
void ShowErrors1Click(App& app);

/** @brief "Clip to axes" (Plot menu): curves stop at the axes' box, in every replay of the plot. */
void ClipToAxes1Click(App& app);

/** @brief "Fit new spectra" (Plot menu): whether an import opens with its axes fitted to the data. */
void FitNewSpectra1Click(App& app);
