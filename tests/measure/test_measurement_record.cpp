/*
 * Checks how a measured line turns into text: the one-line measure output, the lines log's CSV
 * header and rows, the panel's tab-separated rows, header and tooltip, and the value ± error form.
 * It also checks how a row joins a log's text and its file. Helpers build a Gaussian fit with
 * every error set, and a direct box-line measurement with and without σ errors. The expected
 * strings are exact, so they pin number formatting, key and column order, and line endings.
 */
#include "measure/lines_log.h"
#include "measure/measurement_record.h"
#include "platform/app_error.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ::testing::HasSubstr;

// A fit with every value and error filled in. The marks are given as (5246, 1) then (5236, 1), yet
// the expected output reads x1=5236 x2=5246, so the record puts the smaller X first.
MeasurementRecord gaussianExample()
{
    GaussianFit fit;
    fit.centre = 5241.0726;
    fit.sigma = 1.25;
    fit.amplitude = -0.711;
    fit.fwhm = 2.94;
    fit.flux = -2.16;
    fit.equivalentWidth.value = 2.16;
    fit.continuumAtCentre = 1;
    fit.rms = 0.05;
    fit.centreError = 0.078;
    fit.sigmaError = 0.07;
    fit.amplitudeError = 0.0395;
    fit.fwhmError = 0.165;
    fit.fluxError = 0.12;
    fit.ewError = 0.12;
    return gaussianRecord({5246, 1, 5236, 1}, fit);
}

/** The box line 0.5 deep of unit pixels 4 to 6, measured between marks at 2 and 8 on a continuum of 1. */
LineMeasurement boxMeasurement()
{
    LineMeasurement m;
    // Worked numbers: three unit pixels 0.5 below a continuum of 1 give flux −0.5 × 3 = −1.5 and W
    // = 1.5 / 1 = 1.5.
    m.flux = -1.5;
    m.equivalentWidth.value = 1.5;
    m.centre = 5;
    m.continuumAtCentre = 1;
    m.peak = -0.5;
    m.fwhm.value = 3;
    return m;
}

// No error is set here, so the panel shows bare numbers and the log keeps the shorter header.
MeasurementRecord directWithoutErrors()
{
    return directRecord({2, 1, 8, 1}, boxMeasurement());
}

/** The same with the errors σ of the spectrum gives. */
MeasurementRecord directWithErrors()
{
    LineMeasurement m = boxMeasurement();
    m.fluxError = 0.25;
    m.ewError = 0.25;
    m.centreError = 0.125;
    return directRecord({2, 1, 8, 1}, m);
}

TEST(MeasurementRecord, GaussianOutputLineAddsTheFitsOwnValues)
{
    // Keys common to both kinds come first (kind through fwhm), then the fit's own values and
    // errors, and errors= names their source last.
    EXPECT_EQ(
        measureOutputLine(gaussianExample()),
        "measure: kind=gaussian x1=5236 x2=5246 centre=5241.0726 continuum=1 flux=-2.16 ew=2.16 fwhm=2.94 "
        "sigma=1.25 amplitude=-0.711 rms=0.05 centre_err=0.078 sigma_err=0.07 amplitude_err=0.0395 "
        "fwhm_err=0.165 flux_err=0.12 ew_err=0.12 errors=residuals");
}

TEST(MeasurementRecord, ErrorsOfADirectMeasurementFollowItsValues)
{
    EXPECT_EQ(measureOutputLine(directWithErrors()),
              "measure: kind=direct x1=2 x2=8 centre=5 continuum=1 flux=-1.5 ew=1.5 fwhm=3 peak=-0.5 "
              "centre_err=0.125 flux_err=0.25 ew_err=0.25 errors=sigma");
    // Traced against the extended header: sigma, amplitude and rms are empty, centre_err is 0.125,
    // the sigma, amplitude and fwhm errors are empty, flux_err is 0.25, the note is empty, and
    // ew_err and errors close the row.
    EXPECT_EQ(linesCsvRow(directWithErrors(), true),
              "direct,2,8,5,1,-1.5,1.5,3,-0.5,,,,0.125,,,,0.25,,0.25,sigma");
}

// A reason with no error values goes into the note and needs no error columns; a fit that ignored
// σ still reports residual errors and keeps the same note.
TEST(MeasurementRecord, ASigmaThatCannotWeighSaysWhyInTheNote)
{
    LineMeasurement m;
    m.centre = 5;
    m.flux = 1;
    m.errorsMissingReason = "No errors: sigma at X=4 is 0, not a positive number.";
    const MeasurementRecord direct = directRecord({2, 1, 8, 1}, m);
    EXPECT_EQ(direct.note, m.errorsMissingReason);
    EXPECT_FALSE(needsErrorColumns(direct));

    GaussianFit fit;
    fit.sigmaIgnoredReason = m.errorsMissingReason;
    const MeasurementRecord gaussian = gaussianRecord({2, 1, 8, 1}, fit);
    EXPECT_EQ(gaussian.errors, "residuals");
    EXPECT_EQ(gaussian.note, m.errorsMissingReason);
}

