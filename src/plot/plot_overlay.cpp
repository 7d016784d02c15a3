#include "plot/plot_overlay.h"

void addPlotOverlay(App& app, OverlayPainter painter)
{
    app.part<PlotOverlays>().painters.push_back(painter);
}

Drawing plotOverlay(const App& app)
{
    Drawing overlay;
    for (const OverlayPainter painter : app.part<PlotOverlays>().painters)
        painter(app, overlay);
    return overlay;
}

Drawing drawingWithOverlay(const App& app)
{
    Drawing drawing = app.controls.Image1.picture.drawing();
    Drawing overlay = plotOverlay(app);
    drawing.insert(drawing.end(), std::make_move_iterator(overlay.begin()),
                   std::make_move_iterator(overlay.end()));
    return drawing;
}
