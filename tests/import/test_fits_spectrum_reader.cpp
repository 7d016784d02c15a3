/*
 * Checks readFitsSpectrum from end to end. Real files are compared with golden values read by
 * another reader. Synthetic files built with the fitsfixture helpers cover layouts, σ conventions
 * and refusals, and a huge header checks that multispec cards are gathered quickly. keptPoints
 * gives the points that survive masking, while spectrum.masked marks the left-out ones among the
 * file's points. sigmaSummary, findCard and observationOf are checked on the result. Refusals are
 * caught as SpectrumFormatError and matched by substring.
 */
#include "import/fits_spectrum_reader.h"
#include "import/refusal.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

namespace fx = fitsfixture;

// The data folder comes from the SPECDESK_TEST_DATA macro, so the tests can be run from any
// working folder.
std::string dataFile(const std::string& name)
{
    return readFileBytes(std::filesystem::path(SPECDESK_TEST_DATA) / name);
}

// Expected values from one golden file. These are the number of kept points, the number left out,
// the number masked for σ (only in σ files), and a sample of points picked by index.
struct Golden {
    std::size_t points = 0;
    std::size_t leftOut = 0;
    std::size_t sigmaMasked = 0;
    struct Sample {
        std::size_t index;
        double x;
        double y;
        double sigma;
    };
    std::vector<Sample> samples;
};

// Values astropy read (tests/import/data/make_golden.py), or with σ (make_sigma_golden.py: one more
// count, the points masked for their σ, and σ after X and Y).
Golden readGolden(const std::string& name, bool withSigma = false)
{
    std::istringstream in(dataFile(name + (withSigma ? ".sigma.golden" : ".golden")));
    Golden golden;
    // Each count is preceded by a label word, which is read into word and discarded.
    std::string word;
    in >> word >> golden.points >> word >> golden.leftOut;
    if (withSigma)
        in >> word >> golden.sigmaMasked;
    Golden::Sample sample{};
    // Samples are read until the stream fails. With σ, a sample needs four numbers, and a sample
    // whose σ cannot be read is not kept. Counts the file lacks stay at their default of 0.
    while (in >> sample.index >> sample.x >> sample.y && (!withSigma || in >> sample.sigma))
        golden.samples.push_back(sample);
    return golden;
}

std::string refusal(const std::string& bytes)
{
    return refusalOf([&] { readFitsSpectrum(bytes); });
}

