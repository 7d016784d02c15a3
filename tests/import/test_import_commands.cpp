/*
 * Drives the import and FITS export commands end to end through TestApp. Each test queues the
 * answers a dialog would give and runs a menu or button handler. It then checks the recorded
 * dialog and message lines, the Memo1 table text, F0.txt, the point count, and the SpectrumModel
 * and SpectrumSigma parts. Real spectra, FITS bytes built by the fixture and small text tables
 * cover the message wording, refusals that must leave everything as it was, the 30000-point table
 * limit and σ as a third column. Export tests write a file, import it into a fresh TestApp and
 * compare the table text and header cards.
 */
#include "core/command_runner.h"
#include "import/fits_file.h"
#include "import/fits_spectrum_reader.h"
#include "import/fits_spectrum_writer.h"
#include "import/import_commands.h"
#include "platform/number_conversions.h"
#include "platform/raster.h"
#include "spectrum/spectrum_header.h"
#include "spectrum/spectrum_model.h"
#include "support/fits_fixture.h"
#include "support/test_app.h"
#include "table/axis_ranging.h"
#include "table/two_column_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

// gtest uses this overload to print a HeaderCard in a failed comparison: keyword, bracketed value,
// comment, and a mark for string values.
void PrintTo(const HeaderCard& card, std::ostream* out)
{
    *out << card.keyword << " = [" << card.value << "] / " << card.comment << (card.text ? " (text)" : "");
}

// Missing coordinates and exposure print as -999 and -1, so a failure shows which optional fields
// were empty.
void PrintTo(const Observation& o, std::ostream* out)
{
    *out << "object [" << o.object << "] ra " << o.ra.value_or(-999) << " dec " << o.dec.value_or(-999)
         << " date [" << o.dateObs << "] exposure " << o.exposure.value_or(-1) << " site [" << o.site << "]";
}

