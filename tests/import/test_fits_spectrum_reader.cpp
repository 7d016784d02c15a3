#include "import/fits_spectrum_reader.h"
#include "import/refusal.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

namespace fx = fitsfixture;

std::string dataFile(const std::string& name)
{
    return readFileBytes(std::filesystem::path(SPECDESK_TEST_DATA) / name);
}

struct Golden {
    std::size_t points = 0;
    std::size_t leftOut = 0;
    struct Sample {
        std::size_t index;
        double x;
        double y;
    };
    std::vector<Sample> samples;
};

// Values astropy read (tests/import/data/make_golden.py).
Golden readGolden(const std::string& name)
{
    std::istringstream in(dataFile(name + ".golden"));
    Golden golden;
    std::string word;
    in >> word >> golden.points >> word >> golden.leftOut;
    Golden::Sample sample{};
    while (in >> sample.index >> sample.x >> sample.y)
        golden.samples.push_back(sample);
    return golden;
}

std::string refusal(const std::string& bytes)
{
    return refusalOf([&] { readFitsSpectrum(bytes); });
}

TEST(FitsSpectrumReader, RealFilesAgreeWithAnIndependentReader)
{
    struct Case {
        const char* name;
        const char* source;
    } cases[] = {
        {"L5g_0355+11_Cruz09", "from HDU 0 (PRIMARY), X from the linear axis (Angstroms), Y in erg/cm2/s/A"},
        {"UM669_nF", "from HDU 0 (PRIMARY), X from the log-linear axis (log10), Y in DU/PIXEL"},
        {"gbt_1d", "from HDU 0 (PRIMARY), X from the linear axis (VRAD, km/s), Y in K"},
        {"multispec_equispec",
         "from HDU 0 (PRIMARY), X from aperture 1 of the multispec WAT2 cards (linear) (angstroms)"},
        {"spec-0266-51602-0031", "from HDU 1 (COADD), X from loglam (Angstrom)"},
        {"NGC4151sic2a", "from HDU 1, X from WAVE"},
        {"specexample1", "from HDU 0 (FLUX), X from HDU 2 (WAVELENGTH)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum =
            readFitsSpectrum(dataFile(std::string("spectra/") + c.name + ".fits"));
        const Golden golden = readGolden(c.name);
        EXPECT_EQ(spectrum.source, c.source);
        ASSERT_EQ(spectrum.x.size(), golden.points);
        ASSERT_EQ(spectrum.y.size(), golden.points);
        EXPECT_EQ(spectrum.leftOut, golden.leftOut);
        for (const Golden::Sample& s : golden.samples) {
            // pow and exp may differ from numpy's in the last bit.
            EXPECT_NEAR(spectrum.x[s.index], s.x, 1e-13 * std::abs(s.x)) << "point " << s.index;
            EXPECT_EQ(spectrum.y[s.index], s.y) << "point " << s.index;
        }
    }
}

TEST(FitsSpectrumReader, StartsLikeFitsLooksAtTheFirstCardOnly)
{
    const std::string good = fx::card("SIMPLE", "T");
    EXPECT_TRUE(startsLikeFits(good));
    EXPECT_FALSE(startsLikeFits(fx::card("SIMPLE", "F")));
    EXPECT_FALSE(startsLikeFits("6100 1.5\r\n6101 1.6\r\n"));
    EXPECT_FALSE(startsLikeFits(good.substr(0, 29)));
    EXPECT_FALSE(startsLikeFits(""));
}

TEST(FitsSpectrumReader, LayoutsFoundByNameAndShape)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<double> x;
        std::vector<double> y;
        std::size_t leftOut;
    } cases[] = {
        {"scalar table, names in any case",
         fx::emptyPrimary() + fx::table({"Lambda", "INTENSITY"}, {{1, 2, 3}, {5, 6, 7}}),
         {1, 2, 3},
         {5, 6, 7},
         0},
        {"table with loglam and an SDSS mask",
         fx::emptyPrimary() + fx::table({"loglam", "flux", "and_mask"}, {{3, 3.5, 4}, {5, 6, 7}, {0, 16, 0}}),
         {1000, 10000},
         {5, 7},
         1},
        {"NaN pixels are left out",
         fx::image({1, NAN, 3}, {fx::card("CRVAL1", "10"), fx::card("CRPIX1", "1")}),
         {10, 12},
         {1, 3},
         1},
        {"image with the axis lengths far down the header",
         fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"), fx::card("NAXIS", "1"),
                     fx::card("CRVAL1", "10"), fx::card("CRPIX1", "1"), fx::card("NAXIS1", "2")}) +
             fx::doubles({4, 5}),
         {10, 11},
         {4, 5},
         0},
        {"FLUX and WAVE images in extensions",
         fx::emptyPrimary() + fx::imageExtension({7, 8}, {fx::card("EXTNAME", "'FLUX'")}) +
             fx::imageExtension({500, 400}, {fx::card("EXTNAME", "'wave'")}),
         {500, 400},
         {7, 8},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum = readFitsSpectrum(c.bytes);
        ASSERT_EQ(spectrum.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_DOUBLE_EQ(spectrum.x[i], c.x[i]);
            EXPECT_EQ(spectrum.y[i], c.y[i]);
        }
        EXPECT_EQ(spectrum.leftOut, c.leftOut);
    }
}