// For each file, the golden data gives the point counts and sampled X and Y. X is compared
// relatively at 1e-13 and Y exactly, because Y is only read, never computed. Files with σ have a
// second golden file with the masked count and σ values. The source strings are the reader's own
// account of which HDU, axis or column each part came from.
TEST(FitsSpectrumReader, RealFilesAgreeWithAnIndependentReader)
{
    struct Case {
        const char* name;
        const char* source;
        const char* sigmaSource; // empty: the file has no σ
        const char* spectralUnit;
        const char* fluxUnit;
        WavelengthMedium medium;
    } cases[] = {
        {"L5g_0355+11_Cruz09", "from HDU 0 (PRIMARY), X from the linear axis (Angstroms), Y in erg/cm2/s/A",
         "", "Angstroms", "erg/cm2/s/A", WavelengthMedium::Unknown},
        {"UM669_nF", "from HDU 0 (PRIMARY), X from the log-linear axis (log10), Y in DU/PIXEL", "", "",
         "DU/PIXEL", WavelengthMedium::Unknown},
        // The unit alone: the axis type VRAD is no part of it.
        {"gbt_1d", "from HDU 0 (PRIMARY), X from the linear axis (VRAD, km/s), Y in K", "", "km/s", "K",
         WavelengthMedium::Unknown},
        {"multispec_equispec",
         "from HDU 0 (PRIMARY), X from aperture 1 of the multispec WAT2 cards (linear) (angstroms)", "",
         "angstroms", "", WavelengthMedium::Unknown},
        {"spec-0266-51602-0031", "from HDU 1 (COADD), X from loglam (Angstrom)",
         "ivar column of HDU 1 (COADD) (sigma = 1/sqrt of it)", "Angstrom", "1E-17 erg/cm^2/s/Ang",
         WavelengthMedium::Vacuum},
        {"NGC4151sic2a", "from HDU 1, X from WAVE", "ERROR column of HDU 1", "", "",
         WavelengthMedium::Unknown},
        {"specexample1", "from HDU 0 (FLUX), X from HDU 2 (WAVELENGTH)", "ERROR HDU (1)", "", "",
         WavelengthMedium::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum =
            readFitsSpectrum(dataFile(std::string("spectra/") + c.name + ".fits"));
        // Sample indexes refer to kept points, not to the file's raw pixels.
        const KeptPoints kept = keptPoints(spectrum);
        const Golden golden = readGolden(c.name);
        EXPECT_EQ(spectrum.source, c.source);
        // An ASSERT returns from the whole test, not just this case. So a wrong count stops the
        // later files from being checked, and stops the sample indexes below from running past
        // kept.x.
        ASSERT_EQ(kept.x.size(), golden.points);
        ASSERT_EQ(kept.y.size(), golden.points);
        EXPECT_EQ(spectrum.leftOut, golden.leftOut);
        for (const Golden::Sample& s : golden.samples) {
            // pow and exp may differ from numpy's in the last bit.
            EXPECT_NEAR(kept.x[s.index], s.x, 1e-13 * std::abs(s.x)) << "point " << s.index;
            EXPECT_EQ(kept.y[s.index], s.y) << "point " << s.index;
        }
        EXPECT_EQ(spectrum.sigmaSource, c.sigmaSource);
        EXPECT_EQ(spectrum.spectralUnit, c.spectralUnit);
        EXPECT_EQ(spectrum.fluxUnit, c.fluxUnit);
        EXPECT_EQ(spectrum.medium, c.medium);
        EXPECT_FALSE(spectrum.header.empty());
        // The file's points are kept for the spectrum model, the left-out ones marked.
        EXPECT_EQ(std::count(spectrum.masked.begin(), spectrum.masked.end(), true),
                  static_cast<std::ptrdiff_t>(golden.leftOut));
        // A file without σ must leave sigma empty and give the no-uncertainties summary; the σ
        // checks below are then skipped.
        if (std::string(c.sigmaSource).empty()) {
            EXPECT_TRUE(spectrum.sigma.empty());
            EXPECT_EQ(sigmaSummary(spectrum, c.name), "The file has no uncertainties (no sigma)");
            continue;
        }
        // The σ golden file has its own point count, which is compared with kept.sigma, and its
        // own masked count.
        const Golden sigma = readGolden(c.name, true);
        ASSERT_EQ(kept.sigma.size(), sigma.points);
        EXPECT_EQ(spectrum.sigmaMasked, sigma.sigmaMasked);
        EXPECT_EQ(spectrum.sigmaIgnored, "");
        for (const Golden::Sample& s : sigma.samples)
            EXPECT_EQ(kept.sigma[s.index], s.sigma) << "point " << s.index << " at X " << s.x;
    }
}

// Only the first card is judged. SIMPLE = T passes, while SIMPLE = F and plain text fail. The card
// cut to 29 bytes fails too: it stops just before column 30, where FITS fixed format puts a
// logical value. Empty input fails as well.
TEST(FitsSpectrumReader, StartsLikeFitsLooksAtTheFirstCardOnly)
{
    const std::string good = fx::card("SIMPLE", "T");
    EXPECT_TRUE(startsLikeFits(good));
    EXPECT_FALSE(startsLikeFits(fx::card("SIMPLE", "F")));
    EXPECT_FALSE(startsLikeFits("6100 1.5\r\n6101 1.6\r\n"));
    EXPECT_FALSE(startsLikeFits(good.substr(0, 29)));
    EXPECT_FALSE(startsLikeFits(""));
}

// Columns are found by name in any case. In the loglam case, X is 10^loglam, and the point whose
// and_mask is non-zero is left out, leaving X 1000 and 10000. In the NaN case, CRVAL1 10 and
// CRPIX1 1 with the default step give pixels 10, 11 and 12, and dropping pixel 2 leaves 10 and 12.
// Extensions named FLUX and wave pair up, and a descending X is accepted.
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
        const KeptPoints kept = keptPoints(spectrum);
        ASSERT_EQ(kept.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // X may be computed (10^3.5), so it gets DOUBLE_EQ; Y is only read and must match
            // exactly.
            EXPECT_DOUBLE_EQ(kept.x[i], c.x[i]);
            EXPECT_EQ(kept.y[i], c.y[i]);
        }
        EXPECT_EQ(spectrum.leftOut, c.leftOut);
    }
}