namespace {

namespace fs = std::filesystem;
namespace fx = fitsfixture;
using Kind = QueuedAnswer::Kind;
using Seen = std::vector<std::string>;

const fs::path SpectraFolder = fs::path(SPECDESK_TEST_DATA) / "spectra";

// This is the text the import saved as F0.txt on the test drive. The refusal tests expect
// "<missing>" here when no file was written.
std::string f0(const TestApp& t)
{
    return readFileBytes(t.drive.native("C://VELK//KOLDAR//F0.txt"));
}

bool pictureIsBlank(const TestApp& t)
{
    // Drawing a spectrum changes Image1's raster, so equality with the blank 16-colour raster
    // means nothing was plotted.
    return t.controls.Image1.picture.raster() == Raster::blank16Colour();
}

void importFile(TestApp& t, const fs::path& file)
{
    // The Open answer is queued before the handler runs, because FileImport1Click takes its file
    // from the open dialog.
    t.ui.queue({Kind::Open, file.string()});
    t.run(FileImport1Click);
}

TEST(ImportCommand, AFitsSpectrumBecomesTheRightTableAndIsDrawn)
{
    TestApp t;
    importFile(t, SpectraFolder / "spec-0266-51602-0031.fits");
    const Seen seen = t.takeSeen();
    // Exactly two lines are recorded: the open dialog with the chosen path, then one message.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "open-dialog: [] [] -> " + (SpectraFolder / "spec-0266-51602-0031.fits").string());
    EXPECT_EQ(seen[1],
              "message: Imported 3620 points from HDU 1 (COADD), X from loglam (Angstrom), 222 left out "
              "(NaN, blank or masked). Sigma from the ivar column of HDU 1 (COADD) (sigma = 1/sqrt of it)");
    // The number format of the result files: general format, '.', four blanks, CR LF, no count line;
    // σ (1/√ivar) is the third column.
    const std::string text = t.controls.Memo1.lines.text();
    // 116 characters are the first two lines. Each line has 16 + 4 + 16 + 4 + 16 characters of
    // digits and blanks plus CR LF, which makes 58.
    EXPECT_EQ(text.substr(0, 116), "3800.14257143328    7.04578304290771    4.35800447986575\r\n"
                                   "3801.01887591711    13.1029891967773    4.37593991748292\r\n");
    EXPECT_EQ(t.controls.Memo1.lines.count(), 3620);
    EXPECT_EQ(f0(t), text);
    // The table reader reads every line back.
    EXPECT_EQ(t.state.PointCount, 3620);
    EXPECT_EQ(t.state.SpectrumX[0], StrToFloat("3800.14257143328", '.'));
    // Button10 showing and a picture that is not blank confirm that the import also drew the
    // spectrum.
    EXPECT_TRUE(t.controls.Button10.visible);
    EXPECT_FALSE(pictureIsBlank(t));
}

TEST(ImportCommand, TextIsWrittenWithTheDecimalPointWhateverTheSeparator)
{
    // The ',' argument gives the TestApp a comma decimal separator, yet the table must still be
    // written with '.'.
    TestApp t(TempDrive::Layout::Installed, ',');
    const fs::path file = t.drive.root() / "star.csv";
    // The '#' line and the wavelength,flux line hold no two numbers, so neither reaches the table.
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
        {"X finer than the table's digits",
         fx::image({1, 2, 3}, {fx::card("CRVAL1", "6500"), fx::card("CDELT1", "1E-12")}),
         "X values of points 1 and 2 are both written 6500 in the table (15 digits)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        const fs::path file = t.drive.root() / "bad.fits";
        writeFileBytes(file, c.bytes);
        // Memo1 gets text first, so the test can see that a refused import leaves it unchanged.
        t.controls.Memo1.lines.setText("1 2\r\n");
        importFile(t, file);
        const Seen seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 2u);
        // rfind at position 0 is a prefix test. The error must begin with the quoted path and the
        // reason, and it may say more after that.
        EXPECT_EQ(seen[1].rfind("error: Cannot import \"" + file.string() + "\": " + c.reason, 0), 0u)
            << seen[1];
        EXPECT_EQ(t.controls.Memo1.lines.text(), "1 2\r\n");
        EXPECT_EQ(f0(t), "<missing>");
        EXPECT_EQ(t.state.PointCount, 0);
    }
}

// A file that became FITS after its kind was looked at is imported, not shown as a table of its bytes.
TEST(ImportCommand, TheBytesReadDecideBetweenTableAndFits)
{
    TestApp t;
    const fs::path table = t.drive.root() / "table.txt";
    writeFileBytes(table, "1 2\r\n3 4\r\n");
    // A plain text table is only shown: the call returns false, and Memo1 holds the file's text as
    // it is.
    EXPECT_FALSE(showTableFileOrImport(*t.app, t.app->path(table.string()), 1000));
    EXPECT_EQ(t.controls.Memo1.lines.text(), "1 2\r\n3 4\r\n");

    const fs::path fits = t.drive.root() / "late.fits";
    writeFileBytes(fits, fx::image({5, 6}, {fx::card("CRVAL1", "10"), fx::card("CRPIX1", "1")}));
    // The same call on FITS bytes imports them and returns true. CRVAL1 10 at pixel 1 with no
    // CDELT1 gives X = 10 and 11.
    EXPECT_TRUE(showTableFileOrImport(*t.app, t.app->path(fits.string()), 100000));
    EXPECT_EQ(t.controls.Memo1.lines.text(), "10    5\r\n11    6\r\n");
    EXPECT_EQ(f0(t), "10    5\r\n11    6\r\n");
    EXPECT_EQ(t.state.PointCount, 2);
}

