/*
 * Checks that writeFitsSpectrum picks its layout from the spacing of X, writes the expected header
 * cards, and produces bytes that readFitsSpectrum turns back into the same table text. Cards are
 * read straight from the 80-byte card grid by two small helpers. Extras passed in FitsExportExtras
 * are checked for which imported cards are copied, dropped or counted. Every written file must be
 * a whole number of 2880-byte blocks.
 */
#include "import/fits_file.h"
#include "import/fits_spectrum_reader.h"
#include "import/fits_spectrum_writer.h"
#include "platform/number_conversions.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Steps through the bytes 80 at a time, the width of a FITS card, so `start` matches only at the
// beginning of a card and never inside a value or across two cards.
bool hasCard(const std::string& bytes, const std::string& start)
{
    for (std::size_t at = 0; at + 80 <= bytes.size(); at += 80)
        if (bytes.compare(at, start.size(), start) == 0)
            return true;
    return false;
}

/** The value text of the first card of `key` (blanks around it and the comment removed). */
std::string cardValue(const std::string& bytes, const std::string& key)
{
    std::string padded = key;
    // Keywords fill the first 8 columns, padded with blanks, so "NAXIS1" is compared as "NAXIS1  "
    // and cannot match NAXIS or NAXIS10.
    padded.resize(8, ' ');
    for (std::size_t at = 0; at + 80 <= bytes.size(); at += 80) {
        if (bytes.compare(at, 8, padded) != 0)
            continue;
        // Columns 11 to 80 follow the "= " indicator, and anything from " /" on is the comment;
        // for "CDELT1  =               1.3746 / step" this leaves "1.3746". An all-blank value
        // gives "".
        std::string value = bytes.substr(at + 10, 70);
        value = value.substr(0, value.find(" /"));
        const std::size_t first = value.find_first_not_of(' ');
        return first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(' ') - first + 1);
    }
    // This text never equals an expected value, so a missing card fails with a readable message.
    return "<no " + key + ">";
}

// Each value goes through its '.' text, so X holds exactly what a table line would give, e.g. 6100
// + 3 · 1.3746 = 6104.1238.
std::vector<Extended> linearX(int n, Extended start, Extended step)
{
    std::vector<Extended> x;
    for (int i = 0; i < n; ++i)
        x.push_back(StrToFloat(FloatToStr(start + i * step, '.'), '.'));
    return x;
}

