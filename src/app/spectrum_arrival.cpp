#include "app/spectrum_arrival.h"

#include "continuum/continuum_fit.h"
#include "import/import_commands.h"
#include "import/import_room.h"
#include "platform/number_conversions.h"
#include "platform/table_text.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "spectrum/spectrum_model.h"

#include <vector>

namespace {

/** The status bar, when the context has the plot room's. */
void noteInStatusBar(App& app, const std::string& text)
{
    if (Control* status = app.controls.find(StatusBar1.name))
        status->text = text;
}

std::string picksText(int count)
{
    return IntToStr(count) + (count == 1 ? " continuum point" : " continuum points");
}

} // namespace

void openImported(App& app, const std::string& file)
{
    const std::string& modelFile = app.part<SpectrumModel>().file;
    app.part<ShownFile>().name = modelFile.empty() ? file : modelFile;
    const Control* fitNew = app.controls.find(FitNewSpectra1.name);
    if (fitNew != nullptr && fitNew->checked && app.state.PointCount > 0)
        FitToData1Click(app);
    // Points picked on another spectrum would go into the next FIT of this one.
    const int picks = app.state.PickCount;
    if (picks > 0) {
        Button18Click(app);
        noteInStatusBar(app,
                        "Import: the " + picksText(picks) + " picked on the spectrum before were forgotten");
    }
}

void importAndOpen(App& app, const std::function<void(App&)>& import, const std::string& file)
{
    // A copy shares the table's bytes, so any load into the table gives it bytes of its own.
    const TableText before = app.controls.Memo1.lines;
    import(app);
    if (app.controls.Memo1.lines.sharedBytes() != before.sharedBytes())
        openImported(app, file);
}

void openedPlainTable(App& app, const std::string& file)
{
    app.part<ShownFile>().name = file;
    if (const int picks = app.state.PickCount; picks > 0)
        noteInStatusBar(app, "The " + picksText(picks) +
                                 " picked on the spectrum before are still picked (\"new\" forgets them)");
}

Room openingImportRoom()
{
    static const std::vector<Command> commands = [] {
        const Room room = importRoom();
        std::vector<Command> list(room.commands.begin(), room.commands.end());
        for (Command& command : list)
            if (command.handler == FileImport1Click)
                command.handler = [](App& app) { importAndOpen(app, FileImport1Click); };
        return list;
    }();
    Room room = importRoom();
    room.commands = commands;
    return room;
}