TEST(FitsSpectrumReader, BadFilesAreRefusedWithTheReason)
{
    const std::string linear = fx::image({1, 2, 3}, {fx::card("CRVAL1", "10"), fx::card("CDELT1", "1")});
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"text", "6100 1\r\n", "does not begin as a FITS file"},
        {"truncated header", linear.substr(0, 1000), "truncated"},
        {"truncated data", linear.substr(0, 2890),
         "HDU 0 (PRIMARY) needs 2904 bytes, the file has 2890: it is truncated"},
        {"no spectrum", fx::emptyPrimary(), "holds no 1-D spectrum"},
        {"2-D image",
         fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"), fx::card("NAXIS", "2"),
                     fx::card("NAXIS1", "2"), fx::card("NAXIS2", "2")}) +
             fx::doubles({1, 2, 3, 4}),
         "holds no 1-D spectrum"},
        {"zero CDELT1", fx::image({1, 2}, {fx::card("CDELT1", "0")}), "CDELT1 is zero"},
        {"CDELT1 not a number", fx::image({1, 2}, {fx::card("CDELT1", "'abc'")}), "CDELT1 is not a number"},
        {"duplicate wavelengths", fx::emptyPrimary() + fx::table({"WAVE", "FLUX"}, {{1, 2, 2}, {1, 1, 1}}),
         "X value 2 appears twice (points 2 and 3)"},
        {"non-monotonic wavelengths",
         fx::emptyPrimary() + fx::table({"WAVE", "FLUX"}, {{1, 3, 2}, {1, 1, 1}}),
         "X values change direction at point 3"},
        {"image and table", fx::image({1, 2}) + fx::table({"WAVE", "FLUX"}, {{1, 2}, {1, 1}}),
         "more than one spectrum (HDU 0 (PRIMARY), HDU 1)"},
        {"two tables",
         fx::emptyPrimary() + fx::table({"WAVE", "FLUX"}, {{1, 2}, {1, 1}}, {fx::card("EXTNAME", "'A'")}) +
             fx::table({"WAVE", "FLUX"}, {{1, 2}, {1, 1}}, {fx::card("EXTNAME", "'B'")}),
         "more than one spectrum (HDU 1 (A), HDU 2 (B))"},
        {"two wavelength columns",
         fx::emptyPrimary() + fx::table({"WAVE", "LAMBDA", "FLUX"}, {{1}, {1}, {1}}),
         "2 wavelength and 1 flux columns"},
        {"only NaN", fx::image({NAN, NAN}), "none of its 2 points"},
        {"FLUX and WAVE of different lengths",
         fx::emptyPrimary() + fx::imageExtension({7, 8}, {fx::card("EXTNAME", "'FLUX'")}) +
             fx::imageExtension({500}, {fx::card("EXTNAME", "'WAVE'")}),
         "not 1-D images of one length (2 and 1 pixels)"},
        {"pixel count beyond the file",
         fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"), fx::card("NAXIS", "1"),
                     fx::card("NAXIS1", "100000000")}),
         "it is truncated"},
    };
    for (const Case& c : cases)
        EXPECT_NE(refusal(c.bytes).find(c.reason), std::string::npos) << c.name << ": " << refusal(c.bytes);
}

} // namespace
