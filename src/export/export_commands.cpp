/*
 * Handles the Plot menu exports. exportScaleOf takes the PNG scale from the chosen file name. The
 * PNG command either saves the picture's raster as it is or replays the drawing, with any shown
 * overlay, at that scale. The SVG command always writes the replayed drawing with its overlay.
 */
#include "export/export_commands.h"

#include "export/plot_svg.h"
#include "export/png_file.h"
#include "export/scaled_replay.h"
#include "platform/atomic_file.h"
#include "plot/plot_overlay.h"
#include "plot/status_bar.h"
#include "spectrum/export_name.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Only the text side is lower-cased, so `tail` must be given in lower case.
bool endsWithIgnoringCase(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char fromTail, char fromText) {
                          return std::tolower(static_cast<unsigned char>(fromText)) == fromTail;
                      });
}

} // namespace

int exportScaleOf(std::string_view path)
{
    if (endsWithIgnoringCase(path, "@2x.png"))
        return 2;
    if (endsWithIgnoringCase(path, "@3x.png"))
        return 3;
    return 1;
}

void PlotExportPng1Click(App& app)
{
    const auto chosen = app.ui.saveDialog({"png", exportFileName(app.part<SpectrumModel>(), "plot", "png")});
    if (!chosen)
        return;
    const Picture& picture = app.controls.Image1.picture;
    const int scale = exportScaleOf(*chosen);
    // Labels shown over the plot (a line list) are replayed over it; without them the raster is saved as
    // it is.
    const Drawing drawing = drawingWithExportedOverlay(app);
    // The overlay shows as extra operations after the picture's own drawing.
    const bool overlaid = drawing.size() > picture.drawing().size();
    // The raster is saved untouched only at scale 1 with no overlay. Any other case is replayed,
    // so a 1x export with labels still carries them.
    const std::string bytes =
        encodePng(scale == 1 && !overlaid ? picture.raster() : replayScaled(drawing, scale));
    replaceFileWhole(app.path(*chosen), bytes, SaveKind::User);
    showStatus(app, "Plot saved as PNG (" + std::to_string(scale) + "x): " + *chosen);
}

void PlotExportSvg1Click(App& app)
{
    const auto chosen = app.ui.saveDialog({"svg", exportFileName(app.part<SpectrumModel>(), "plot", "svg")});
    if (!chosen)
        return;
    replaceFileWhole(app.path(*chosen), plotSvg(drawingWithExportedOverlay(app)), SaveKind::User);
    showStatus(app, "Plot saved as SVG: " + *chosen);
}
