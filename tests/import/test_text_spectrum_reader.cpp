/*
 * Tests how readTextSpectrum reads tables written in many layouts: comment and title lines, CSV
 * headers, ECSV, quoted names, loglam, byte-order marks, semicolons with decimal commas and bare
 * carriage returns. For each layout it checks which columns become X and Y and how the source text
 * reports that choice. NaN points are kept in masked, counted in leftOut and dropped by
 * keptPoints, and importSummary reports them. Broken tables must be refused with a reason naming
 * the line or value at fault.
 */
#include "import/text_spectrum_reader.h"

#include "import/refusal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each case gives the text, the expected X and Y, and the column description appended to "from the
// text table, ".
TEST(TextSpectrumReader, TablesAsPipelinesWriteThem)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<double> x;
        std::vector<double> y;
        const char* columns;
    } cases[] = {
        {"bare blanks",
         "6100 1.5\n6101 1.25\n",
         {6100, 6101},
         {1.5, 1.25},
         "X from column 1, Y from column 2"},
        {"comments of every kind and a title",
         "# made by a pipeline\n% matlab\n! fortran\n; ini\nMy star, night 2\n\n6100\t1.5\r\n6101\t1.25\r\n",
         {6100, 6101},
         {1.5, 1.25},
         "X from column 1, Y from column 2"},
        {"CSV with a header picks by name",
         "id,flux,error,wavelength\n1,5,0.1,4000.5\n2,6,0.1,4001.5\n",
         {4000.5, 4001.5},
         {5, 6},
         "X from column \"wavelength\", Y from column \"flux\""},
        {"ECSV",
         "# %ECSV 1.0\n# ---\n# datatype:\n# - {name: wave, datatype: float64}\n# - {name: counts, datatype: "
         "float64}\n"
         "wave counts\n5000 10\n5001 11\n",
         {5000, 5001},
         {10, 11},
         "X from column \"wave\", Y from column \"counts\""},
        {"quoted names and loglam",
         "\"loglam\",\"FLUX\"\n3,1\n4,2\n",
         {1000, 10000},
         {1, 2},
         "X from column \"loglam\", Y from column \"FLUX\""},
        {"a text column before the numbers",
         "star 6100 1.5 9\nstar 6101 1.25 9\n",
         {6100, 6101},
         {1.5, 1.25},
         "X from column 2, Y from column 3"},
        {"header without the usual names",
         "x,y\n1,2\n3,4",
         {1, 3},
         {2, 4},
         "X from column 1, Y from column 2"},
        {"old Mac line ends and a plus sign",
         "1 +2\r3 4e1\r",
         {1, 3},
         {2, 40},
         "X from column 1, Y from column 2"},
        {"backwards axis", "3 1\n2 1\n1 1\n", {3, 2, 1}, {1, 1, 1}, "X from column 1, Y from column 2"},
        {"a byte-order mark before the first row",
         "\xEF\xBB\xBF"
         "6100 1.5\n6101 1.25\n",
         {6100, 6101},
         {1.5, 1.25},
         "X from column 1, Y from column 2"},
        {"a byte-order mark before the CSV header",
         "\xEF\xBB\xBF"
         "flux,wavelength\n1.5,6100\n1.25,6101\n",
         {6100, 6101},
         {1.5, 1.25},
         "X from column \"wavelength\", Y from column \"flux\""},
        {"semicolons and decimal commas",
         "wavelength;flux\n6500,5;1,023\n6501;-2,5e-1\n",
         {6500.5, 6501},
         {1.023, -0.25},
         "X from column \"wavelength\", Y from column \"flux\", fields split at ';' with decimal commas"},
    };
    // Worked examples: loglam 3 and 4 become X = 10^3 = 1000 and 10^4 = 10000. "6500,5" with ';'
    // separators is 6500.5. "+2" is 2 and "4e1" is 40. A leading word column is skipped, so X is
    // column 2 and Y column 3. Unknown header names fall back to columns 1 and 2, reported by
    // number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum = readTextSpectrum(c.text);
        ASSERT_EQ(spectrum.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // X is compared with EXPECT_DOUBLE_EQ because loglam values come from a power of ten;
            // Y must match exactly.
            EXPECT_DOUBLE_EQ(spectrum.x[i], c.x[i]);
            EXPECT_EQ(spectrum.y[i], c.y[i]);
        }
        EXPECT_EQ(spectrum.source, std::string("from the text table, ") + c.columns);
        EXPECT_EQ(spectrum.leftOut, 0u);
    }
}