// A FITS file of whole blocks is read from the disk as it lies; one cut short, or whose axis lengths
// must first be moved up, is read whole. Either way the table, the message and the refusals are the same,
// and a header that claims more pixels than the file holds is refused before anything is read.
TEST(ImportCommand, FitsReadFromTheDiskOrWholeAlike)
{
    const std::vector<std::string> axis{fx::card("CRVAL1", "10"), fx::card("CRPIX1", "1")};
    const std::string blocks = fx::image({5, 6}, axis);
    const std::string imported =
        "message: Imported 2 points from HDU 0 (PRIMARY), X from the linear axis. The "
        "file has no uncertainties (no sigma)";
    // NAXIS1 = 1000000 doubles needs 2880 header bytes plus 8000000 data bytes, 8002880 in all,
    // but the data holds only two values.
    const std::string claiming = fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"),
                                             fx::card("NAXIS", "1"), fx::card("NAXIS1", "1000000")}) +
                                 fx::doubles({5, 6});
    struct Case {
        const char* name;
        std::string bytes;
        bool fromTheDisk;
        std::string seen;
    } cases[] = {
        {"whole blocks", blocks, true, imported},
        {"last block cut short", blocks.substr(0, blocks.size() - 100), false, imported},
        {"axis length further down",
         fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"), fx::card("NAXIS", "1"), axis[0],
                     axis[1], fx::card("NAXIS1", "2")}) +
             fx::doubles({5, 6}),
         false, imported},
        {"more pixels claimed, whole blocks", claiming, true,
         "HDU 0 (PRIMARY) needs 8002880 bytes, the file has 5760: it is truncated"},
        {"more pixels claimed, cut short", claiming.substr(0, 3000), false,
         "HDU 0 (PRIMARY) needs 8002880 bytes, the file has 3000: it is truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        const fs::path file = t.drive.root() / "star.fits";
        writeFileBytes(file, c.bytes);
        // fitsReadableFromDisk decides from the bytes and their size whether the file is read from
        // disk as it lies. Only that choice may differ between cases, not the import's result.
        EXPECT_EQ(fitsReadableFromDisk(file, c.bytes, c.bytes.size()), c.fromTheDisk);
        importFile(t, file);
        const Seen seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 2u);
        // Cases whose expected line is the import message check the table and the model. The
        // others expect the refusal and no points.
        if (c.seen == imported) {
            EXPECT_EQ(seen[1], imported);
            EXPECT_EQ(t.controls.Memo1.lines.text(), "10    5\r\n11    6\r\n");
            EXPECT_EQ(t.app->part<SpectrumModel>().y, (std::vector<double>{5, 6}));
        } else {
            EXPECT_EQ(seen[1], "error: Cannot import \"" + file.string() + "\": " + c.seen);
            EXPECT_EQ(t.state.PointCount, 0);
        }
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
        // CRVAL1 1 at pixel 1 gives X = 1 to 30001, one point more than a table holds, so every
        // import of this file asks for a window of X.
        writeFileBytes(file, fx::image(y, {fx::card("CRVAL1", "1"), fx::card("CRPIX1", "1")}));
        // This starting text lets the tests see that a cancelled window leaves Memo1 alone.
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
    // "from" may be above "to": the window 100 to 20000.5 holds X = 100 to 20000, which is 19901
    // points, and the table starts at X = 100.
    t.ui.queue({Kind::Form, "", {{"from", "20000.5"}, {"to", "100"}}});
    t.run(FileImport1Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 3u);
    // The window form shows the question, the default range [1 30000] and then the typed answer.
    EXPECT_EQ(seen[1], "window: " + question + " [1 30000] -> 20000.5 100");
    EXPECT_EQ(seen[2],
              "message: Imported 19901 points with X from 20000.5 to 100 (of 30001 in the file) from HDU 0 "
              "(PRIMARY), X from the linear axis. The file has no uncertainties (no sigma)");
    EXPECT_EQ(t.state.PointCount, 19901);
    EXPECT_EQ(t.controls.Memo1.lines.line(0), "100    1");
    // The model keeps the file's points, the window's and the others.
    const SpectrumModel& model = t.app->part<SpectrumModel>();
    // The table holds only the window, but the model keeps all 30001 points of the file.
    EXPECT_EQ(model.x.size(), 30001u);
    EXPECT_EQ(model.x.back(), 30001);
}

