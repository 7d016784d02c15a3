/*
 * Tests how the FITS and text readers find per-point uncertainties (sigma), turn inverse variance
 * or variance into sigma, mask pixels whose sigma is unusable, and name where sigma came from.
 * Real spectra under SPECDESK_TEST_DATA are checked against golden files written by an independent
 * reader. Small synthetic FITS files, built by the fitsfixture helpers, cover each column and HDU
 * convention one at a time. sigmaSummary is checked for the text it builds from the reader's
 * sigmaSource, leftOut and ignored-sigma fields.
 */
#include "import/fits_spectrum_reader.h"
#include "import/text_spectrum_reader.h"
#include "support/fits_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

namespace fx = fitsfixture;

// Returns the whole file as a byte string, with the name taken relative to the SPECDESK_TEST_DATA
// directory.
std::string dataFile(const std::string& name)
{
    return readFileBytes(std::filesystem::path(SPECDESK_TEST_DATA) / name);
}

// Expected result for one real file: points counts the kept points, leftOut those dropped,
// sigmaMasked those dropped for their sigma, and samples holds a few kept points by index.
struct SigmaGolden {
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

// σ astropy read (tests/import/data/make_sigma_golden.py).
SigmaGolden readSigmaGolden(const std::string& name)
{
    // The golden file holds three label-value pairs (points, left out, sigma-masked), then rows of
    // index, x, y and sigma.
    std::istringstream in(dataFile(name + ".sigma.golden"));
    SigmaGolden golden;
    // Receives and discards each label, so only the numbers after the labels are stored.
    std::string word;
    in >> word >> golden.points >> word >> golden.leftOut >> word >> golden.sigmaMasked;
    SigmaGolden::Sample sample{};
    // Reading stops at the first row that does not parse as four numbers, which is normally the
    // end of the stream.
    while (in >> sample.index >> sample.x >> sample.y >> sample.sigma)
        golden.samples.push_back(sample);
    return golden;
}

// For each real file, the sigma source text, point counts, sampled values, units and medium must
// match what the golden file and the case table give.
TEST(SpectrumSigma, RealFilesGiveTheSigmaAnIndependentReaderFinds)
{
    struct Case {
        const char* name;
        const char* sigmaSource;
        const char* spectralUnit;
        const char* fluxUnit;
        WavelengthMedium medium;
    } cases[] = {
        {"NGC4151sic2a", "ERROR column of HDU 1", "", "", WavelengthMedium::Unknown},
        {"spec-0266-51602-0031", "ivar column of HDU 1 (COADD) (sigma = 1/sqrt of it)", "Angstrom",
         "1E-17 erg/cm^2/s/Ang", WavelengthMedium::Vacuum},
        {"specexample1", "ERROR HDU (1)", "", "", WavelengthMedium::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum =
            readFitsSpectrum(dataFile(std::string("spectra/") + c.name + ".fits"));
        const SigmaGolden golden = readSigmaGolden(c.name);
        EXPECT_EQ(spectrum.sigmaSource, c.sigmaSource);
        EXPECT_EQ(spectrum.sigmaIgnored, "");
        // ASSERT rather than EXPECT, because the sample loop below indexes these arrays by the
        // golden indexes.
        ASSERT_EQ(spectrum.sigma.size(), golden.points);
        ASSERT_EQ(spectrum.x.size(), golden.points);
        EXPECT_EQ(spectrum.leftOut, golden.leftOut);
        EXPECT_EQ(spectrum.sigmaMasked, golden.sigmaMasked);
        for (const SigmaGolden::Sample& s : golden.samples) {
            // X is compared within a relative 1e-13, e.g. 1e-9 at x = 10000, while y and sigma
            // must match exactly.
            EXPECT_NEAR(spectrum.x[s.index], s.x, 1e-13 * std::abs(s.x)) << "point " << s.index;
            EXPECT_EQ(spectrum.y[s.index], s.y) << "point " << s.index;
            EXPECT_EQ(spectrum.sigma[s.index], s.sigma) << "point " << s.index;
        }
        EXPECT_EQ(spectrum.spectralUnit, c.spectralUnit);
        EXPECT_EQ(spectrum.fluxUnit, c.fluxUnit);
        EXPECT_EQ(spectrum.medium, c.medium);
        // The file's points are kept for the spectrum model, the left-out ones marked.
        EXPECT_EQ(spectrum.fileX.size(), golden.points + golden.leftOut);
        EXPECT_EQ(spectrum.fileSigma.size(), golden.points + golden.leftOut);
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(spectrum.fileMasked.begin(), spectrum.fileMasked.end(), true)),
                  golden.leftOut);
    }
}

