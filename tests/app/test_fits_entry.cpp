// FITS files through File Open, the command line, the menu items and Ctrl+I.
#include "app/rooms.h"
#include "app/startup.h"
#include "core/command_runner.h"
#include "import/import_commands.h"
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
    EXPECT_EQ(clickCommand("FileImport1")->handler, &FileImport1Click);
    EXPECT_EQ(clickCommand("FileExportFits1")->handler, &FileExportFits1Click);
    EXPECT_EQ(keyCommand("Ctrl+I", KeyScope::Window)->handler, &FileImport1Click);
}

} // namespace