TEST_F(LongSpectrum, EmptyOrTooWideWindowsAreAskedAgain)
{
    t.ui.queue({Kind::Open, file.string()});
    // The first window holds no point, and the second holds all 30001, more than 30000. Each is
    // asked again with the reason put before the question, and the cancel ends the import.
    t.ui.queue({Kind::Form, "", {{"from", "-5"}, {"to", "0"}}});
    t.ui.queue({Kind::Form, "", {{"from", "0"}, {"to", "1e6"}}});
    t.ui.queue({Kind::Cancel, ""});
    t.run(FileImport1Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], "window: No point has X from -5 to 0. " + question + " [-5 0] -> 0 1000000");
    EXPECT_EQ(seen[3],
              "window: X from 0 to 1000000 holds 30001 points. " + question + " [0 1000000] -> cancel");
    // Cancelling after rejected windows leaves both the table and F0.txt untouched.
    EXPECT_EQ(t.controls.Memo1.lines.text(), "1 2\r\n");
    EXPECT_EQ(f0(t), "<missing>");
}

TEST(ExportFitsCommand, TheSpectrumOnDisplayIsWrittenAndReadsBackTheSame)
{
    TestApp t;
    importFile(t, SpectraFolder / "NGC4151sic2a.fits");
    const std::string table = t.controls.Memo1.lines.text();
    // Edit8 is the title box, whose text the export takes as the object.
    t.controls.Edit8.text = "NGC 4151";
    const fs::path file = t.drive.root() / "out.fits";
    t.takeSeen();
    t.ui.queue({Kind::Save, file.string()});
    t.run(FileExportFits1Click);
    // The save dialog is offered with extension fits and filter *.fits. σ from the import makes
    // the export a table with an ERROR column.
    EXPECT_EQ(t.takeSeen(), (Seen{"save-dialog: [fits] [*.fits] -> " + file.string(),
                                  "message: Exported 6694 points to \"" + file.string() +
                                      "\" as a binary table with columns WAVE, FLUX and ERROR"}));
    // A FITS file begins with the SIMPLE card.
    EXPECT_EQ(readFileBytes(file).substr(0, 9), "SIMPLE  =");

    // A second TestApp reads the export from scratch, so nothing left over from the first import
    // can help it.
    TestApp again;
    importFile(again, file);
    EXPECT_EQ(again.controls.Memo1.lines.text(), table);
}

TEST(ExportFitsCommand, NothingOnDisplayOrCancelledWritesNothing)
{
    TestApp t;
    // With no spectrum loaded, the command only reports this and opens no dialog.
    t.run(FileExportFits1Click);
    EXPECT_EQ(t.takeSeen(), Seen{"message: There is no spectrum on display to export"});

    t.controls.Memo1.lines.setText("1 2\r\n2 3\r\n");
    // Button1Click reads Memo1 into the spectrum, which gives the export something to write.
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
    // The parent folder does not exist, so creating the file fails.
    const fs::path file = t.drive.root() / "missing folder" / "out.fits";
    t.ui.queue({Kind::Save, file.string()});
    t.run(FileExportFits1Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].rfind("error: Cannot create file \"" + file.string() + "\".", 0), 0u) << seen[1];
    EXPECT_FALSE(fs::exists(file));
}

void exportFile(TestApp& t, const fs::path& file)
{
    t.ui.queue({Kind::Save, file.string()});
    t.run(FileExportFits1Click);
}

bool anyRadioChecked(const TestApp& t)
{
    const Controls& c = t.controls;
    // True if any of the three column-mode radio buttons is checked.
    return c.RadioButton4.checked || c.RadioButton5.checked || c.RadioButton6.checked;
}

