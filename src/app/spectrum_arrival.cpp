#include "app/spectrum_arrival.h"

#include "platform/number_conversions.h"
#include "plot/plot_controls.h"
#include "spectrum/spectrum_model.h"

void nameArrivedFile(App& app)
{
    app.part<ShownFile>().name = app.part<SpectrumModel>().file;
}

void openedPlainTable(App& app, const std::string& file)
{
    app.part<ShownFile>().name = file;
    const int picks = app.state.PickCount;
    if (picks <= 0)
        return;
    // The status bar is the plot room's, when the context has it.
    if (Control* status = app.controls.find(StatusBar1.name))
        status->text = "The " + IntToStr(picks) + (picks == 1 ? " continuum point" : " continuum points") +
                       " picked on the spectrum before are still picked (\"new\" forgets them)";
}