// Numbers print in a general format with a capital E and at most 15 significant digits, so
// 1234567890123456789 becomes 1.23456789012346E18; a W with a missing reason prints as undefined.
TEST(MeasurementRecord, NumbersUseTheGeneralFormatWithAPoint)
{
    LineMeasurement m;
    m.flux = -1.5e-17;
    m.centre = 6562.8;
    m.continuumAtCentre = 2.5e-16;
    m.peak = -1e-17;
    m.equivalentWidth.missingReason = "W is undefined: the continuum crosses 0 between the marks.";
    m.fwhm.value = 1234567890123456789.0;
    const MeasurementRecord r = directRecord({6550, 1, 6575, 2}, m);
    EXPECT_EQ(measureOutputLine(r), "measure: kind=direct x1=6550 x2=6575 centre=6562.8 continuum=2.5E-16 "
                                    "flux=-1.5E-17 ew=undefined fwhm=1.23456789012346E18 peak=-1E-17");
}

TEST(MeasurementRecord, CsvRowQuotesANoteWithACommaAndLeavesMissingCellsEmpty)
{
    // A bare record prints 0 for centre, continuum and flux, while the other value columns stay
    // empty cells.
    MeasurementRecord r;
    r.kind = "direct";
    r.x1 = 1;
    r.x2 = 2;
    // The comma forces quotes around the note, and each inner quote is doubled.
    r.note = "W is undefined: continuum 0, \"sic\"";
    EXPECT_EQ(linesCsvRow(r), "direct,1,2,0,0,0,,,,,,,,,,,,\"W is undefined: continuum 0, \"\"sic\"\"\"");
    EXPECT_EQ(linesCsvHeader(),
              "kind,x1,x2,centre,continuum,flux,ew,fwhm,peak,sigma,amplitude,rms,centre_err,"
              "sigma_err,amplitude_err,fwhm_err,flux_err,note");
    // The error columns come after the note, so a reader of the older columns finds them where they were.
    EXPECT_EQ(linesCsvHeader(true), linesCsvHeader() + ",ew_err,errors");
    EXPECT_EQ(linesCsvRow(r, true), linesCsvRow(r) + ",,");
}

TEST(MeasurementRecord, PanelTextIsTabSeparatedWithAHeader)
{
    // The fit's row shows its errors through valueWithError, so FWHM 2.94 with error 0.165 gives
    // 2.94 ± 0.17; the direct record without errors shows plain values.
    const MeasurementRecord r = gaussianExample();
    const MeasurementRecord plain = directWithoutErrors();
    EXPECT_EQ(panelRowsText({&r, &plain}),
              "X range\tcontinuum\tcentre\tflux\tW\tFWHM\tkind\n"
              "5236 - 5246\t1\t5241.073 ± 0.078\t-2.16 ± 0.12\t2.16 ± 0.12\t2.94 ± 0.17\tgaussian\n"
              "2 - 8\t1\t5\t-1.5\t1.5\t3\tdirect\n");
}

TEST(MeasurementRecord, PanelToolTipSaysWhereTheErrorsComeFrom)
{
    // σ-based errors need no tooltip, but residual errors do, and a note goes before that
    // sentence, joined by a space.
    EXPECT_EQ(panelToolTip(directWithErrors()), "");
    EXPECT_EQ(panelToolTip(gaussianExample()), "Errors from the residuals (no usable sigma).");
    MeasurementRecord r = gaussianExample();
    r.note = "W is undefined: the continuum is 0 at a mark.";
    EXPECT_EQ(panelToolTip(r),
              "W is undefined: the continuum is 0 at a mark. Errors from the residuals (no usable sigma).");
}