TEST(FitsSpectrumWriter, LayoutFollowsTheSpacingOfX)
{
    // As a log-linear file imports: 10^(3.48308100271 + i 3.18703100992e-05) to 15 digits.
    std::vector<Extended> logX;
    for (int i = 0; i < 2000; ++i)
        logX.push_back(
            StrToFloat(FloatToStr(std::pow(10.0, 3.48308100271 + i * 3.18703100992e-05), '.'), '.'));
    // Each case gives X, the layout sentence the writer must report, and cards whose trimmed
    // values must match; string values keep their quotes and blank padding, as in 'LINEAR  '.
    struct Case {
        const char* name;
        std::vector<Extended> x;
        const char* layout;
        std::vector<std::pair<std::string, std::string>> cards;
    } cases[] = {
        {"even steps",
         linearX(100, 6100, 1.3746),
         "a 1-D image with a linear axis",
         {{"CTYPE1", "'LINEAR  '"},
          {"DC-FLAG", "0"},
          {"CRPIX1", "1."},
          {"CRVAL1", "6100."},
          {"CDELT1", "1.3746"},
          {"NAXIS1", "100"}}},
        {"backwards even steps",
         linearX(20, 524.88543398, -0.25258831),
         "a 1-D image with a linear axis",
         {{"DC-FLAG", "0"}, {"CRVAL1", "524.88543398"}, {"CDELT1", "-0.25258831"}}},
        {"even steps in log10",
         logX,
         "a 1-D image with a log-linear axis",
         {{"DC-FLAG", "1"}, {"CRVAL1", "3.48308100271"}, {"CDELT1", "3.18703100992E-05"}}},
        {"uneven steps",
         {1, 2, 4, 7},
         "a binary table with columns WAVE and FLUX",
         {{"XTENSION", "'BINTABLE'"},
          {"TTYPE1", "'WAVE    '"},
          {"TTYPE2", "'FLUX    '"},
          {"TFORM1", "'1D      '"}}},
        {"even to 1e-9 of the step, yet not to the last digit of its text",
         {1, 2, 3.0000000000001L},
         "a binary table with columns WAVE and FLUX",
         {{"XTENSION", "'BINTABLE'"}}},
        {"one point", {5}, "a binary table with columns WAVE and FLUX", {{"XTENSION", "'BINTABLE'"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Extended> y;
        for (std::size_t i = 0; i < c.x.size(); ++i)
            y.push_back(StrToFloat(FloatToStr(std::sin(static_cast<double>(i)) * 1e-16, '.'), '.'));
        const FitsExport written = writeFitsSpectrum(c.x, y, "HR 4659");
        EXPECT_EQ(written.layout, c.layout);
        EXPECT_EQ(written.bytes.size() % 2880, 0u);
        // OBJECT is a quoted string padded to at least 8 characters, hence the blank before the
        // closing quote.
        EXPECT_EQ(cardValue(written.bytes, "OBJECT"), "'HR 4659 '");
        for (const auto& [key, value] : c.cards)
            EXPECT_EQ(cardValue(written.bytes, key), value) << key;

        // Importing the export gives every point its table text back.
        const ImportedSpectrum back = readFitsSpectrum(written.bytes);
        ASSERT_EQ(back.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_EQ(FloatToStr(back.x[i], '.'), FloatToStr(c.x[i], '.')) << "point " << i;
            EXPECT_EQ(FloatToStr(back.y[i], '.'), FloatToStr(y[i], '.')) << "point " << i;
        }
    }
}

TEST(FitsSpectrumWriter, TitlesBecomePrintableAsciiOf68Characters)
{
    const FitsExport written = writeFitsSpectrum(std::vector<Extended>{1, 2}, std::vector<Extended>{3, 4},
                                                 "Vega \xe9t\xe9\t" + std::string(100, 'x'));
    EXPECT_TRUE(hasCard(written.bytes, "OBJECT  = 'Vega ?t??" + std::string(59, 'x') + "'"));
}

TEST(FitsSpectrumWriter, ImportedCardsGoBackAndAnInvalidOneIsLeftOutAndCounted)
{
    FitsExportExtras extras;
    // SIMPLE is a card the writer makes itself, 'bad key!' is not a valid keyword, and the second
    // AIRMASS repeats a keyword.
    extras.header = {{"SIMPLE", "T", "", false},
                     {"OBSERVER", "O'Brien", "who observed", true},
                     {"bad key!", "1", "", false},
                     {"AIRMASS", "1.25", "", false},
                     {"HISTORY", "", "reduced", false},
                     {"AIRMASS", "9", "a second card of a keyword is not written", false}};
    const FitsExport written =
        writeFitsSpectrum(std::vector<Extended>{1, 2}, std::vector<Extended>{3, 4}, "star", extras);
    // Only the invalid keyword is counted, although the repeated AIRMASS is also missing from the
    // output.
    EXPECT_EQ(written.cardsLeftOut, 1u);
    FitsFile file(written.bytes);
    const std::vector<HeaderCard> cards = file.cards();
    std::vector<HeaderCard> back;
    // Cards the writer makes and keywords beginning with C are set aside, which leaves the
    // carried-over cards in their written order.
    for (const HeaderCard& card : cards)
        if (!isWrittenByTheWriter(card) && card.keyword.rfind("C", 0) != 0)
            back.push_back(card);
    EXPECT_EQ(back, (std::vector<HeaderCard>{{"OBSERVER", "O'Brien", "who observed", true},
                                             {"AIRMASS", "1.25", "", false},
                                             {"HISTORY", "", "reduced", false}}));
}

// A tile-compressed image's header describes its compression (ZIMAGE, ZCMPTYPE, ZTILE1, ...): the export
// is not compressed, so those cards are not carried over.
TEST(FitsSpectrumWriter, CompressionCardsOfAnImportAreNotCarriedOver)
{
    for (const char* kind : {"rice_1", "gzip_1", "gzip_2", "plio_1"}) {
        SCOPED_TRACE(kind);
        const ImportedSpectrum read = readFitsSpectrum(readFileBytes(
            std::filesystem::path(SPECDESK_TEST_DATA) / "compressed" / (std::string(kind) + ".fits")));
        FitsExportExtras extras;
        extras.header = read.header;
        const std::vector<Extended> x(read.x.begin(), read.x.end());
        const std::vector<Extended> y(read.y.begin(), read.y.end());
        const FitsExport written = writeFitsSpectrum(x, y, "star", extras);
        std::string carried;
        // Every written keyword starting with Z is gathered into one string, so a failure names
        // each one that came through.
        for (const HeaderCard& card : FitsFile(written.bytes).cards())
            if (card.keyword.front() == 'Z')
                carried += card.keyword + " ";
        EXPECT_EQ(carried, "");
    }
}

} // namespace