TEST(SpectrumModelImport, SigmaFillsAThirdColumnReadBackAsTheSpectrumsSigma)
{
    TestApp t;
    importFile(t, SpectraFolder / "NGC4151sic2a.fits");
    EXPECT_EQ(t.takeSeen().back(),
              "message: Imported 6694 points from HDU 1, X from WAVE. Sigma from the ERROR "
              "column of HDU 1");
    EXPECT_EQ(t.controls.Memo1.lines.line(0),
              "917.18603515625    -1.32745719709383E-16    5.07676523771859E-15");
    EXPECT_TRUE(t.controls.RadioButton6.checked) << "the mode that reads Y from the second field";
    const SpectrumModel& model = t.app->part<SpectrumModel>();
    EXPECT_EQ(model.file, (SpectraFolder / "NGC4151sic2a.fits").string());
    // sigmaInTable says that σ stands in the table's third column, and sigmaSource names where in
    // the file it came from.
    EXPECT_TRUE(model.sigmaInTable());
    ASSERT_TRUE(model.sigma.has_value());
    EXPECT_EQ(model.sigma->size(), 6694u);
    EXPECT_EQ(model.sigmaSource, "ERROR column of HDU 1");
    EXPECT_EQ(model.header.size(), 4u + 513u);
    // The table reading read σ point for point.
    const std::vector<Extended>& sigma = t.app->part<SpectrumSigma>().sigma;
    ASSERT_EQ(sigma.size(), 6694u);
    // σ as the table text gives it, to its last digit.
    EXPECT_EQ(sigma[0], StrToFloat("5.07676523771859E-15", '.'));
    EXPECT_EQ(t.state.PointCount, 6694);
}

TEST(SpectrumModelImport, WithoutSigmaTheTableAndTheControlsAreWhatTheyWere)
{
    TestApp t;
    importFile(t, SpectraFolder / "L5g_0355+11_Cruz09.fits");
    EXPECT_EQ(t.takeSeen().back(),
              "message: Imported 3020 points from HDU 0 (PRIMARY), X from the linear axis "
              "(Angstroms), Y in erg/cm2/s/A. The file has no uncertainties (no sigma)");
    // Two columns as before (the text the import always wrote), no column mode chosen, no σ read.
    const ImportedSpectrum read = readFitsSpectrum(readFileBytes(SpectraFolder / "L5g_0355+11_Cruz09.fits"));
    const std::vector<Extended> x(read.x.begin(), read.x.end());
    const std::vector<Extended> y(read.y.begin(), read.y.end());
    EXPECT_EQ(t.controls.Memo1.lines.text(), formatTwoColumnTable(x, y, '.'));
    EXPECT_EQ(t.controls.Memo1.lines.line(0), "6100    -0.000417116621974856");
    // A file without σ selects no column mode and leaves SpectrumSigma empty.
    EXPECT_FALSE(anyRadioChecked(t));
    EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
    const SpectrumModel& model = t.app->part<SpectrumModel>();
    EXPECT_FALSE(model.sigmaInTable());
    EXPECT_EQ(model.header.size(), 213u);
    EXPECT_EQ(model.fluxUnit, "erg/cm2/s/A");
    EXPECT_EQ(model.spectralUnit, "Angstroms");
    // The observation fields come from the file's header cards.
    EXPECT_EQ(model.observation.object, "U20171");
    EXPECT_EQ(model.observation.dateObs, "2005-11-27");
    EXPECT_EQ(model.observation.site, "Gemini-North");
    EXPECT_EQ(model.observation.ra, 58.847375);
}