// 20000 pixels in fewer bytes (data/compressed/make_compressed.py); cfitsio decompresses the tiles.
TEST(FitsSpectrumReader, TileCompressedImagesAreRead)
{
    // Every compression kind holds the same pixels: X = 6000 + 0.5·i and Y = 1000 + i mod 7.
    // Indexes 6 and 7 straddle the point where i mod 7 wraps, so pixel 7 has X 6003.5 and Y 1000.
    for (const char* kind : {"rice_1", "gzip_1", "gzip_2", "plio_1"}) {
        SCOPED_TRACE(kind);
        const ImportedSpectrum spectrum =
            readFitsSpectrum(dataFile(std::string("compressed/") + kind + ".fits"));
        ASSERT_EQ(spectrum.x.size(), 20000u);
        for (std::size_t i : {0u, 1u, 6u, 7u, 19999u}) {
            // Multiples of 0.5 added to 6000 are exact in a double, so exact equality is meant.
            EXPECT_EQ(spectrum.x[i], 6000 + 0.5 * static_cast<double>(i)) << i;
            EXPECT_EQ(spectrum.y[i], static_cast<double>(1000 + i % 7)) << i;
        }
    }
}

// IRAF writes WAT2_001, WAT2_002, ... in order; these come last first, among many other cards, and are
// read in one pass over the header (a look-up of each by name took minutes on a large header).
TEST(FitsSpectrumReader, MultispecCardsInAnyOrder)
{
    // 100000 filler cards come first, then WAT2_999 down to WAT2_001.
    constexpr int WatCards = 999;
    std::vector<std::string> cards = {fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"),
                                      fx::card("NAXIS", "1"), fx::card("NAXIS1", "3"),
                                      fx::card("CTYPE1", "'MULTISPE'")};
    for (int i = 0; i < 100000; ++i) {
        char key[9];
        // F plus seven digits is eight characters, the longest FITS keyword, and key keeps room
        // for the terminating null.
        std::snprintf(key, sizeof key, "F%07d", i);
        cards.push_back(fx::card(key, "1"));
    }
    for (int number = WatCards; number >= 1; --number) {
        char key[9];
        std::snprintf(key, sizeof key, "WAT2_%03d", number);
        // Only WAT2_001 carries the aperture entry. With start 4000, step 2 and three pixels, the
        // axis must be 4000, 4002, 4004.
        cards.push_back(
            fx::card(key, number == 1 ? "'wtype=multispec spec1 = \"1 1 0 4000 2 3 0\"'" : "'more'"));
    }
    // The timed span also covers building the header bytes, since they are made in the call's
    // argument.
    const auto started = std::chrono::steady_clock::now();
    const ImportedSpectrum spectrum = readFitsSpectrum(fx::header(cards) + fx::doubles({7, 8, 9}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(spectrum.x, (std::vector<double>{4000, 4002, 4004}));
    EXPECT_EQ(spectrum.y, (std::vector<double>{7, 8, 9}));
    // One pass takes well under a second here; a look-up of each card by name takes ten.
    EXPECT_LT(seconds, 5.0);
}

// The linear image is a 2880-byte header plus three 8-byte doubles, so it needs 2904 bytes.
// Cutting it at 2890 keeps the header and leaves 10 data bytes. X 1, 2, 2 repeats at points 2 and
// 3, and X 1, 3, 2 turns back at point 3. Two axes of 4294967296 pixels each would need more bytes
// than a 64-bit count holds, so the size is reported as beyond 10^18.
TEST(FitsSpectrumReader, BadFilesAreRefusedWithTheReason)
{
    const std::string linear = fx::image({1, 2, 3}, {fx::card("CRVAL1", "10"), fx::card("CDELT1", "1")});
    // In the log-linear image case, CRPIX1 is missing, so pixel 1 is 10^(300+5) and pixel 2 is
    // 10^310, which overflows. A loglam of 400 gives point 2 the value 10^400.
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
        {"one NaN", fx::image({NAN}), "its one point has no finite, unmasked value"},
        {"empty table", fx::emptyPrimary() + fx::table({"WAVE", "FLUX"}, {{}, {}}),
         "column WAVE of HDU 1 holds no values: the spectrum is empty"},
        {"a size beyond any integer",
         fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"), fx::card("NAXIS", "2"),
                     fx::card("NAXIS1", "4294967296"), fx::card("NAXIS2", "4294967296")}),
         "HDU 0 (PRIMARY) needs more than 10^18 bytes, the file has 2880: it is truncated"},
        {"loglam beyond the largest number",
         fx::emptyPrimary() + fx::table({"loglam", "flux"}, {{3, 400, 401}, {1, 1, 1}}),
         "the loglam column (log10) gives point 2 an X beyond the largest number"},
        {"log-linear image beyond the largest number",
         fx::image({1, 2, 3}, {fx::card("CRVAL1", "300"), fx::card("CDELT1", "5"), fx::card("DC-FLAG", "1")}),
         "the log-linear axis (log10) gives point 2 an X beyond"}, // CRPIX1 0
        {"FLUX and WAVE of different lengths",
         fx::emptyPrimary() + fx::imageExtension({7, 8}, {fx::card("EXTNAME", "'FLUX'")}) +
             fx::imageExtension({500}, {fx::card("EXTNAME", "'WAVE'")}),
         "not 1-D images of one length (2 and 1 pixels)"},
        {"pixel count beyond the file",
         fx::header({fx::card("SIMPLE", "T"), fx::card("BITPIX", "-64"), fx::card("NAXIS", "1"),
                     fx::card("NAXIS1", "100000000")}),
         "it is truncated"},
    };
    // gtest evaluates the streamed message only on failure, so refusal runs a second time only to
    // show the real message.
    for (const Case& c : cases)
        EXPECT_NE(refusal(c.bytes).find(c.reason), std::string::npos) << c.name << ": " << refusal(c.bytes);
}

