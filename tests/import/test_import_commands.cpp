#include "core/command_runner.h"
#include "import/fits_spectrum_writer.h"
#include "import/import_commands.h"
#include "platform/number_conversions.h"
#include "platform/raster.h"
#include "support/fits_fixture.h"
#include "support/test_app.h"
#include "table/axis_ranging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace fx = fitsfixture;
using Kind = QueuedAnswer::Kind;
using Seen = std::vector<std::string>;

const fs::path SpectraFolder = fs::path(SPECDESK_TEST_DATA) / "spectra";

std::string f0(const TestApp& t)
{
    return readFileBytes(t.drive.native("C://VELK//KOLDAR//F0.txt"));
}

bool pictureIsBlank(const TestApp& t)
{
    return t.controls.Image1.picture.raster() == Raster::blank16Colour();
}

void importFile(TestApp& t, const fs::path& file)
{
    t.ui.queue({Kind::Open, file.string()});
    t.run(FileImport1Click);
}

TEST(ImportCommand, AFitsSpectrumBecomesTheRightTableAndIsDrawn)
{
    TestApp t;
    importFile(t, SpectraFolder / "spec-0266-51602-0031.fits");
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "open-dialog: [] [] -> " + (SpectraFolder / "spec-0266-51602-0031.fits").string());
    EXPECT_EQ(seen[1],
              "message: Imported 3620 points from HDU 1 (COADD), X from loglam (Angstrom), 222 left out "
              "(NaN, blank or masked). Sigma from the ivar column of HDU 1 (COADD) (sigma = 1/sqrt of it)");
    // The number format of the result files: general format, '.', four blanks, CR LF, no count line;
    // σ (1/√ivar) is the third column.
    const std::string text = t.controls.Memo1.lines.text();
    EXPECT_EQ(text.substr(0, 116), "3800.14257143328    7.04578304290771    4.35800447986575\r\n"
                                   "3801.01887591711    13.1029891967773    4.37593991748292\r\n");
    EXPECT_EQ(t.controls.Memo1.lines.count(), 3620);
    EXPECT_EQ(f0(t), text);
    // The table reader reads every line back.
    EXPECT_EQ(t.state.PointCount, 3620);
    EXPECT_EQ(t.state.SpectrumX[0], StrToFloat("3800.14257143328", '.'));
    EXPECT_TRUE(t.controls.Button10.visible);
    EXPECT_FALSE(pictureIsBlank(t));
}

TEST(ImportCommand, TextIsWrittenWithTheDecimalPointWhateverTheSeparator)
{
    TestApp t(TempDrive::Layout::Installed, ',');
    const fs::path file = t.drive.root() / "star.csv";
    writeFileBytes(file, "# exported\nwavelength,flux\n6562.5,1.25\n6563.5,0.5\n");
    importFile(t, file);
    EXPECT_EQ(t.controls.Memo1.lines.text(), "6562.5    1.25\r\n6563.5    0.5\r\n");
    EXPECT_EQ(t.state.PointCount, 2);
}

TEST(ImportCommand, ABadFileChangesNothing)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"no spectrum", fx::emptyPrimary(), "it holds no 1-D spectrum"},
        {"zero step", fx::image({1, 2}, {fx::card("CDELT1", "0")}), "CDELT1 is zero"},
        {"truncated", fx::image({1, 2}).substr(0, 100), "it is shorter than one FITS block"},
        {"text without numbers", "just words\n", "it has no line with two numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        const fs::path file = t.drive.root() / "bad.fits";
        writeFileBytes(file, c.bytes);
        t.controls.Memo1.lines.setText("1 2\r\n");
        importFile(t, file);
        const Seen seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].rfind("error: Cannot import \"" + file.string() + "\": " + c.reason, 0), 0u)
            << seen[1];
        EXPECT_EQ(t.controls.Memo1.lines.text(), "1 2\r\n");
        EXPECT_EQ(f0(t), "<missing>");
        EXPECT_EQ(t.state.PointCount, 0);
    }
}

TEST(ImportCommand, CancelledDialogsLoadNothing)
{
    TestApp t;
    t.ui.queue({Kind::Cancel, ""});
    t.run(FileImport1Click);
    EXPECT_EQ(t.takeSeen(), Seen{"open-dialog: [] [] -> cancel"});
    EXPECT_EQ(t.controls.Memo1.lines.text(), "Memo1");
}

