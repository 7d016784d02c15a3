/*
 * Tests the reading of a sigma column, the field after Y when Y is the second of three columns. It
 * first tests the scanTable function alone, then the ScanTable command on an imported spectrum.
 * scanTable gives the sigma values or a refusal text beside the points, and a refused sigma never
 * stops X and Y from being read. The ImportedTable fixture makes the right table the table of a
 * SpectrumModel that has a file name and sigma values. The tests expect ScanTable to fill
 * SpectrumSigma on every reading of that table, to drop the import once the table is edited, and
 * to leave the model alone when the left table is read.
 */
#include "platform/app_error.h"
#include "spectrum/spectrum_model.h"
#include "support/test_app.h"
#include "table/remembered_scan.h"
#include "table/scan_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Y from the second of three columns; readSigma decides whether the third field is read as sigma.
TableScanSettings secondOfThree(bool readSigma)
{
    TableScanSettings settings;
    settings.secondOfThree = true;
    settings.readSigma = readSigma;
    return settings;
}

TEST(ScanTableSigma, TheFieldAfterYIsSigmaOrWhyNot)
{
    // sigma is the expected list, empty when it is refused; refusal is the expected reason, empty
    // when sigma was read.
    struct Case {
        const char* name;
        const char* table;
        std::vector<Extended> sigma;
        std::string refusal;
    } cases[] = {
        {"three columns", "1    2    0.25\r\n2    3    0.5\r\n", {0.25L, 0.5L}, ""},
        {"a fourth column is not sigma", "1 2 0.25 9\r\n2 3 0.5 9\r\n", {0.25L, 0.5L}, ""},
        {"text", "1 2 0.25\r\n2 3 abc\r\n", {}, "line 2 holds \"abc\" where sigma belongs"},
        {"missing", "1 2 0.25\r\n2 3\r\n", {}, "line 2 has no third column"},
        {"zero", "1 2 0\r\n2 3 0.5\r\n", {}, "line 1 holds sigma 0, which is not above zero"},
        {"negative", "1 2 0.25\r\n2 3 -0.5\r\n", {}, "line 2 holds sigma -0.5, which is not above zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // '.' is the decimal separator given to the reading; the rows use '.' throughout.
        const TableScan scan = scanTable(TableText(c.table), secondOfThree(true), '.');
        // X and Y are read whatever σ gives.
        EXPECT_EQ(scan.points(), 2);
        EXPECT_FALSE(scan.refusal.has_value());
        EXPECT_EQ(scan.sigma, c.sigma);
        EXPECT_EQ(scan.sigmaRefusal, c.refusal);
    }
}

TEST(ScanTableSigma, NoSigmaUnlessAskedForWithYInTheSecondColumn)
{
    const TableText table("1 2 0.25\r\n2 3 0.5\r\n");
    TableScanSettings third;
    third.thirdOfThree = true;
    third.readSigma = true;
    // Without readSigma, or with Y in the third column, no sigma list is made, even though every
    // line has three fields.
    EXPECT_TRUE(scanTable(table, secondOfThree(false), '.').sigma.empty());
    EXPECT_TRUE(scanTable(table, third, '.').sigma.empty());
    // The work texts are what they are without σ.
    const TableScan with = scanTable(table, secondOfThree(true), '.');
    const TableScan without = scanTable(table, secondOfThree(false), '.');
    EXPECT_EQ(with.restText->str(), without.restText->str());
    EXPECT_EQ(with.yText->str(), without.yText->str());
    EXPECT_EQ(with.separator, without.separator);
}

// Prepares a right table that is the import's table, with sigma 0.25 and 0.5 both in its third
// column and in the model.
class ImportedTable : public ::testing::Test {
  protected:
    void SetUp() override
    {
        t.setTable(t.controls.Memo1, text);
        SpectrumModel& model = t.app->part<SpectrumModel>();
        model.file = "star.fits";
        model.sigma = std::vector<double>{0.25, 0.5};
        // The model's table is set from Memo1's lines, which the tests below treat as the mark
        // that Memo1 holds the import's table.
        model.table = t.controls.Memo1.lines;
        // In the line cases of the scan tests, RadioButton6 takes Y from the second field, so here
        // the third field is where sigma belongs.
        t.controls.selectRadio(t.controls.RadioButton6);
    }

    TestApp t;
    std::string text = "1    2    0.25\r\n2    3    0.5\r\n";
};

TEST_F(ImportedTable, TheImportsTableGivesSigmaEveryTimeItIsRead)
{
    for (int reading = 0; reading < 2; ++reading) {
        // Each reading starts from a stale {9}, so the expected list can only come from that
        // reading, the first one or a repeated one.
        t.app->part<SpectrumSigma>().sigma = {9};
        ASSERT_TRUE(ScanTable(*t.app));
        EXPECT_EQ(t.app->part<SpectrumSigma>().sigma, (std::vector<Extended>{0.25L, 0.5L}))
            << "reading " << reading;
    }
    // No message on either reading: a sigma read from the import's table is not reported.
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
}

TEST_F(ImportedTable, AReadingWithSigmaIsRememberedWithIt)
{
    ASSERT_TRUE(ScanTable(*t.app));
    // Clearing sigma after the reading means any sigma found afterwards must come from the
    // remembered reading.
    t.app->part<SpectrumSigma>().sigma.clear();
    TableScanSettings settings = scanSettings(*t.app);
    // readSigma is set on the window's settings so that they match the reading ScanTable made for
    // the import's table.
    settings.readSigma = true;
    ASSERT_TRUE(restoreRememberedScan(*t.app, t.controls.Memo1.lines, settings));
    EXPECT_EQ(t.app->part<SpectrumSigma>().sigma, (std::vector<Extended>{0.25L, 0.5L}));
}

TEST_F(ImportedTable, AnEditedTableIsFromTheTableAndHasNoSigma)
{
    t.controls.Memo1.lines.setLine(1, "2    3    0.75");
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
    // The edit detaches the import: the file name is emptied and the model's table reset.
    EXPECT_EQ(t.app->part<SpectrumModel>().file, "");
    EXPECT_FALSE(t.app->part<SpectrumModel>().table.has_value());
    // Typing the import's text back does not bring the file back.
    t.setTable(t.controls.Memo1, text);
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
}

TEST_F(ImportedTable, TheLeftTableLeavesTheModelAlone)
{
    // Memo2 is read as the left table because CheckBox11 is ticked.
    t.setTable(t.controls.Memo2, "1 5\r\n2 6\r\n");
    t.controls.CheckBox11.checked = true;
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
    // The model keeps its file name: reading another table does not count as editing the import's
    // table.
    EXPECT_EQ(t.app->part<SpectrumModel>().file, "star.fits");
}

TEST_F(ImportedTable, ARefusedSigmaIsAMessageAndXAndYAreRead)
{
    // A σ text no import writes, in the import's own table (as a test can make it).
    text = "1    2    0.25\r\n2    3    x\r\n";
    t.setTable(t.controls.Memo1, text);
    // The model's table is set again, so that the altered text still counts as the import's table.
    t.app->part<SpectrumModel>().table = t.controls.Memo1.lines;
    ASSERT_TRUE(ScanTable(*t.app));
    EXPECT_EQ(t.state.PointCount, 2);
    EXPECT_TRUE(t.app->part<SpectrumSigma>().sigma.empty());
    // The refusal becomes a single message that names the line and the field, and the spectrum is
    // left without sigma.
    EXPECT_EQ(t.takeSeen(),
              (std::vector<std::string>{"message: Sigma not read: line 2 holds \"x\" where sigma "
                                        "belongs; the spectrum has no sigma"}));
}

} // namespace
