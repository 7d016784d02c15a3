/*
 * Keeps ShownFile, the file the window title names, matched to what was loaded. It also tells the
 * user when picks from an earlier spectrum survive opening a plain table.
 */
#include "app/spectrum_arrival.h"

#include "continuum/point_picking.h"
#include "plot/status_bar.h"
#include "spectrum/spectrum_model.h"

void nameArrivedFile(App& app)
{
    app.part<ShownFile>().name = app.part<SpectrumModel>().file;
}

void openedPlainTable(App& app, const std::string& file)
{
    app.part<ShownFile>().name = file;
    const int picks = app.state.PickCount;
    // With no picks, no status line is shown. A negative PickCount is treated like zero.
    if (picks <= 0)
        return;
    showStatus(app, "The " + pickedPointsText(picks) +
                        " picked on the spectrum before are still picked (\"new\" forgets them)");
}