TEST(SpectrumModelImport, AnotherTableMakesTheModelFromTheTable)
{
    struct Case {
        const char* name;
        void (*change)(TestApp&);
    } cases[] = {
        {"edited", [](TestApp& t) { t.controls.Memo1.lines.setLine(0, "917.18603515625    1    1"); }},
        {"opened", [](TestApp& t) { t.controls.Memo1.lines.setText("1 2\r\n2 3\r\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        importFile(t, SpectraFolder / "NGC4151sic2a.fits");
        c.change(t);
        t.run(Button1Click);
        EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
        EXPECT_EQ(t.app->part<SpectrumModel>().file, "");
        EXPECT_FALSE(t.app->part<SpectrumModel>().sigmaInTable());
    }
}

TEST(SpectrumModelImport, TheColumnModeDecidesWhetherSigmaIsRead)
{
    TestApp t;
    const fs::path file = t.drive.root() / "star.txt";
    // A header line and three numeric columns, so the third column becomes σ for both points.
    writeFileBytes(file, "wave flux err\n6562 1.5 0.25\n6563 1.25 0.5\n");
    importFile(t, file);
    ASSERT_EQ(t.app->part<SpectrumSigma>().sigma.size(), 2u);
    // The model still names this table, so σ is read; another column mode reads no σ.
    t.controls.selectRadio(t.controls.RadioButton5);
    t.run(Button1Click);
    EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
    t.controls.selectRadio(t.controls.RadioButton6);
    t.run(Button1Click);
    EXPECT_EQ(t.app->part<SpectrumSigma>().sigma.size(), 2u);
}

// Every real file with σ: import, export, import the export: X, Y and σ come back to the last digit
// of the table text, and the header cards that identify the observation come back too.
TEST(SpectrumModelExport, ReimportGivesBackTheTableWithSigma)
{
    struct Case {
        const char* name;
        const char* layout;
    } cases[] = {
        {"NGC4151sic2a", "a binary table with columns WAVE, FLUX and ERROR"},
        {"spec-0266-51602-0031", "a binary table with columns WAVE, FLUX and ERROR"},
        {"specexample1", "a binary table with columns WAVE, FLUX and ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        importFile(t, SpectraFolder / (std::string(c.name) + ".fits"));
        const std::string table = t.controls.Memo1.lines.text();
        const fs::path file = t.drive.root() / "out.fits";
        t.takeSeen();
        exportFile(t, file);
        EXPECT_EQ(t.takeSeen().back(), "message: Exported " + std::to_string(t.state.PointCount) +
                                           " points to \"" + file.string() + "\" as " + c.layout);
        TestApp again;
        importFile(again, file);
        EXPECT_EQ(again.controls.Memo1.lines.text(), table);
        // The reimport finds σ in the ERROR column of HDU 1, which the writer names SPECTRUM.
        EXPECT_EQ(again.app->part<SpectrumModel>().sigmaSource, "ERROR column of HDU 1 (SPECTRUM)");
        // The object is the title box's text when the file named none.
        Observation expected = t.app->part<SpectrumModel>().observation;
        if (expected.object.empty())
            expected.object = "TITLE";
        EXPECT_EQ(again.app->part<SpectrumModel>().observation, expected);
        // The wavelength medium also survives the round trip.
        EXPECT_EQ(again.app->part<SpectrumModel>().medium, t.app->part<SpectrumModel>().medium);
    }
}

TEST(SpectrumModelExport, AnImageWithSigmaGetsAnErrorImage)
{
    TestApp t;
    const fs::path source = t.drive.root() / "even.fits";
    // An evenly spaced primary image with air wavelengths (CTYPE1 AWAV) and an IVAR image
    // extension that supplies σ.
    writeFileBytes(source, fx::image({5, 6, 7}, {fx::card("CRVAL1", "6000"), fx::card("CRPIX1", "1"),
                                                 fx::card("CDELT1", "0.5"), fx::card("CTYPE1", "'AWAV'"),
                                                 fx::card("OBJECT", "'HD 1'")}) +
                               fx::imageExtension({0.5, 0.25, 0.125}, {fx::card("EXTNAME", "'IVAR'")}));
    importFile(t, source);
    EXPECT_EQ(t.app->part<SpectrumModel>().medium, WavelengthMedium::Air);
    const fs::path file = t.drive.root() / "out.fits";
    exportFile(t, file);
    // Even X with σ is exported as an image plus a separate ERROR image rather than as a table.
    EXPECT_EQ(t.takeSeen().back(), "message: Exported 3 points to \"" + file.string() +
                                       "\" as a 1-D image with a linear axis and an ERROR image");
    TestApp again;
    importFile(again, file);
    EXPECT_EQ(again.controls.Memo1.lines.text(), t.controls.Memo1.lines.text());
    EXPECT_EQ(again.app->part<SpectrumModel>().sigmaSource, "ERROR HDU (1)");
    EXPECT_EQ(again.app->part<SpectrumModel>().medium, WavelengthMedium::Air);
    const std::vector<HeaderCard>& cards = again.app->part<SpectrumModel>().header;
    // The reimported header keeps CTYPE1 AWAV and has AIRORVAC air, and both say air wavelengths.
    EXPECT_EQ(findCard(cards, "CTYPE1")->value, "AWAV");
    EXPECT_EQ(findCard(cards, "AIRORVAC")->value, "air");
    EXPECT_EQ(findCard(cards, "OBJECT")->value, "HD 1");
}

TEST(SpectrumModelExport, TheHeaderGoesBackWithoutTheCardsTheWriterMakes)
{
    TestApp t;
    importFile(t, SpectraFolder / "L5g_0355+11_Cruz09.fits");
    const std::vector<HeaderCard> imported = t.app->part<SpectrumModel>().header;
    const fs::path file = t.drive.root() / "out.fits";
    exportFile(t, file);
    FitsFile written(readFileBytes(file));
    const std::vector<HeaderCard> cards = written.cards();
    // Every card of the import that the writer does not make itself is there, in the same order.
    std::vector<HeaderCard> kept;
    for (const HeaderCard& card : imported)
        if (!isWrittenByTheWriter(card))
            kept.push_back(card);
    std::vector<HeaderCard> back;
    // The writer's own cards are dropped from both lists. CUNIT1 is left out of the written list
    // as well and is checked on its own below, where it holds the spectral unit.
    for (const HeaderCard& card : cards)
        if (!isWrittenByTheWriter(card) && card.keyword != "CUNIT1")
            back.push_back(card);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(back, kept);
    // These observation cards from the import must all be present in the export.
    for (const char* keyword : {"DATE-OBS", "RA", "DEC", "OBSERVAT"})
        EXPECT_NE(findCard(cards, keyword), nullptr) << keyword;
    EXPECT_EQ(findCard(cards, "BUNIT")->value, "erg/cm2/s/A");
    EXPECT_EQ(findCard(cards, "CUNIT1")->value, "Angstroms");
}

TEST(SpectrumModelExport, ObjectIsTheTypedTitleElseTheFilesObject)
{
    struct Case {
        const char* name;
        const char* title;
        bool imported;
        const char* object;
    } cases[] = {
        {"placeholder, imported object", "TITLE", true, "U20171"},
        {"typed title wins", "Luhman 16", true, "Luhman 16"},
        {"plain table keeps the box's text", "TITLE", false, "TITLE"},
    };
    // TITLE is the title box's unedited text. It gives way to an imported OBJECT, but for a plain
    // table it is written as it stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        if (c.imported) {
            importFile(t, SpectraFolder / "L5g_0355+11_Cruz09.fits");
        } else {
            t.controls.Memo1.lines.setText("1 2\r\n2 3\r\n");
            t.run(Button1Click);
        }
        t.controls.Edit8.text = c.title;
        const fs::path file = t.drive.root() / "out.fits";
        exportFile(t, file);
        FitsFile written(readFileBytes(file));
        EXPECT_EQ(written.text("OBJECT").value_or("<none>"), c.object);
    }
}

} // namespace