class LongSpectrum : public ::testing::Test {
  protected:
    // 30001 points X = 1, 2, ..., 30001.
    void SetUp() override
    {
        std::vector<double> y(30001, 1.0);
        writeFileBytes(file, fx::image(y, {fx::card("CRVAL1", "1"), fx::card("CRPIX1", "1")}));
        t.controls.Memo1.lines.setText("1 2\r\n");
    }

    TestApp t;
    fs::path file = t.drive.root() / "long.fits";
    std::string question =
        "\"" + file.string() +
        "\" has 30001 points; a table holds 30000. Import the points with X from ... to ...";
};

TEST_F(LongSpectrum, AWindowOfXIsImported)
{
    t.ui.queue({Kind::Open, file.string()});
    t.ui.queue({Kind::Form, "", {{"from", "20000.5"}, {"to", "100"}}});
    t.run(FileImport1Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], "window: " + question + " [1 30000] -> 20000.5 100");
    EXPECT_EQ(seen[2],
              "message: Imported 19901 points with X from 20000.5 to 100 (of 30001 in the file) from HDU 0 "
              "(PRIMARY), X from the linear axis. The file has no uncertainties (no sigma)");
    EXPECT_EQ(t.state.PointCount, 19901);
    EXPECT_EQ(t.controls.Memo1.lines.line(0), "100    1");
}

TEST_F(LongSpectrum, EmptyOrTooWideWindowsAreAskedAgain)
{
    t.ui.queue({Kind::Open, file.string()});
    t.ui.queue({Kind::Form, "", {{"from", "-5"}, {"to", "0"}}});
    t.ui.queue({Kind::Form, "", {{"from", "0"}, {"to", "1e6"}}});
    t.ui.queue({Kind::Cancel, ""});
    t.run(FileImport1Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], "window: No point has X from -5 to 0. " + question + " [-5 0] -> 0 1000000");
    EXPECT_EQ(seen[3],
              "window: X from 0 to 1000000 holds 30001 points. " + question + " [0 1000000] -> cancel");
    EXPECT_EQ(t.controls.Memo1.lines.text(), "1 2\r\n");
    EXPECT_EQ(f0(t), "<missing>");
}

TEST(ExportFitsCommand, TheSpectrumOnDisplayIsWrittenAndReadsBackTheSame)
{
    TestApp t;
    importFile(t, SpectraFolder / "NGC4151sic2a.fits");
    const std::string table = t.controls.Memo1.lines.text();
    t.controls.Edit8.text = "NGC 4151";
    const fs::path file = t.drive.root() / "out.fits";
    t.takeSeen();
    t.ui.queue({Kind::Save, file.string()});
    t.run(FileExportFits1Click);
    EXPECT_EQ(t.takeSeen(), (Seen{"save-dialog: [fits] [*.fits] -> " + file.string(),
                                  "message: Exported 6694 points to \"" + file.string() +
                                      "\" as a binary table with columns WAVE, FLUX and ERROR"}));
    EXPECT_EQ(readFileBytes(file).substr(0, 9), "SIMPLE  =");

    TestApp again;
    importFile(again, file);
    EXPECT_EQ(again.controls.Memo1.lines.text(), table);
}

TEST(ExportFitsCommand, NothingOnDisplayOrCancelledWritesNothing)
{
    TestApp t;
    t.run(FileExportFits1Click);
    EXPECT_EQ(t.takeSeen(), Seen{"message: There is no spectrum on display to export"});

    t.controls.Memo1.lines.setText("1 2\r\n2 3\r\n");
    t.run(Button1Click);
    t.takeSeen();
    t.ui.queue({Kind::Cancel, ""});
    t.run(FileExportFits1Click);
    EXPECT_EQ(t.takeSeen(), Seen{"save-dialog: [fits] [*.fits] -> cancel"});
}

TEST(ExportFitsCommand, AFolderThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    TestApp t;
    t.controls.Memo1.lines.setText("1 2\r\n2 3\r\n");
    t.run(Button1Click);
    t.takeSeen();
    const fs::path file = t.drive.root() / "missing folder" / "out.fits";
    t.ui.queue({Kind::Save, file.string()});
    t.run(FileExportFits1Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].rfind("error: Cannot create file \"" + file.string() + "\".", 0), 0u) << seen[1];
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
