#include "app/commands.h"

#include "app/help.h"
#include "app/recording_commands.h"
#include "app/startup.h"
#include "continuum/continuum_curve_fit.h"
#include "continuum/continuum_fit.h"
#include "continuum/flat_continuum.h"
#include "continuum/red_shift.h"
#include "exchange/calibration_handoff.h"
#include "exchange/second_plot_store.h"
#include "exchange/table_transfer.h"
#include "export/export_commands.h"
#include "import/import_commands.h"
#include "measure/measure_commands.h"
#include "plot/axis_settings.h"
#include "plot/plot_commands.h"
#include "plot/plot_navigation.h"
#include "table/axis_ranging.h"
#include "table/rescan.h"

#include <array>

namespace {

// The bindings of the window's design: buttons, tool buttons and menu items to their handlers.
constexpr std::array clickBindings{
    Command{"Button1", Button1Click},
    Command{"Button2", Button2Click},
    Command{"Button3", Button3Click},
    Command{"Button4", Button4Click},
    Command{"Button5", Button5Click},
    Command{"Button6", Button6Click},
    Command{"Button7", Button7Click},
    Command{"Button8", Button8Click},
    Command{"Button9", Button9Click},
    Command{"Button10", Button10Click},
    Command{"Button11", Button11Click},
    Command{"Button12", Button12Click},
    Command{"Button13", Button13Click},
    Command{"Button14", Button14Click},
    Command{"Button15", Button15Click},
    Command{"Button16", Button16Click},
    Command{"Button17", Button17Click},
    Command{"Button18", Button18Click},
    Command{"Button19", Button19Click},
    Command{"Button20", Button20Click},
    Command{"Button21", Button21Click},
    Command{"Button22", Button22Click},
    Command{"Button23", Button23Click},
    Command{"Button24", Button24Click},
    Command{"Button25", Button25Click},
    Command{"BitBtn1", BitBtn1Click},
    Command{"BitBtn2", BitBtn2Click},
    Command{"ToolButton1", FileOpen1Execute},
    Command{"ToolButton2", FileSave1Execute},
    Command{"ToolButton4", nullptr},
    Command{"ToolButton5", nullptr},
    Command{"ToolButton6", nullptr},
    Command{"FileOpenItem", FileOpen1Execute},
    Command{"FileSaveItem", FileSave1Execute},
    Command{"FileExitItem", FileExit1Execute},
    Command{"CutItem", nullptr},
    Command{"CopyItem", nullptr},
    Command{"PasteItem", nullptr},
    Command{"HelpAboutItem", HelpAbout1Execute},
    Command{"Help2", Help2Click},
    // The plot's navigation and export.
    Command{"ZoomReset1", ZoomReset1Click},
    Command{"PlotExportPng1", PlotExportPng1Click},
    Command{"PlotExportSvg1", PlotExportSvg1Click},
    // Recording a session as a script.
    Command{"FileRecord1", FileRecord1Execute},
    Command{"FileRecordStop1", FileRecordStop1Execute},
    // Spectrum import and FITS export.
    Command{"FileImport1", FileImport1Click},
    Command{"FileExportFits1", FileExportFits1Click},
    // The "Continuum" panel.
    Command{"ContinuumFit1", ContinuumFit1Click},
    // Line measurement (the Spectrum menu and its tool-bar buttons).
    Command{"MeasureLine1", MeasureLine1Click},
    Command{"FitGaussian1", FitGaussian1Click},
};

// FileNew1 is reached only by its shortcut; FileSaveAs1 by nothing.
constexpr std::array shortcutBindings{
    Command{"Ctrl+N", FileNew1Execute},
    Command{"Ctrl+O", FileOpen1Execute},
    Command{"Ctrl+S", FileSave1Execute},
    Command{"Ctrl+X", nullptr},
    Command{"Ctrl+C", nullptr},
    Command{"Ctrl+V", nullptr},
    Command{"Ctrl+I", FileImport1Click},
    // Line measurement, as the reference tools' cursor keys.
    Command{"E", MeasureLine1Click},
    Command{"K", FitGaussian1Click},
};

// Keys of the plot, active while it has the keyboard focus (not window shortcuts, so typing a Z
// into an edit box stays a Z).
constexpr std::array plotKeyBindings{
    Command{"Z", ZoomBox1Click},
    Command{"Home", ZoomReset1Click},
    Command{"Left", [](App& app) { PlotStepPan(app, -1, 0); }},
    Command{"Right", [](App& app) { PlotStepPan(app, 1, 0); }},
    Command{"Up", [](App& app) { PlotStepPan(app, 0, 1); }},
    Command{"Down", [](App& app) { PlotStepPan(app, 0, -1); }},
};

template <std::size_t N>
const Command* findCommand(const std::array<Command, N>& bindings, std::string_view name)
{
    for (const Command& command : bindings)
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace

const Command* clickCommand(std::string_view controlName)
{
    return findCommand(clickBindings, controlName);
}

const Command* shortcutCommand(std::string_view key)
{
    return findCommand(shortcutBindings, key);
}

const Command* plotKeyCommand(std::string_view key)
{
    return findCommand(plotKeyBindings, key);
}