// Files with no uncertainty must leave sigma and sigmaSource empty and get the fixed "no sigma"
// summary. Their header and units are still read, with the unit spelling kept as written
// ("Angstroms", "angstroms").
TEST(SpectrumSigma, RealFilesWithoutSigmaSayNothingOfItAndKeepTheirUnits)
{
    struct Case {
        const char* name;
        const char* spectralUnit;
        const char* fluxUnit;
    } cases[] = {
        {"L5g_0355+11_Cruz09", "Angstroms", "erg/cm2/s/A"},
        {"UM669_nF", "", "DU/PIXEL"},
        // The unit alone: the axis type VRAD is no part of it.
        {"gbt_1d", "km/s", "K"},
        {"multispec_equispec", "angstroms", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedSpectrum spectrum =
            readFitsSpectrum(dataFile(std::string("spectra/") + c.name + ".fits"));
        EXPECT_TRUE(spectrum.sigma.empty());
        EXPECT_EQ(spectrum.sigmaSource, "");
        EXPECT_EQ(sigmaSummary(spectrum, c.name), "The file has no uncertainties (no sigma)");
        EXPECT_FALSE(spectrum.header.empty());
        EXPECT_EQ(spectrum.spectralUnit, c.spectralUnit);
        EXPECT_EQ(spectrum.fluxUnit, c.fluxUnit);
    }
}

// Each case is a tiny FITS file with one sigma convention, giving the points that survive, their
// sigma, how many were masked and the source text.
TEST(SpectrumSigma, ColumnsAndHdusOfEveryConvention)
{
    // Shared by most cases: four points whose kept X is 1..4 unless some sigma masks a pixel.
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
        // An empty expected X marks the case where every sigma is bad.
        if (c.x.empty()) {
            // Every pixel masked for its σ: nothing is left to import, and the refusal says so.
            EXPECT_THROW(readFitsSpectrum(c.bytes), SpectrumFormatError);
            continue;
        }
        // Worked example, IVAR {4, 0, 0.25, 16}: sigma = 1/sqrt gives 0.5, masked, 2, 0.25, so X =
        // 2 drops out and sigmaMasked is 1. VAR {1, 4, 9, 16} gives sigma = sqrt of each: 1, 2, 3,
        // 4.
        const ImportedSpectrum spectrum = readFitsSpectrum(c.bytes);
        EXPECT_EQ(spectrum.x, c.x);
        EXPECT_EQ(spectrum.sigma, c.sigma);
        EXPECT_EQ(spectrum.sigmaMasked, c.sigmaMasked);
        EXPECT_EQ(spectrum.sigmaSource, c.source);
    }
}

// Sigmas {0.5, 0, -2, NaN, 1} mask points 2, 3 and 4, leaving X {1, 5}; the count of 3 appears in
// the summary.
TEST(SpectrumSigma, BadSigmaIsMaskedAndCountedInTheMessage)
{
    const ImportedSpectrum spectrum = readFitsSpectrum(
        fx::emptyPrimary() + fx::table({"wave", "flux", "error"},
                                       {{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {0.5, 0, -2, std::nan(""), 1}}));
    EXPECT_EQ(spectrum.x, (std::vector<double>{1, 5}));
    EXPECT_EQ(spectrum.leftOut, 3u);
    EXPECT_EQ(
        sigmaSummary(spectrum, "star.fits"),
        "Sigma from the error column of HDU 1, 3 pixels masked for a sigma that is zero, negative, NaN or "
        "infinite");
}

// A three-pixel image beside a two-value ERROR HDU: the lengths differ, so sigma stays empty. The
// summary names the file passed to sigmaSummary, the HDU and both counts.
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

// Text tables take sigma from a column picked by its name. ivar {4, 16} becomes {0.5, 0.25}; var
// {0.0625, 0.25} becomes {0.25, 0.5} and is taken over the "uncertainty" column. A table without
// column names gets no sigma, even with a third column. The spectral unit comes from the ECSV
// metadata of the wavelength column.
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

// The primary header's cards come first, with SIMPLE at index 0, and the binary table's cards
// follow in the same list. That is why XTENSION = BINTABLE can be found there, and why
// observationOf finds an RA in the cards.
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
