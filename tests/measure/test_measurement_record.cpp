#include "measure/lines_log.h"
#include "measure/measurement_record.h"
#include "platform/app_error.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ::testing::HasSubstr;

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
    return gaussianRecord({5246, 1, 5236, 1}, fit);
}

TEST(MeasurementRecord, GaussianOutputLineAddsTheFitsOwnValues)
{
    EXPECT_EQ(
        measureOutputLine(gaussianExample()),
        "measure: kind=gaussian x1=5236 x2=5246 centre=5241.0726 continuum=1 flux=-2.16 ew=2.16 fwhm=2.94 "
        "sigma=1.25 amplitude=-0.711 rms=0.05 centre_err=0.078 sigma_err=0.07 amplitude_err=0.0395 "
        "fwhm_err=0.165 flux_err=0.12");
}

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
    MeasurementRecord r;
    r.kind = "direct";
    r.x1 = 1;
    r.x2 = 2;
    r.note = "W is undefined: continuum 0, \"sic\"";
    EXPECT_EQ(linesCsvRow(r), "direct,1,2,0,0,0,,,,,,,,,,,,\"W is undefined: continuum 0, \"\"sic\"\"\"");
    EXPECT_EQ(linesCsvHeader(),
              "kind,x1,x2,centre,continuum,flux,ew,fwhm,peak,sigma,amplitude,rms,centre_err,"
              "sigma_err,amplitude_err,fwhm_err,flux_err,note");
}

TEST(MeasurementRecord, PanelTextIsTabSeparatedWithAHeader)
{
    const MeasurementRecord r = gaussianExample();
    EXPECT_EQ(panelRowsText({&r}), "X range\tcontinuum\tcentre\tflux\tW\tFWHM\tkind\n"
                                   "5236 - 5246\t1\t5241.0726\t-2.16\t2.16\t2.94\tgaussian\n");
}

struct LogCase {
    const char* name;
    std::string existing;
    std::string expected; // after the header or the existing text
};

TEST(LinesLog, AddsTheHeaderToANewLogAndEndsEveryLineWithCrLf)
{
    const MeasurementRecord r = gaussianExample();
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

TEST(LinesLog, AppendsToTheFileWholeAndLeavesItAloneOnFailure)
{
    TempDrive drive;
    const FilePath log{"C://VELK//KOLDAR//lines.csv", drive.native("C://VELK//KOLDAR//lines.csv")};
    const MeasurementRecord r = gaussianExample();
    appendToLinesLog(log, r);
    appendToLinesLog(log, r);
    const std::string twoRows = linesCsvHeader() + "\r\n" + linesCsvRow(r) + "\r\n" + linesCsvRow(r) + "\r\n";
    EXPECT_EQ(readFileBytes(log.native), twoRows);

    // A log that is a folder cannot be read: the error says which file, and nothing changes.
    const FilePath folder{"C://VELK//KOLDAR", drive.native("C://VELK//KOLDAR")};
    EXPECT_THROW(appendToLinesLog(folder, r), FileError);
    EXPECT_EQ(readFileBytes(log.native), twoRows);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(log.native.parent_path()), {}), 1)
        << "no temporary file left behind";
}

} // namespace
