#pragma once

#include "core/app_context.h"
#include "platform/plot_drawing.h"
#include "platform/plot_frame.h"
#include "plot/pixel_mapping.h"

#include <optional>
#include <span>
#include <vector>

/**
 * @brief A layer of marks shown over the plot on display and never drawn into its picture: what is in
 * use (picked points, line marks, a fitted continuum, a box being dragged) stays in sight after every
 * redraw, zoom and pan, while the picture the commands draw and save is left as they made it. A layer
 * appends its operations, in picture pixels mapped with `frame` (the frame of the picture on display),
 * to `into`.
 */
struct PlotOverlay {
    void (*draw)(const App& app, const PlotFrame& frame, Drawing& into);
    /** @brief Shown in the PNG and SVG exports too (labels the user chose to show, such as the line list),
     * not only in the window (marks of work in progress). */
    bool inExports = false;
};

/** @brief The overlay layers the rooms registered, drawn in the order they were added (app.part). */
struct PlotOverlays {
    std::vector<PlotOverlay> layers;
};

/** @brief Registers overlay layers (at start, from their rooms' set-up). */
void addPlotOverlays(App& app, std::span<const PlotOverlay> layers);

/** @brief Every layer's operations over the picture on display, in order. A layer takes of the frame
 * what it needs: the helpers below draw nothing while the frame maps no values (axes that span nothing). */
Drawing plotOverlayDrawing(const App& app);

/** @brief The picture's drawing with the layers shown in exports after it: what the exports replay. */
Drawing drawingWithExportedOverlay(const App& app);

/** @brief Adds the part of the line from value (x0, y0) to value (x1, y1) that lies inside the axes' box of
 * `frame`; nothing when it misses the box or the frame maps no values. */
void addClippedLine(Drawing& into, const PlotFrame& frame, Extended x0, Extended y0, Extended x1, Extended y1,
                    Colour colour);

/** @brief Adds a polyline through the values (xs[i], ys[i]), clipped to the axes' box of `frame`. */
void addClippedCurve(Drawing& into, const PlotFrame& frame, std::span<const Extended> xs,
                     std::span<const Extended> ys, Colour colour);

/** @brief The pixel of value (x, y) when it lies inside the axes' box of `frame`, else nothing: a mark
 * outside the axes would sit on their labels. */
std::optional<Pixel> pixelInsideAxes(const PlotFrame& frame, Extended x, Extended y);

/** @brief Adds an upright cross (+) of arms `arm` pixels long about `centre`. */
void addUprightCross(Drawing& into, Pixel centre, int arm, Colour colour);

/** @brief Adds a diagonal cross (x) of arms `arm` pixels long about `centre`. */
void addDiagonalCross(Drawing& into, Pixel centre, int arm, Colour colour);