// σ is taken from columns named ERR, IVAR, variance or sigma, or from image extensions named ERROR
// or VAR. The IVAR values 4, 0, 0.25 and 16 give σ 0.5, masked, 2 and 0.25, so X 2 is dropped and
// X 1, 3, 4 remain. The variance values 4, 9, 16 and 0.25 give 2, 3, 4 and 0.5.
TEST(SpectrumSigma, ColumnsAndHdusOfEveryConvention)
{
    const std::vector<double> x{1, 2, 3, 4};
    const std::vector<double> y{5, 6, 7, 8};
    const double nan = std::nan("");
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<double> x;
        std::vector<double> sigma;
        std::size_t sigmaMasked;
        const char* source;
    } cases[] = {
        {"ERR column",
         fx::emptyPrimary() + fx::table({"wave", "flux", "ERR"}, {x, y, {0.5, 1, 2, 4}}),
         x,
         {0.5, 1, 2, 4},
         0,
         "ERR column of HDU 1"},
        {"inverse variance: 0 masks the pixel",
         fx::emptyPrimary() + fx::table({"wave", "flux", "IVAR"}, {x, y, {4, 0, 0.25, 16}}),
         {1, 3, 4},
         {0.5, 2, 0.25},
         1,
         "IVAR column of HDU 1 (sigma = 1/sqrt of it)"},
        {"variance",
         fx::emptyPrimary() + fx::table({"wave", "flux", "variance"}, {x, y, {4, 9, 16, 0.25}}),
         x,
         {2, 3, 4, 0.5},
         0,
         "variance column of HDU 1 (sigma = sqrt of it)"},
        {"bad sigma: zero, negative, NaN, infinite",
         fx::emptyPrimary() + fx::table({"wave", "flux", "sigma"}, {x, y, {0, -1, nan, INFINITY}}),
         {},
         {},
         4,
         ""},
        {"ERROR image beside the spectrum",
         fx::image(y, {fx::card("CRVAL1", "1"), fx::card("CRPIX1", "1"), fx::card("CDELT1", "1")}) +
             fx::imageExtension({0.1, 0.2, 0.3, 0.4}, {fx::card("EXTNAME", "'ERROR'")}),
         x,
         {0.1, 0.2, 0.3, 0.4},
         0,
         "ERROR HDU (1)"},
        {"VAR image",
         fx::image(y, {fx::card("CRVAL1", "1"), fx::card("CRPIX1", "1"), fx::card("CDELT1", "1")}) +
             fx::imageExtension({1, 4, 9, 16}, {fx::card("EXTNAME", "'VAR'")}),
         x,
         {1, 2, 3, 4},
         0,
         "VAR HDU (1) (sigma = sqrt of it)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.x.empty()) {
            // Every pixel masked for its σ: nothing is left to import, and the refusal says so.
            EXPECT_THROW(readFitsSpectrum(c.bytes), SpectrumFormatError);
            continue;
        }
        const ImportedSpectrum spectrum = readFitsSpectrum(c.bytes);
        const KeptPoints kept = keptPoints(spectrum);
        // Exact comparison holds because every σ here is an exact square root or reciprocal square
        // root.
        EXPECT_EQ(kept.x, c.x);
        EXPECT_EQ(kept.sigma, c.sigma);
        EXPECT_EQ(spectrum.sigmaMasked, c.sigmaMasked);
        EXPECT_EQ(spectrum.sigmaSource, c.source);
    }
}