// Row 2 has a NaN Y and row 3 a NaN X. Both are marked in masked by their position in the file and
// dropped by keptPoints, leaving X {1, 4}.
TEST(TextSpectrumReader, NanValuesAreLeftOutAndCounted)
{
    const ImportedSpectrum spectrum = readTextSpectrum("1 2\n2 nan\nnan 3\n4 5\n");
    EXPECT_EQ(keptPoints(spectrum).x, (std::vector<double>{1, 4}));
    EXPECT_EQ(spectrum.masked, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(spectrum.leftOut, 2u);
    EXPECT_EQ(
        importSummary(spectrum),
        "Imported 2 points from the text table, X from column 1, Y from column 2, 2 left out (NaN, blank or "
        "masked)");
}

// The summary says "1 point", not "1 points", both with and without left-out points.
TEST(TextSpectrumReader, OnePointIsOnePoint)
{
    EXPECT_EQ(importSummary(readTextSpectrum("1 2\n")),
              "Imported 1 point from the text table, X from column 1, Y from column 2");
    EXPECT_EQ(
        importSummary(readTextSpectrum("1 2\nnan 3\n")),
        "Imported 1 point from the text table, X from column 1, Y from column 2, 1 left out (NaN, blank or "
        "masked)");
}

// Each case pairs a broken table with part of its refusal. Worked examples: X 1, 3, 2 turns back
// at point 3. A repeated X of 1 is refused. loglam 400 would be 10^400, beyond the largest double.
TEST(TextSpectrumReader, BrokenTablesAreRefusedNamingTheLine)
{
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "no line with two numbers"},
        {"# only a comment\nwave flux\n", "no line with two numbers"},
        {"1 2\n3\n", "line 2 has 1 fields, too few for column 2"},
        {"1 2\n3 4\nend of data here\n", "line 3 holds \"end\" where a number belongs"},
        {"1,2\n3,4,5\n5,six\n", "line 3 holds \"six\""},
        {"1 2\n1 3\n", "X value 1 appears twice"},
        {"1 2\n3 3\n2 3\n", "change direction at point 3"},
        {"1 2,5\n", "no line with two numbers"},
        // A number is never split at its decimal comma, nor a thousands mark guessed at.
        {"wavelength;flux\n6500,5;1,023\n6501,5;1.023,5\n", "line 3 holds \"1.023,5\""},
        {"6500,5;1,0,2\n", "no line with two numbers"},
        {"loglam flux\n3 1\n400 2\n",
         "the loglam column (log10) gives point 2 an X beyond the largest number"},
    };
    for (const Case& c : cases) {
        // The check is a substring search, so each expected reason only has to appear somewhere in
        // the full refusal text.
        const std::string reason = refusalOf([&] { readTextSpectrum(c.text); });
        EXPECT_NE(reason.find(c.reason), std::string::npos) << "\"" << c.text << "\": " << reason;
    }
}

// Sigma is taken from a column named err, ivar, sigma or var. ivar becomes 1/sqrt and var becomes
// sqrt, e.g. ivar 4 gives 0.5 and var 0.0625 gives 0.25. A table without names gets no sigma.
TEST(SpectrumSigma, TextTablesNameTheirSigmaColumn)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<double> sigma;
        const char* source;
        const char* spectralUnit;
    } cases[] = {
        {"CSV", "wavelength,flux,err\n6562,1.5,0.25\n6563,1.25,0.5\n", {0.25, 0.5}, "column \"err\"", ""},
        {"inverse variance",
         "wave flux ivar\n6562 1.5 4\n6563 1.25 16\n",
         {0.5, 0.25},
         "column \"ivar\" (sigma = 1/sqrt of it)",
         ""},
        {"commented header",
         "# wave flux sigma\n6562 1.5 0.25\n6563 1.25 0.5\n",
         {0.25, 0.5},
         "column \"sigma\"",
         ""},
        {"ECSV with units",
         "# %ECSV 1.0\n# ---\n# datatype:\n# - {name: wavelength, unit: Angstrom, datatype: float64}\n"
         "# - {name: flux, unit: erg / (Angstrom s cm2), datatype: float64}\n"
         "# - {name: uncertainty, datatype: float64}\n# - {name: var, datatype: float64}\n"
         "wavelength flux uncertainty var\n6562 1.5 7 0.0625\n6563 1.25 7 0.25\n",
         {0.25, 0.5},
         "column \"var\" (sigma = sqrt of it)",
         "Angstrom"},
        {"no names: no sigma", "6562 1.5 0.25\n6563 1.25 0.5\n", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum = readTextSpectrum(c.text);
        EXPECT_EQ(spectrum.y, (std::vector<double>{1.5, 1.25}));
        EXPECT_EQ(spectrum.sigma, c.sigma);
        EXPECT_EQ(spectrum.sigmaSource, c.source);
        EXPECT_EQ(spectrum.spectralUnit, c.spectralUnit);
    }
}

} // namespace
