// FITS files through File Open, the command line, the menu items and Ctrl+I.
#include "app/rooms.h"
#include "app/spectrum_arrival.h"
#include "app/startup.h"
#include "core/command_runner.h"
#include "import/import_commands.h"
#include "plot/plot_controls.h"
#include "support/recording_ui.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Kind = QueuedAnswer::Kind;

const fs::path SpectraFolder = fs::path(SPECDESK_SOURCE_DIR) / "tests/import/data/spectra";

std::string f0(const TestApp& t)
{
    return readFileBytes(t.drive.native("C://VELK//KOLDAR//F0.txt"));
}

TEST(FitsEntry, FileOpenAndStartUpImportFitsByItsFirstBytes)
{
    // A FITS file named like a text table is still FITS.
    TestApp opened;
    const fs::path file = opened.drive.root() / "looks_like_text.txt";
    fs::copy_file(SpectraFolder / "L5g_0355+11_Cruz09.fits", file);
    opened.ui.queue({Kind::Open, file.string()});
    opened.run(FileOpen1Execute);
    EXPECT_EQ(opened.takeSeen().back(),
              "message: Imported 3020 points from HDU 0 (PRIMARY), X from the linear axis (Angstroms), Y in "
              "erg/cm2/s/A. The file has no uncertainties (no sigma)");
    EXPECT_EQ(opened.state.PointCount, 3020);

    TestApp started;
    runCommand(*started.app, [&file](App& app) { startpart(app, {file.string()}); });
    EXPECT_EQ(started.controls.Memo1.lines.text(), opened.controls.Memo1.lines.text());
    EXPECT_EQ(f0(started), f0(opened));
    EXPECT_EQ(started.state.PointCount, 3020);
    EXPECT_TRUE(started.controls.Button10.visible);
    EXPECT_EQ(started.controls.Image1.picture.raster(), opened.controls.Image1.picture.raster());
}

TEST(FitsEntry, TheMenuItemsAndTheShortcutRunTheCommands)
{
    EXPECT_EQ(clickCommand("FileExportFits1")->handler, &FileExportFits1Click);
    EXPECT_EQ(keyCommand("Ctrl+I", KeyScope::Window)->handler, clickCommand("FileImport1")->handler);
}

// "Import spectrum..." is the import, then what a new spectrum brings: the picks of the one before
// are forgotten and, with "Fit new spectra", the axes fit the data (L5g: 6100 to 10250, with
// negative fluxes, which "Preplot" puts on 0 to 11000 above the axis).
TEST(FitsEntry, AnImportForgetsThePicksAndOpensFittedUnlessFitNewSpectraIsOff)
{
    for (const bool fitNew : {true, false}) {
        SCOPED_TRACE(fitNew ? "fit new spectra" : "as designed");
        FurnishedTestApp<RecordingUi, furnishApp> t;
        t.controls[FitNewSpectra1].checked = fitNew;
        t.state.PickCount = 4;
        t.ui.queue({Kind::Open, (SpectraFolder / "L5g_0355+11_Cruz09.fits").string()});
        t.run(clickCommand("FileImport1")->handler);
        EXPECT_EQ(t.state.PointCount, 3020);
        EXPECT_EQ(t.state.PickCount, 0);
        EXPECT_EQ(t.controls.Label13.text, "k fit=0");
        EXPECT_EQ(t.controls[StatusBar1].text,
                  "Import: the 4 continuum points picked on the spectrum before were forgotten");
        if (fitNew) {
            EXPECT_EQ(t.state.XStart, 6000);
            EXPECT_EQ(t.state.XStart + t.state.XStep * t.state.XSteps, 10500);
            EXPECT_LT(t.state.YStart, 0) << "the negative fluxes are on the plot";
        } else {
            EXPECT_EQ(t.state.XStart, 0);
            EXPECT_EQ(t.state.YStart, 0);
        }
    }

    // A cancelled import changes nothing.
    FurnishedTestApp<RecordingUi, furnishApp> cancelled;
    cancelled.state.PickCount = 2;
    cancelled.ui.queue({Kind::Cancel, ""});
    cancelled.run(clickCommand("FileImport1")->handler);
    EXPECT_EQ(cancelled.state.PickCount, 2);
    EXPECT_EQ(cancelled.controls[StatusBar1].text, "");
}

// However a FITS file comes in, it ends in what a new spectrum brings: the picks of the one before are
// forgotten and the title names the file. The last path finds FITS bytes where a table was expected
// (the file changed after it was looked at).
TEST(FitsEntry, EveryImportPathEndsInTheArrivalSteps)
{
    using Test = FurnishedTestApp<RecordingUi, furnishApp>;
    const struct {
        const char* name;
        void (*enter)(Test& t, const std::string& file);
    } paths[] = {
        {"File > Import",
         [](Test& t, const std::string& file) {
             t.ui.queue({Kind::Open, file});
             t.run(clickCommand("FileImport1")->handler);
         }},
        {"File Open",
         [](Test& t, const std::string& file) {
             t.ui.queue({Kind::Open, file});
             t.run(FileOpen1Execute);
         }},
        {"the command line",
         [](Test& t, const std::string& file) {
             runCommand(*t.app, [&file](App& app) { startpart(app, {file}); });
         }},
        {"FITS bytes where a table was expected",
         [](Test& t, const std::string& file) {
             runCommand(*t.app, [&file](App& app) { showTableFileOrImport(app, app.path(file), 1 << 20); });
         }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        Test t;
        const std::string file = (SpectraFolder / "L5g_0355+11_Cruz09.fits").string();
        t.state.PickCount = 3;
        path.enter(t, file);
        EXPECT_EQ(t.state.PointCount, 3020);
        EXPECT_EQ(t.state.PickCount, 0);
        EXPECT_EQ(t.controls[StatusBar1].text,
                  "Import: the 3 continuum points picked on the spectrum before were forgotten");
        EXPECT_EQ(t.app->part<ShownFile>().name, t.app->path(file).shown);
    }
}

} // namespace