// The σ values 0, −2 and NaN mask points 2, 3 and 4, so X 1 and 5 remain. Those masked points also
// count in leftOut, and sigmaSummary reports the same 3.
TEST(SpectrumSigma, BadSigmaIsMaskedAndCountedInTheMessage)
{
    const ImportedSpectrum spectrum = readFitsSpectrum(
        fx::emptyPrimary() + fx::table({"wave", "flux", "error"},
                                       {{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {0.5, 0, -2, std::nan(""), 1}}));
    const KeptPoints kept = keptPoints(spectrum);
    EXPECT_EQ(kept.x, (std::vector<double>{1, 5}));
    EXPECT_EQ(spectrum.leftOut, 3u);
    EXPECT_EQ(
        sigmaSummary(spectrum, "star.fits"),
        "Sigma from the error column of HDU 1, 3 pixels masked for a sigma that is zero, negative, NaN or "
        "infinite");
}

// Three flux pixels come with a two-value ERROR extension. The σ is dropped rather than the file
// refused, all three points are kept, and sigmaSummary names the file it is given, the HDU and
// both lengths.
TEST(SpectrumSigma, AnUncertaintyOfAnotherLengthIsIgnoredNamingFileAndColumn)
{
    const ImportedSpectrum spectrum = readFitsSpectrum(
        fx::image({5, 6, 7}, {fx::card("CRVAL1", "1"), fx::card("CRPIX1", "1"), fx::card("CDELT1", "1")}) +
        fx::imageExtension({0.1, 0.2}, {fx::card("EXTNAME", "'ERROR'")}));
    EXPECT_EQ(spectrum.x.size(), 3u);
    EXPECT_TRUE(spectrum.sigma.empty());
    EXPECT_EQ(
        sigmaSummary(spectrum, "star.fits"),
        "The file has no uncertainties (no sigma); in \"star.fits\" the ERROR HDU (1) holds 2 values for "
        "3 points and is ignored");
}

// header lists the primary header's cards first, so card 0 is SIMPLE. It then lists the table's
// own cards, so findCard finds the extension's XTENSION. observationOf must find an RA among them.
TEST(SpectrumSigma, HeaderCardsAreKeptInOrderWithTheObservationPickedOut)
{
    const ImportedSpectrum spectrum = readFitsSpectrum(dataFile("spectra/spec-0266-51602-0031.fits"));
    // The primary header, then the table's own.
    ASSERT_GT(spectrum.header.size(), 10u);
    EXPECT_EQ(spectrum.header[0], (HeaderCard{"SIMPLE", "T", "conforms to FITS standard", false}));
    const Observation observation = observationOf(spectrum.header);
    EXPECT_FALSE(observation.ra == std::nullopt);
    EXPECT_EQ(findCard(spectrum.header, "XTENSION")->value, "BINTABLE");
}

} // namespace
