#include "app/startup.h"

#include "app/spectrum_arrival.h"
#include "import/import_commands.h"
#include "platform/atomic_file.h"
#include "platform/table_text.h"
#include "plot/draw_plot.h"
#include "table/axis_ranging.h"
#include "table/right_table_text.h"

namespace {

/** The marker the calibrator starts this program with: calibrator mode, nothing loaded. */
const char* const CalibratorMarker = "a68s68r";

/** A table file into the right table, its bytes as they are; true when they were FITS and imported. */
bool openTableFile(App& app, const FilePath& file)
{
    return showTableFileOrImport(app, file, MaxTableFileBytes);
}

/** A file into the right table: a FITS file is imported, any other is shown as the table it is. True
 * for a plain table. */
bool openPlainTableOrImport(App& app, const FilePath& file)
{
    if (isFitsFile(file)) {
        importSpectrumFile(app, file);
        return false;
    }
    if (openTableFile(app, file))
        return false;
    openedPlainTable(app, file.shown);
    return true;
}

} // namespace

std::string startTableOf(const std::vector<std::string>& arguments)
{
    // Only the first argument names the table; further arguments are ignored rather than glued onto
    // it, which would name some other file.
    if (arguments.empty() || arguments.front() == CalibratorMarker)
        return "";
    return arguments.front();
}

void startpart(App& app, const std::vector<std::string>& arguments)
{
    app.state.CalibratorMode = !arguments.empty() && arguments.front() == CalibratorMarker ? 1 : 0;
    const std::string table = startTableOf(arguments);
    if (table.empty())
        return;
    app.state.CommandLinePath += table;
    // A FITS file is imported, which ranges and draws it as below.
    if (openPlainTableOrImport(app, app.path(app.state.CommandLinePath)) && preplotAndOfferStore(app))
        DrawPlot(app);
}

void FileNew1Execute(App& app)
{
    app.controls.Memo1.lines.clear();
    app.controls.StaticText1.text = "Min X=";
    app.controls.StaticText3.text = "Max X=";
    app.controls.StaticText2.text = "Min Y=";
    app.controls.StaticText4.text = "Max Y=";
}

void FileOpen1Execute(App& app)
{
    const std::optional<std::string> chosen = app.ui.openDialog({"TABLE TEXT", "*.txt"});
    if (!chosen)
        return;
    openPlainTableOrImport(app, app.path(*chosen));
}

void FileExit1Execute(App& app)
{
    app.ui.closeMainWindow();
}

void HelpAbout1Execute(App& app)
{
    app.ui.showAbout();
}