// Each unit appears in parentheses; the flux's unit is the continuum unit × the X unit, so it
// needs both.
TEST(MeasurementRecord, PanelHeaderNamesTheUnitsItKnows)
{
    struct Case {
        PanelUnits units;
        std::vector<std::string> header;
    };
    const Case cases[] = {
        {{}, {"X range", "continuum", "centre", "flux", "W", "FWHM", "kind"}},
        {{"Angstrom", "erg/s/cm2/A"},
         {"X range (Angstrom)", "continuum (erg/s/cm2/A)", "centre (Angstrom)",
          "flux (erg/s/cm2/A × Angstrom)", "W (Angstrom)", "FWHM (Angstrom)", "kind"}},
        // Without the X unit the flux has no unit to name.
        {{"", "Jy"}, {"X range", "continuum (Jy)", "centre", "flux", "W", "FWHM", "kind"}},
        {{"nm", ""}, {"X range (nm)", "continuum", "centre (nm)", "flux", "W (nm)", "FWHM (nm)", "kind"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelHeader(c.units), c.header) << c.units.spectral << " / " << c.units.flux;
}

// The value keeps digits down to the error's second significant digit, but always at least five
// significant digits, and the error is rounded to two. So 5241.0726123 with 0.078 stops at
// thousandths, while 3.39123456 with 2.78 would stop at tenths but keeps five digits as 3.3912.
TEST(MeasurementRecord, ValueWithErrorShowsTheDigitsTheErrorSupports)
{
    struct Case {
        double value;
        double error;
        const char* text;
    };
    const Case cases[] = {
        {3.39123456, 2.78, "3.3912 ± 2.8"},        // at least 5 digits of the value
        {5241.0726123, 0.078, "5241.073 ± 0.078"}, // down to the error's second digit
        {-2.0940304593, 0.0001234, "-2.09403 ± 0.00012"},
        {1.2345678e-15, 3.3e-17, "1.2346E-15 ± 3.3E-17"},
        {0, 0.5, "0 ± 0.5"},
        {6562.8, 0, "6562.8 ± 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueWithError(c.value, c.error), c.text) << c.value << " " << c.error;
}

// One case for linesLogWithRow: a name for failure messages, the log's text before the append, and
// the text expected after it.
struct LogCase {
    const char* name;
    std::string existing;
    std::string expected; // after the header or the existing text
};

// Only a new log gets the header. A last line without an end gets CRLF before the row, an LF end
// is left as it is, and the new row ends with CRLF.
TEST(LinesLog, AddsTheHeaderToANewLogAndEndsEveryLineWithCrLf)
{
    const MeasurementRecord r = directWithoutErrors();
    const std::string row = linesCsvRow(r) + "\r\n";
    const std::string header = linesCsvHeader() + "\r\n";
    const LogCase cases[] = {
        {"new", "", header + row},
        {"existing", header + "direct,1\r\n", header + "direct,1\r\n" + row},
        {"last line without end", header + "direct,1", header + "direct,1\r\n" + row},
        {"last line ending LF", header + "direct,1\n", header + "direct,1\n" + row},
    };
    for (const LogCase& c : cases)
        EXPECT_EQ(linesLogWithRow(c.existing, r), c.expected) << c.name;
}

// When a row with errors meets the older header, the header becomes the extended one and each
// non-blank row gains two empty cells, keeping its own line ending. An extended log takes even a
// row without errors in the extended form.
TEST(LinesLog, ARowWithErrorsAddsTheErrorColumnsToTheLog)
{
    const MeasurementRecord withErrors = directWithErrors();
    const MeasurementRecord plain = directWithoutErrors();
    const std::string header = linesCsvHeader() + "\r\n";
    const std::string extended = linesCsvHeader(true) + "\r\n";
    const std::string errorRow = linesCsvRow(withErrors, true) + "\r\n";
    struct Case {
        const char* name;
        std::string existing;
        const MeasurementRecord& record;
        std::string expected;
    };
    const Case cases[] = {
        {"new log", "", withErrors, extended + errorRow},
        {"older log: its rows get empty cells", header + "direct,1\r\n\r\ndirect,2\n", withErrors,
         extended + "direct,1,,\r\n\r\ndirect,2,,\n" + errorRow},
        {"extended log", extended + "direct,1,,\r\n", withErrors, extended + "direct,1,,\r\n" + errorRow},
        {"extended log, row without errors", extended, plain, extended + linesCsvRow(plain, true) + "\r\n"},
        // A file that is not the program's log keeps its lines; the row still carries its errors.
        {"foreign header", "a,b\r\n1,2\r\n", withErrors, "a,b\r\n1,2\r\n" + errorRow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesLogWithRow(c.existing, c.record), c.expected) << c.name;
}

TEST(LinesLog, AppendsToTheFileWholeAndLeavesItAloneOnFailure)
{
    TempDrive drive;
    const FilePath log{"C://VELK//KOLDAR//lines.csv", drive.native("C://VELK//KOLDAR//lines.csv")};
    const MeasurementRecord r = directWithoutErrors();
    // Two appends write the header once, before the first row.
    appendToLinesLog(log, r);
    appendToLinesLog(log, r);
    const std::string twoRows = linesCsvHeader() + "\r\n" + linesCsvRow(r) + "\r\n" + linesCsvRow(r) + "\r\n";
    EXPECT_EQ(readFileBytes(log.native), twoRows);

    // A log that is a folder cannot be read: the error says which file, and nothing changes.
    const FilePath folder{"C://VELK//KOLDAR", drive.native("C://VELK//KOLDAR")};
    // A folder cannot be read as a log, so the append throws FileError and the log's bytes stay
    // the same.
    EXPECT_THROW(appendToLinesLog(folder, r), FileError);
    EXPECT_EQ(readFileBytes(log.native), twoRows);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(log.native.parent_path()), {}), 1)
        << "no temporary file left behind";
}

} // namespace
