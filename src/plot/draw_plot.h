#pragma once

#include "core/app_context.h"
#include "platform/extended.h"
#include "platform/picture.h"
#include "platform/plot_frame.h"
#include "platform/raster.h"
#include "plot/pixel_mapping.h"

#include <optional>
#include <span>
#include <string>

/** @brief Everything a rendering of the plot reads. */
struct PlotInputs {
    /** @brief The axis settings; the axis ends are those of the last rendering, kept by an axis that
     * draws no tick. */
    PlotFrame axes;
    // The curves' values; a curve has as many points as the shorter of its X and Y.
    std::span<const Extended> spectrumX;
    std::span<const Extended> spectrumY;
    std::span<const Extended> resultX;
    std::span<const Extended> resultY;
    std::span<const Extended> secondX;
    std::span<const Extended> secondY;
    /** @brief σ of the spectrum: a ±1σ band is drawn behind the curves ("Show errors"); none when empty. */
    std::span<const Extended> spectrumSigma;
    bool closedFrame = false;  // "Scuare Fig": lines along the top and the right
    bool spectrumDots = false; // "Dots Plot 1"
    bool plusMarks = false;    // "Points": dots are five-pixel plus marks
    bool resultCurve = false;  // "Plot on " of the result (green)
    bool secondCurve = false;  // "Plot on" of the second plot
    bool secondDots = false;   // "Dots plot 2"
    bool secondRed = false;    // "Red"
    bool titles = false;       // "Texts on"
    bool clipToAxes = false;   // "Clip to axes": curves stop at the axes' box
    std::string topTitle;
    std::string bottomTitle;
    char separator = '.';
};

/** @brief A rendered plot: the picture, the frame it was drawn with (the axis ends of its last ticks),
 * and the pixel of the last curve point drawn (none when no point was drawn). */
struct RenderedPlot {
    Picture picture;
    PlotFrame frame;
    std::optional<Pixel> lastPoint;
};

/** @brief What the plot shows now: the state's axes and curves, the check boxes and the titles. */
PlotInputs plotInputs(const App& app);

/**
 * @brief Draws the plot over `background`: axes (closed to a frame on request), ticks and labels, the
 * ±1σ band of the spectrum when it has σ (with the axis lines drawn again over it), the result, the
 * spectrum and the second plot as asked, and the titles centred on half the column of the last X tick.
 * An axis without span maps nothing: then the band and the curves are left out.
 *
 * `canvas` only lends its storage: a picture drawn before holds room for as many operations, so that
 * drawing again does not grow a new drawing. What it shows and its canvas settings make no difference.
 */
RenderedPlot renderPlot(const PlotInputs& inputs, Raster background, Picture canvas = Picture());

/** @brief Redraws the whole plot picture from the state and the check boxes (the band with "Show
 * errors" ticked and σ in the table), records the axis ends, and in calibrator mode writes the
 * calibration record. */
void DrawPlot(App& app);
