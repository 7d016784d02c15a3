// What a survey needs of a batch: parameters per spectrum, one catalogue with quality bits and
// provenance, what stays of the working folders, a manifest to resume from, a time limit, a list of
// inputs in a file, and catalogues of shards merged.
#include "import/fits_file.h"
#include "platform/number_conversions.h"
#include "script/batch_catalogue.h"
#include "script/batch_command.h"
#include "script/batch_fixture.h"
#include "script/catalogue_fits.h"
#include "script/json_text.h"
#include "script/parameter_table.h"
#include "script/sha256.h"
#include "script/summary_rows.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string Spectrum =
    readFileBytes(std::string(SPECDESK_SOURCE_DIR) + "/examples/halpha_two_column.txt");

// Checks sha256Hex against three fixed digests: two inputs that fit in one 64-byte block, and one
// 56-byte input that needs a second block.
TEST(Sha256, KnownDigests)
{
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks: the padding does not fit after 56 bytes.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(JsonText, StringsReadBackAsWritten)
{
    // The cases cover quotes, a backslash and CR/LF/tab that need escapes, the control bytes 0x01
    // and 0x1f, and two-byte UTF-8 sequences that must come back byte for byte.
    for (const std::string text : {std::string("plain"), std::string("say \"hi\"\\ \r\n\t"),
                                   std::string("\x01\x1f"), std::string("\xc3\xa9t\xc3\xa9")}) {
        const JsonNode read = parseJsonNode(jsonString(text));
        EXPECT_EQ(read.text(), text);
    }
    // Spaces before and after the object must be skipped; the array mixes an integer, a negative
    // number with an exponent, null and true.
    const JsonNode object = parseJsonNode(R"( {"a": [1, -2.5e3, null, true], "b": {"c": "d"}} )");
    ASSERT_NE(object.member("a"), nullptr);
    EXPECT_EQ(std::get<JsonNode::Array>(object.member("a")->value).size(), 4u);
    EXPECT_EQ(object.member("b")->member("c")->text(), "d");
    // The bad texts are, in order: empty input, an unclosed object, a missing colon, a trailing
    // comma, an unterminated string, text after a complete value, and a cut-off literal; the
    // streamed text names the one that slipped through.
    for (const char* bad : {"", "{", "{\"a\" 1}", "[1,]", "\"open", "{} x", "nul"})
        EXPECT_THROW(parseJsonNode(bad), JsonError) << bad;
}

TEST(ParameterTable, RowsByPathOrByAnUnambiguousFileName)
{
    // The text mixes CRLF and LF line ends, has an empty line that must not become a row, and has
    // quoted fields holding a comma and doubled quotes.
    const ParameterTable table = ParameterTable::parse(
        "file,z,name\r\n/d/a.fits,0.1,\"NGC 1, core\"\r\n\r\n/e/b.fits,0.2,\"say \"\"b\"\"\"\n"
        "/f/b.fits,0.3,x\n");
    EXPECT_EQ(table.columns(), (std::vector<std::string>{"file", "z", "name"}));
    ASSERT_NE(table.rowFor("/d/a.fits"), nullptr);
    EXPECT_EQ(table.rowFor("/d/a.fits")->at("z"), "0.1");
    EXPECT_EQ(table.rowFor("/d/a.fits")->at("name"), "NGC 1, core");
    // A path with "." in it finds the same row, so paths are compared after lexical normalisation.
    EXPECT_EQ(table.rowFor("/d/./a.fits"), table.rowFor("/d/a.fits"));
    // When no path matches, the bare file name is tried, and it succeeds here only because a
    // single row names an a.fits.
    EXPECT_EQ(table.rowFor("/other/a.fits"), table.rowFor("/d/a.fits")) << "the only a.fits";
    EXPECT_EQ(table.rowFor("/e/b.fits")->at("name"), "say \"b\"");
    // Both /e/b.fits and /f/b.fits end in b.fits, so the file-name fallback refuses to choose and
    // yields null.
    EXPECT_EQ(table.rowFor("/other/b.fits"), nullptr) << "two rows name a b.fits";
    EXPECT_EQ(table.rowFor("/d/c.fits"), nullptr);

    const struct {
        const char* text;
        const char* fault;
    } faults[] = {
        {"", "the parameters table is empty"},
        {"name,z\na,1\n", "the parameters table has no column \"file\""},
        {"file,z\na,1,2\n", "the parameters table, line 2: 3 fields, not 2"},
        {"file,z\na,1\n./a,2\n", "the parameters table, line 3: \"./a\" is named twice"},
    };
    for (const auto& c : faults) {
        try {
            ParameterTable::parse(c.text);
            // Reached only if parse returned instead of throwing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.fault);
        }
    }
}

/** A folder of inputs and batches run in it, with the survey outputs read back. */
struct SurveyFixture : BatchFixture {
    // Absolute path of a file directly under the fixture's temporary root.
    std::string path(const char* name) const { return (place.root() / name).string(); }

    // Parses a JSON Lines file into one node per line; a trailing CR is JSON whitespace, but an
    // empty line would throw, since parseJsonNode rejects an empty text.
    std::vector<JsonNode> jsonLines(const std::filesystem::path& file) const
    {
        std::vector<JsonNode> lines;
        std::istringstream text(readFileBytes(file));
        for (std::string line; std::getline(text, line);)
            lines.push_back(parseJsonNode(line));
        return lines;
    }
};

// Yields -1 when the member is absent or not a number; every expected value here is at least 0, so
// -1 always shows as a mismatch.
double numberOf(const JsonNode& row, const char* name)
{
    const JsonNode* value = row.member(name);
    return value != nullptr && std::holds_alternative<double>(value->value) ? std::get<double>(value->value)
                                                                            : -1;
}

std::string textOf(const JsonNode& row, const char* name)
{
    const JsonNode* value = row.member(name);
    return value != nullptr ? value->text().value_or("<not text>") : "<none>";
}

// {mark1} and {mark2} are filled from each input's parameter row; with "rest", the marks are
// multiplied by (1 + z), as the b and far checks show. Its digest is the expected script_sha256
// throughout.
const std::string MarkScript = "rest mark {mark1} {mark2}\nkey K\n";

TEST_F(SurveyFixture, CatalogueHasARowPerMeasurementWithQualityAndProvenance)
{
    const std::string a = write("a.txt", Spectrum);
    const std::string b = write("b.txt", Spectrum);
    const std::string far = write("far.txt", Spectrum);
    // a's row is keyed by its full path and b's only by its file name, so b is found through the
    // file-name fallback; far has z = 0.5.
    write("params.csv",
          "file,z,mark1,mark2\n" + a + ",0,6540,6590\nb.txt,0.001,6540,6590\n" + far + ",0.5,6540,6590\n");
    const std::string missing = path("missing.txt");
    // Exit status 1 because far fails and missing has no file.
    const int status = batch(MarkScript, {"--each", a, b, far, missing, "--params", path("params.csv"),
                                          "--out", outFolder().string(), "--catalogue", path("cat.jsonl")});
    EXPECT_EQ(status, 1) << out << progress;
    // For far, 6540 × (1 + 0.5) = 9810, past the spectrum's upper end of 6662.5, so the run fails
    // at the first script line.
    EXPECT_EQ(rowOf(out, far),
              far + " | failed | script line 1: X = 9810 lies outside the spectrum (6463 to 6662.5)");
    const std::vector<JsonNode> rows = jsonLines(path("cat.jsonl"));
    // Six rows: two measurements each for a and b, then one row each for far and missing, in input
    // order.
    ASSERT_EQ(rows.size(), 6u) << readFileBytes(path("cat.jsonl"));
    const std::string digest = sha256Hex(MarkScript);
    // Provenance and the row field are checked on every row, the failed and missing ones included.
    for (const JsonNode& row : rows) {
        EXPECT_EQ(textOf(row, "script_sha256"), digest);
        EXPECT_EQ(textOf(row, "program_version"), SPECDESK_VERSION_TEXT);
        EXPECT_EQ(numberOf(row, "row"), 1);
    }
    // a: the direct measurement and the Gaussian; the example has no σ.
    EXPECT_EQ(textOf(rows[0], "file"), a);
    EXPECT_EQ(numberOf(rows[0], "measurement"), 1);
    EXPECT_EQ(textOf(rows[0], "measure_kind"), "direct");
    EXPECT_EQ(numberOf(rows[0], "measure_x1"), 6540);
    EXPECT_EQ(textOf(rows[0], "measure_continuum_from"), "median");
    EXPECT_EQ(numberOf(rows[0], "quality"), QualityNoSigma);
    EXPECT_EQ(textOf(rows[1], "measure_kind"), "gaussian");
    EXPECT_EQ(numberOf(rows[1], "measurement"), 2);
    // b: the rest-frame marks times (1 + z) from its row, found by file name.
    EXPECT_DOUBLE_EQ(numberOf(rows[2], "measure_x1"), 6540 * 1.001);
    // far: the marks lie beyond the spectrum; missing: no file.
    EXPECT_EQ(textOf(rows[4], "status"), "failed");
    // A row with no measurement has measurement 0 and carries the reason as a quality bit.
    EXPECT_EQ(numberOf(rows[4], "measurement"), 0);
    EXPECT_EQ(numberOf(rows[4], "quality"), QualityOutsideSpectrum);
    EXPECT_EQ(textOf(rows[5], "status"), "missing");
    EXPECT_EQ(numberOf(rows[5], "quality"), QualityUnreadable);
}

TEST_F(SurveyFixture, TheCsvCatalogueHasEveryColumnAnyRowHas)
{
    const std::string a = write("a.txt", Spectrum);
    write("params.csv", "file,mark1,mark2\na.txt,6540,6590\n");
    // Without "rest", the marks are used exactly as given in the table.
    ASSERT_EQ(batch("mark {mark1} {mark2}\nkey K\n", {"--each", a, "--params", path("params.csv"), "--out",
                                                      outFolder().string(), "--catalogue", path("cat.csv")}),
              0)
        << out << progress;
    const std::string csv = readFileBytes(path("cat.csv"));
    // The header is everything up to the first CRLF.
    const std::string header = csv.substr(0, csv.find("\r\n"));
    EXPECT_THAT(header, HasSubstr("file,row,measurement,status,reason,quality,measure_kind,"));
    // Only the Gaussian row has an amplitude, yet the column is in the header, so the direct row
    // must get an empty field there.
    EXPECT_THAT(header, HasSubstr(",measure_amplitude,")) << "a column only the Gaussian has";
    const std::vector<std::string> columns = csvFields(header);
    // The header and its CRLF (two bytes) are skipped before the data lines are counted.
    std::istringstream lines(csv.substr(csv.find("\r\n") + 2));
    int rows = 0;
    for (std::string line; std::getline(lines, line); ++rows)
        EXPECT_EQ(csvFields(line.substr(0, line.size() - 1)).size(), columns.size()) << line;
    // Two rows: the direct measurement and the Gaussian.
    EXPECT_EQ(rows, 2);
}

/** The CSV lines of a catalogue, each split into its fields (the header first). */
std::vector<std::vector<std::string>> csvRows(const std::string& csv)
{
    // Like the loop above, this strips the last byte of each line, assuming CRLF line ends.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(csvFields(line.substr(0, line.size() - 1)));
    return rows;
}

TEST_F(SurveyFixture, TheFitsCatalogueHoldsTheCsvRowsInOneTable)
{
    const std::string a = write("a.txt", Spectrum);
    const std::string b = write("b.txt", Spectrum);
    write("params.csv", "file,z,mark1,mark2\n" + a + ",0,6540,6590\nb.txt,0.001,6540,6590\n");
    const std::vector<std::string> inputs = {"--each",          a, b, path("missing.txt"), "--params",
                                             path("params.csv")};
    // The same inputs run twice, once per catalogue format, each with its own "<name>.out" folder,
    // so the two files can be compared cell by cell.
    for (const char* name : {"cat.csv", "cat.fits"}) {
        std::vector<std::string> options = inputs;
        options.insert(options.end(), {"--out", path(name) + ".out", "--catalogue", path(name)});
        // Status 1 because of the missing input.
        ASSERT_EQ(batch(MarkScript, options), 1) << out << progress;
    }
    const std::vector<std::vector<std::string>> csv = csvRows(readFileBytes(path("cat.csv")));
    ASSERT_EQ(csv.size(), 6u) << "a header, two measurements of each spectrum, the missing one";
    const std::vector<std::string>& columns = csv.front();

    // Read with cfitsio itself, column by column.
    FitsFile fits(std::filesystem::path(path("cat.fits")));
    // A primary HDU plus exactly one binary table; moveTo(1) must land on that table.
    ASSERT_EQ(fits.hduCount(), 2);
    ASSERT_EQ(fits.moveTo(1), BINARY_TBL);
    EXPECT_EQ(fits.text("EXTNAME"), "CATALOGUE");
    EXPECT_EQ(fits.text("PROGVER"), SPECDESK_VERSION_TEXT);
    EXPECT_EQ(fits.text("SCRIPTSH"), sha256Hex(MarkScript));
    // One status is threaded through all the cfitsio calls; cfitsio routines return at once when
    // the status is already nonzero, so a single check after several calls catches the first
    // error.
    int status = 0;
    int columnCount = 0;
    LONGLONG rowCount = 0;
    fits_get_num_cols(fits.get(), &columnCount, &status);
    fits_get_num_rowsll(fits.get(), &rowCount, &status);
    ASSERT_EQ(status, 0);
    // The FITS column count and order must equal the CSV header's, checked name by name through
    // TTYPEk.
    ASSERT_EQ(static_cast<std::size_t>(columnCount), columns.size());
    ASSERT_EQ(static_cast<std::size_t>(rowCount), csv.size() - 1);
    for (int k = 1; k <= columnCount; ++k) {
        const std::string& name = columns[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(fits.text(("TTYPE" + std::to_string(k)).c_str()), name);
        int type = 0;
        long repeat = 0;
        long width = 0;
        fits_get_coltype(fits.get(), k, &type, &repeat, &width, &status);
        // Integer columns must be TLONG and mark or width columns TDOUBLE; the text columns must
        // be TSTRING. The types of all other columns are not checked.
        const bool integer = name == "quality" || name == "row" || name == "measurement";
        if (integer || name.rfind("measure_x", 0) == 0 || name == "measure_W")
            EXPECT_EQ(type, integer ? TLONG : TDOUBLE) << name;
        if (name == "file" || name == "status" || name == "reason" || name == "script_sha256")
            EXPECT_EQ(type, TSTRING) << name;
        for (LONGLONG row = 1; row <= rowCount; ++row) {
            const std::string& expected = csv[static_cast<std::size_t>(row)][static_cast<std::size_t>(k - 1)];
            if (type == TSTRING) {
                // repeat is the fixed string width; the extra byte holds the terminator.
                std::string text(static_cast<std::size_t>(repeat) + 1, '\0');
                char* pointer = text.data();
                // cfitsio reads strings into an array of char pointers, so the address of one
                // pointer is passed.
                fits_read_col(fits.get(), TSTRING, k, row, 1, 1, nullptr, &pointer, nullptr, &status);
                // FITS gives blanks at the end of a text no meaning (cfitsio keeps one of an empty one).
                text = pointer;
                // For an all-blank cell, find_last_not_of gives npos, and npos + 1 wraps to 0, so
                // the whole text is erased to "", matching an empty CSV cell.
                text.erase(text.find_last_not_of(' ') + 1);
                EXPECT_EQ(text, expected) << name << ", row " << row;
            } else {
                double value = 0;
                // Every non-string column is read as double, TLONG included, and cfitsio converts
                // the value.
                fits_read_col(fits.get(), TDOUBLE, k, row, 1, 1, nullptr, &value, nullptr, &status);
                // An empty CSV cell must appear in FITS as NaN.
                if (expected.empty())
                    EXPECT_TRUE(std::isnan(value)) << name << ", row " << row << ": " << value;
                else
                    EXPECT_EQ(value, readCNumber(expected).value_or(-1)) << name << ", row " << row;
            }
            // Stops this column at the first cfitsio failure rather than reporting every later
            // row.
            ASSERT_EQ(status, 0) << name;
        }
    }
}

TEST_F(SurveyFixture, FitsCataloguesMergeWhenSimple)
{
    const std::string a = write("a.txt", Spectrum);
    const std::string marks = "mark 6540 6590\nkey K\n";
    // The two scripts differ by "key K", so the two tables hold different columns and different
    // script digests.
    ASSERT_EQ(batch(marks, {"--each", a, "--out", outFolder().string(), "--catalogue", path("one.fits")}), 0)
        << out << progress;
    ASSERT_EQ(batch("mark 6540 6590\n",
                    {"--each", a, "--out", outFolder().string(), "--catalogue", path("two.fits")}),
              0)
        << out << progress;
    std::ostringstream said;
    ASSERT_EQ(runMergeCataloguesCommand(
                  {"--merge-catalogues", path("all.fits"), path("one.fits"), path("two.fits")}, said),
              0)
        << said.str();
    // The expected result is one.fits's rows followed by two.fits's, compared by column name and
    // value.
    std::vector<CatalogueRow> expected = readCatalogueFits(path("one.fits"));
    const std::vector<CatalogueRow> two = readCatalogueFits(path("two.fits"));
    expected.insert(expected.end(), two.begin(), two.end());
    // Three rows across both inputs.
    ASSERT_EQ(expected.size(), 3u);
    const std::vector<CatalogueRow> merged = readCatalogueFits(path("all.fits"));
    ASSERT_EQ(merged.size(), expected.size());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        ASSERT_EQ(merged[i].size(), expected[i].size()) << "row " << i;
        for (std::size_t k = 0; k < merged[i].size(); ++k) {
            EXPECT_EQ(merged[i][k].name, expected[i][k].name);
            EXPECT_EQ(merged[i][k].value, expected[i][k].value) << merged[i][k].name;
        }
    }
    // The scripts differ: the first row's digest is the table's.
    FitsFile fits(std::filesystem::path(path("all.fits")));
    fits.moveTo(1);
    EXPECT_EQ(fits.text("SCRIPTSH"), sha256Hex(marks));

    using namespace fitsfixture;
    // One input is a FITS image with no table, and the other has two tables; each must be refused
    // with status 2, and the output must not be created.
    write("spectrum.fits", image({1, 2, 3}));
    write("tables.fits", emptyPrimary() + table({"file"}, {{1}}) + table({"file"}, {{2}}));
    for (const char* name : {"spectrum.fits", "tables.fits"}) {
        std::ostringstream fault;
        EXPECT_EQ(runMergeCataloguesCommand(
                      {"--merge-catalogues", path("m.fits"), path("one.fits"), path(name)}, fault),
                  2);
        EXPECT_THAT(fault.str(),
                    HasSubstr(std::string(name) + "\" is not a simple FITS catalogue: it is not one "
                                                  "binary table"));
        EXPECT_FALSE(std::filesystem::exists(path("m.fits"))) << "nothing written";
    }
}

TEST_F(SurveyFixture, AnInputWithoutParametersOrPastItsTimeFailsWithTheReason)
{
    const std::string a = write("a.txt", Spectrum);
    const std::string b = write("b.txt", Spectrum);
    // Only a.txt has a row, so b fails before its script runs.
    write("params.csv", "file,mark1,mark2\na.txt,6540,6590\n");
    EXPECT_EQ(batch("mark {mark1} {mark2}\n", {"--each", a, b, "--params", path("params.csv"), "--out",
                                               outFolder().string(), "--catalogue", path("cat.jsonl")}),
              1);
    EXPECT_EQ(rowOf(out, b), b + " | failed | the parameters table has no row for it");

    // A 1e-9 s limit has expired before the first script line completes; the reason is given for
    // that line, and the catalogue carries QualityTimedOut.
    EXPECT_EQ(
        batch("click Button11\nclick Button11\n", {"--each", a, "--timeout", "1e-9", "--out",
                                                   outFolder().string(), "--catalogue", path("cat.jsonl")}),
        1);
    EXPECT_EQ(rowOf(out, a), a + " | failed | script line 1: timed out: the time --timeout allows is over");
    // at(0) throws if the catalogue is empty, so a missing row fails the test.
    EXPECT_EQ(numberOf(jsonLines(path("cat.jsonl")).at(0), "quality"), QualityTimedOut);
}

TEST_F(SurveyFixture, KeepDecidesWhatStaysOfTheWorkingFolders)
{
    const std::string a = write("a.txt", Spectrum);
    const std::string script = "mark 6540 6590\nclick Button11\npicture plot.bmp\n";
    // Lists regular files under a folder as sorted relative paths, so the comparison ignores
    // directory order; a folder that does not exist gives an empty list, because the error ends
    // the loop.
    const auto files = [](const std::filesystem::path& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); ++entry)
            if (entry->is_regular_file())
                names.push_back(std::filesystem::relative(entry->path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    ASSERT_EQ(batch(script, {"--each", a, "--out", path("results")}), 0) << out << progress;
    // With no --keep, three files remain in the input's working folder.
    EXPECT_EQ(files(path("results") + "/a.txt"),
              (std::vector<std::string>{"VELK/KOLDAR/lines.csv", "plot.bmp", "session.log"}))
        << "the default keeps the log, the measurements and what the script saved";
    ASSERT_EQ(batch(script, {"--each", a, "--out", path("all"), "--keep", "all"}), 0);
    // "--keep all" also leaves the installed files.
    for (const char* file :
         {"VELK/initialBMP.bmp", "VELK/KOLDAR/F0.txt", "VELK/KOLDAR/h1.hlp", "VELK/KOLDAR/lines.csv"})
        EXPECT_THAT(files(path("all") + "/a.txt"), ::testing::Contains(file));
    // The installed files are written once and linked into every working folder.
    const std::string b = write("b.txt", Spectrum);
    ASSERT_EQ(batch(script, {"--each", a, b, "--out", path("linked"), "--keep", "all"}), 0);
    // The same inode in both working folders means a hard link, and a link count of 2 means no
    // third link remains elsewhere.
    struct stat first {
    }, second{};
    ASSERT_EQ(::stat((path("linked") + "/a.txt/VELK/initialBMP.bmp").c_str(), &first), 0);
    ASSERT_EQ(::stat((path("linked") + "/b.txt/VELK/initialBMP.bmp").c_str(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(first.st_nlink, 2u) << "the batch's own copy is gone";
    // With "--keep none", the working folder is removed, yet the catalogue still holds the
    // measurement, and the manifest records an empty output.
    ASSERT_EQ(
        batch(script, {"--each", a, "--out", path("none"), "--keep", "none", "--catalogue", path("c.csv")}),
        0);
    EXPECT_FALSE(std::filesystem::exists(path("none") + "/a.txt"));
    EXPECT_THAT(readFileBytes(path("c.csv")), HasSubstr(",direct,6540,6590,"));
    EXPECT_THAT(readFileBytes(path("none") + "/specdesk-manifest.jsonl"), HasSubstr("\"output\": \"\""));
}

TEST_F(SurveyFixture, ARecordedSaveBesideTheTableLandsInTheWorkingFolder)
{
    const std::string a = write("a.txt", Spectrum);
    ASSERT_EQ(
        batch("click Button11\npick 6470 1\npick 6650 1\nclick Button15\nanswer save {OUT}/{NAME}.norm.txt\n"
              "click Button16\n",
              {"--each", a, "--out", outFolder().string()}),
        0)
        << out << progress;
    // readFileBytes yields "<missing>" for an absent file, so this checks that the save was
    // written inside outFolder()/a.txt.
    EXPECT_NE(readFileBytes(outFolder() / "a.txt" / "a.txt.norm.txt"), "<missing>");
    EXPECT_FALSE(std::filesystem::exists(a + ".norm.txt")) << "nothing is written beside the input";
}

TEST_F(SurveyFixture, TheManifestSaysHowEachInputEndedAndResumeRunsOnlyWhatIsNotDone)
{
    const std::string a = write("a.txt", Spectrum);
    const std::string late = path("late.txt");
    // The list has CRLF and LF line ends and an empty line between entries; the manifest's two
    // lines show that the empty one is not an input.
    write("list.txt", a + "\r\n\r\n" + late + "\n");
    const std::string script = "mark 6540 6590\n";
    const std::vector<std::string> options{"--files-from",       path("list.txt"), "--out",
                                           outFolder().string(), "--catalogue",    path("cat.csv")};
    // Status 1 because late.txt does not exist yet.
    ASSERT_EQ(batch(script, options), 1);
    const std::vector<JsonNode> manifest = jsonLines(outFolder() / "specdesk-manifest.jsonl");
    ASSERT_EQ(manifest.size(), 2u);
    for (const JsonNode& line : manifest) {
        EXPECT_EQ(textOf(line, "script_sha256"), sha256Hex(script));
        // numberOf gives -1 when duration is absent, so this also checks that duration is present.
        EXPECT_GE(numberOf(line, "duration"), 0);
    }
    // Finds the manifest line whose input is the given path.
    const auto entryOf = [&](const std::string& input) {
        return *std::find_if(manifest.begin(), manifest.end(),
                             [&](const JsonNode& line) { return textOf(line, "input") == input; });
    };
    EXPECT_EQ(textOf(entryOf(a), "status"), "ok");
    EXPECT_EQ(textOf(entryOf(a), "output"), (outFolder() / "a.txt").string());
    EXPECT_EQ(textOf(entryOf(late), "status"), "missing");
    EXPECT_EQ(textOf(entryOf(late), "reason"), "no such file");

    // The missing input arrives: a resumed run runs it alone and the catalogue holds both.
    write("late.txt", Spectrum);
    std::vector<std::string> resumed = options;
    resumed.push_back("--resume");
    // With --resume, only late runs ("[1/1]"); a is reported as done by the earlier run, and its
    // catalogue row is kept.
    ASSERT_EQ(batch(script, resumed), 0) << out << progress;
    EXPECT_THAT(progress, HasSubstr("[1/1] " + late + ": ok"));
    EXPECT_THAT(progress, Not(HasSubstr(a + ": ok")));
    EXPECT_EQ(rowOf(out, a), a + " | ok | done by an earlier run");
    const std::string catalogue = readFileBytes(path("cat.csv"));
    EXPECT_THAT(catalogue, HasSubstr(a + ",1,1,ok,"));
    EXPECT_THAT(catalogue, HasSubstr(late + ",1,1,ok,"));

    // Another script is other work: nothing counts as done.
    ASSERT_EQ(batch(script + "# changed\n", resumed), 0);
    EXPECT_THAT(progress, HasSubstr("[2/2]"));
}

TEST_F(SurveyFixture, CataloguesOfShardsMergeIntoOne)
{
    // The two shards share "file" and "quality" but each has one column of its own; two.csv holds
    // a quoted field with a comma.
    write("one.csv", "file,quality,measure_flux\r\na.txt,0,1.5\r\n");
    write("two.csv", "file,quality,xcorr_vrel\r\nb.txt,2,\"3,5\"\r\n");
    std::ostringstream progress;
    ASSERT_EQ(runMergeCataloguesCommand(
                  {"--merge-catalogues", path("all.csv"), path("one.csv"), path("two.csv")}, progress),
              0)
        << progress.str();
    // The columns are merged in order of first appearance, so a gets an empty xcorr_vrel, b gets
    // an empty measure_flux, and "3,5" stays quoted.
    EXPECT_EQ(readFileBytes(path("all.csv")),
              "file,quality,measure_flux,xcorr_vrel\r\na.txt,0,1.5,\r\nb.txt,2,,\"3,5\"\r\n");

    write("one.jsonl", "{\"file\": \"a\"}\r\n");
    write("bad.jsonl", "{\"file\": \"b\"}\r\nnot json\r\n");
    // Each refusal must exit with status 2, say what is wrong, and leave the output file
    // uncreated.
    const struct {
        std::vector<std::string> arguments;
        const char* fault;
    } faults[] = {
        {{"--merge-catalogues", path("m.jsonl"), path("one.jsonl"), path("bad.jsonl")},
         "bad.jsonl\", line 2: JSON"},
        {{"--merge-catalogues", path("m.jsonl"), path("one.jsonl"), path("one.csv")},
         "is not a .jsonl catalogue"},
        {{"--merge-catalogues", path("m.txt"), path("one.csv")},
         "a catalogue is a .csv, .jsonl or .fits file"},
        {{"--merge-catalogues", path("m.csv"), path("none.csv")}, "none.csv"},
        {{"--merge-catalogues", path("m.csv")}, "usage: specdesk-script --merge-catalogues OUT IN..."},
    };
    for (const auto& c : faults) {
        std::ostringstream said;
        EXPECT_EQ(runMergeCataloguesCommand(c.arguments, said), 2);
        EXPECT_THAT(said.str(), HasSubstr(c.fault));
        // exists("") is false, so the guard for lists shorter than two arguments can never fail
        // the check.
        EXPECT_FALSE(std::filesystem::exists(c.arguments.size() > 1 ? c.arguments[1] : ""))
            << "nothing written";
    }
    // The same input may be given twice; its rows are repeated, not merged.
    ASSERT_EQ(runMergeCataloguesCommand(
                  {"--merge-catalogues", path("m.jsonl"), path("one.jsonl"), path("one.jsonl")}, progress),
              0);
    EXPECT_EQ(readFileBytes(path("m.jsonl")), "{\"file\": \"a\"}\r\n{\"file\": \"a\"}\r\n");
}

} // namespace
