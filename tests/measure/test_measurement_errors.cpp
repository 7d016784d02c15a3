// Errors of line measurements from σ of the spectrum, and the region statistics.
#include "fixture_files.h"
#include "measure/gaussian_fit.h"
#include "measure/line_measurement.h"
#include "measure/measure_refusal.h"
#include "measure/region_statistics.h"
#include "synthetic_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// Used both as a spectrum value and as a σ that must be refused.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Unit pixels at 0..10 on a continuum of 1 with a box 0.5 deep at x = 4, 5 and 6; marks at 2 and 8 cut
// the end pixels in half.
SampledSpectrum boxLine(double sigma)
{
    // X runs 0..10 in steps of 1, so a pixel's index equals its X. Only X = 4, 5 and 6 fall inside
    // (3.5, 6.5).
    SampledSpectrum s = sampled(0, 1, 11, [](double x) { return x > 3.5 && x < 6.5 ? 0.5 : 1; });
    s.sigma.assign(s.x.size(), sigma);
    return s;
}

// The continuum runs between X=2 and X=8 at level 1 at both ends, so it is flat at 1.
const ContinuumMarks boxMarks{2, 1, 8, 1};

TEST(DirectErrors, FollowTheFormulasOnABoxLine)
{
    // Widths 0.5, 1, 1, 1, 1, 1, 0.5: Σ w² = 5.5. Centre 5, Σ |I - C| w = 1.5, Σ (w (x - 5))² = 14.5.
    struct Case {
        const char* name;
        SampledSpectrum spectrum;
        double sigma;
    };
    SampledSpectrum reversed = boxLine(0.1);
    // Only x and y are reversed; σ is the same at every pixel, so its order does not matter. This
    // case checks that a falling X axis gives the same values.
    std::reverse(reversed.x.begin(), reversed.x.end());
    std::reverse(reversed.y.begin(), reversed.y.end());
    const Case cases[] = {
        {"sigma 0.1", boxLine(0.1), 0.1}, {"sigma 0.2", boxLine(0.2), 0.2}, {"X falling", reversed, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineMeasurement m = measureLine(c.spectrum.x, c.spectrum.y, boxMarks, c.spectrum.sigma);
        EXPECT_DOUBLE_EQ(m.flux, -1.5) << "σ changes no value";
        ASSERT_TRUE(m.fluxError && m.ewError && m.centreError);
        EXPECT_DOUBLE_EQ(*m.fluxError, c.sigma * std::sqrt(5.5));
        EXPECT_DOUBLE_EQ(*m.ewError, c.sigma * std::sqrt(5.5)) << "the continuum is 1";
        EXPECT_DOUBLE_EQ(*m.centreError, c.sigma * std::sqrt(14.5) / 1.5);
        EXPECT_EQ(m.errorsMissingReason, "");
    }
}

TEST(DirectErrors, TheContinuumDividesTheErrorOfW)
{
    // The box is 1 deep on a continuum of 2, so the flux error is unchanged while W = flux / C
    // halves its error.
    SampledSpectrum s = sampled(0, 1, 11, [](double x) { return x > 3.5 && x < 6.5 ? 1.0 : 2; });
    s.sigma.assign(s.x.size(), 0.1);
    const LineMeasurement m = measureLine(s.x, s.y, {2, 2, 8, 2}, s.sigma);
    EXPECT_DOUBLE_EQ(*m.ewError, 0.1 * std::sqrt(5.5) / 2);
    EXPECT_DOUBLE_EQ(*m.fluxError, 0.1 * std::sqrt(5.5));
}

TEST(DirectErrors, NoneWithoutSigmaOrWithoutW)
{
    const SampledSpectrum s = boxLine(0.1);
    const LineMeasurement plain = measureLine(s.x, s.y, boxMarks);
    EXPECT_FALSE(plain.fluxError || plain.ewError || plain.centreError);
    // W is undefined on a continuum through 0, and so is its error; the others remain.
    const LineMeasurement crossing = measureLine(s.x, s.y, {2, -1, 8, 1}, s.sigma);
    EXPECT_FALSE(crossing.ewError);
    EXPECT_TRUE(crossing.fluxError && crossing.centreError);
}

TEST(DirectErrors, ASigmaThatIsNotPositiveBetweenTheMarksLeavesThemOutAndSaysWhy)
{
    struct Case {
        const char* name;
        int pixel;
        double sigma;
        const char* reason; // empty: the errors are there
    };
    // Since X equals the index, the X in each message is the pixel changed. A NaN is printed as
    // "NAN". Pixel 0 lies outside the marks at 2 and 8, so a zero there leaves the errors in
    // place.
    const Case cases[] = {
        {"zero", 5, 0, "No errors: sigma at X=5 is 0, not a positive number."},
        {"negative", 3, -0.1, "sigma at X=3 is -0.1"},
        {"NaN", 7, NaN, "sigma at X=7 is NAN"},
        {"zero outside the marks", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampledSpectrum s = boxLine(0.1);
        s.sigma[static_cast<std::size_t>(c.pixel)] = c.sigma;
        const LineMeasurement m = measureLine(s.x, s.y, boxMarks, s.sigma);
        // A refused σ removes only the errors; the flux is still the box's -1.5.
        EXPECT_DOUBLE_EQ(m.flux, -1.5);
        // An empty reason marks the case where the errors must be present.
        if (*c.reason == '\0') {
            EXPECT_TRUE(m.fluxError);
            continue;
        }
        EXPECT_THAT(m.errorsMissingReason, HasSubstr(c.reason));
        EXPECT_FALSE(m.fluxError || m.ewError || m.centreError);
    }
}

// SDSS H-beta (tests/measure/data, made by tools/make_measure_error_fixtures.py): the errors equal the
// hand propagation in numpy, and flux and W, linear in the intensities, spread over 5000 noise
// realisations as propagated (to the Monte Carlo's own ~1%). The centre's first-order error is larger
// than its spread: the wings, within the noise, weigh by |I - C|, which noise only raises.
TEST(DirectErrors, AgreeWithNumpyAndAMonteCarloOnSdssHbeta)
{
    const SampledSpectrum s = readFixtureSpectrum("sdss_hbeta_sigma.txt");
    ASSERT_EQ(s.sigma.size(), 100u);
    const auto expected = readExpectedValues("sdss_hbeta_direct_errors.txt");
    // The marks sit at X=4810 at level 10.4 and X=4915 at level 10.2.
    const LineMeasurement m = measureLine(s.x, s.y, {4810, 10.4, 4915, 10.2}, s.sigma);
    EXPECT_NEAR(m.flux, expected.at("flux"), 1e-12 * std::abs(expected.at("flux")));
    EXPECT_NEAR(*m.equivalentWidth.value, expected.at("ew"), 1e-12 * expected.at("ew"));
    EXPECT_NEAR(m.centre, expected.at("centre"), 1e-12 * expected.at("centre"));
    EXPECT_NEAR(*m.fluxError, expected.at("flux_err"), 1e-12 * expected.at("flux_err"));
    EXPECT_NEAR(*m.ewError, expected.at("ew_err"), 1e-12 * expected.at("ew_err"));
    EXPECT_NEAR(*m.centreError, expected.at("centre_err"), 1e-12 * expected.at("centre_err"));
    // Against the Monte Carlo spread only 3% is allowed, which is looser than the fixture's own
    // ~1% sampling error.
    EXPECT_NEAR(*m.fluxError, expected.at("mc_flux_err"), 0.03 * expected.at("mc_flux_err"));
    EXPECT_NEAR(*m.ewError, expected.at("mc_ew_err"), 0.03 * expected.at("mc_ew_err"));
    // The centre's first-order error must exceed the Monte Carlo spread, but stay below twice that
    // spread.
    EXPECT_GT(*m.centreError, expected.at("mc_centre_err"));
    EXPECT_LT(*m.centreError, 2 * expected.at("mc_centre_err"));
}

// The same line against scipy's curve_fit(sigma=σ, absolute_sigma=True).
TEST(GaussianErrors, AgreeWithCurveFitWithAbsoluteSigmaOnSdssHbeta)
{
    const SampledSpectrum s = readFixtureSpectrum("sdss_hbeta_sigma.txt");
    const auto expected = readExpectedValues("sdss_hbeta_gaussian_sigma.txt");
    const ContinuumMarks marks{4810, 10.4, 4915, 10.2};
    // The direct measurement without σ supplies the fit's starting point, and σ is passed
    // separately for the weights and errors.
    const GaussianFit fit = fitGaussian(s.x, s.y, marks, measureLine(s.x, s.y, marks), s.sigma);
    EXPECT_TRUE(fit.errorsFromSigma);
    // Each entry pairs a field with its relative tolerance: 1e-8 or 1e-10 for the fitted values,
    // and 1e-6 for their errors.
    for (const auto& [name, value, tolerance] : {
             std::tuple{"amplitude", fit.amplitude, 1e-8},
             {"centre", fit.centre, 1e-10},
             {"sigma", fit.sigma, 1e-8},
             {"flux", fit.flux, 1e-8},
             {"amplitude_err", fit.amplitudeError, 1e-6},
             {"centre_err", fit.centreError, 1e-6},
             {"sigma_err", fit.sigmaError, 1e-6},
             {"flux_err", fit.fluxError, 1e-6},
         })
        EXPECT_NEAR(value, expected.at(name), tolerance * std::abs(expected.at(name))) << name;
    ASSERT_TRUE(fit.ewError);
    // The fit's W error is its flux error divided by the continuum at the fitted centre.
    EXPECT_DOUBLE_EQ(*fit.ewError, fit.fluxError / fit.continuumAtCentre);
}

/** A noisy emission line with σ = `sigma` given for every pixel (the noise itself fixed). */
SampledSpectrum noisyLine(double sigma)
{
    // The fixed seed makes every call draw the same noise, so two calls differ only in the σ they
    // assign.
    std::mt19937 generator(5);
    std::normal_distribution<double> noise(0, 0.05);
    // 81 points at steps of 0.25 cover X = 0..20, on a continuum of 1.
    SampledSpectrum s =
        sampled(0, 0.25, 81, [&](double x) { return 1 + gaussianAt(x, 0.8, 10.3, 1.4) + noise(generator); });
    s.sigma.assign(s.x.size(), sigma);
    return s;
}

// A σ equal at every pixel weighs all residuals alike, so the optimum stays put, while the
// parameter errors scale with σ: doubling σ from 0.05 to 0.1 doubles them.
TEST(GaussianErrors, AConstantSigmaScalesTheErrorsAndLeavesTheFit)
{
    const ContinuumMarks marks{0, 1, 20, 1};
    const SampledSpectrum plain = noisyLine(0.05);
    const LineMeasurement start = measureLine(plain.x, plain.y, marks);
    const GaussianFit residuals = fitGaussian(plain.x, plain.y, marks, start);
    // The second spectrum only supplies σ; its x and y are the same as plain's.
    const GaussianFit once = fitGaussian(plain.x, plain.y, marks, start, noisyLine(0.05).sigma);
    const GaussianFit twice = fitGaussian(plain.x, plain.y, marks, start, noisyLine(0.1).sigma);
    EXPECT_FALSE(residuals.errorsFromSigma);
    EXPECT_TRUE(once.errorsFromSigma);
    for (const GaussianFit* fit : {&once, &twice}) {
        EXPECT_NEAR(fit->centre, residuals.centre, 1e-12 * residuals.centre);
        EXPECT_NEAR(fit->flux, residuals.flux, 1e-10 * residuals.flux);
        EXPECT_DOUBLE_EQ(fit->rms, residuals.rms) << "the rms is of the residuals themselves";
    }
    EXPECT_NEAR(twice.fluxError, 2 * once.fluxError, 1e-9 * once.fluxError);
    EXPECT_NEAR(twice.centreError, 2 * once.centreError, 1e-9 * once.centreError);
    // σ equal to the noise gives errors close to those the residuals give.
    EXPECT_NEAR(once.fluxError, residuals.fluxError, 0.2 * residuals.fluxError);
}

TEST(GaussianErrors, ASigmaThatIsNotPositiveFitsFromTheResidualsAndSaysWhy)
{
    const ContinuumMarks marks{0, 1, 20, 1};
    SampledSpectrum s = noisyLine(0.05);
    // Pixel 40 lies at X = 40 · 0.25 = 10, which the reason must name.
    s.sigma[40] = 0;
    const LineMeasurement start = measureLine(s.x, s.y, marks);
    const GaussianFit fit = fitGaussian(s.x, s.y, marks, start, s.sigma);
    const GaussianFit plain = fitGaussian(s.x, s.y, marks, start);
    EXPECT_FALSE(fit.errorsFromSigma);
    EXPECT_THAT(fit.sigmaIgnoredReason, HasSubstr("sigma at X=10 is 0"));
    // With σ refused, the errors must equal those of the fit made without σ.
    EXPECT_EQ(fit.fluxError, plain.fluxError);
}

// The fit ends at the optimum, not where the solver's tolerances stop it: fits from starting points a
// tenth of the line's width apart agree to the rounding. (Not so the weak H-alpha of sdss_halpha.txt,
// whose sum of squares has two minima that such starts reach.)
TEST(GaussianFit, RepeatedFitsAgreeToTwelveDigits)
{
    struct Case {
        const char* file;
        ContinuumMarks marks;
    };
    const Case cases[] = {{"um669_5241.txt", {5236, 1, 5246, 1}},
                          {"sdss_hbeta_sigma.txt", {4810, 10.4, 4915, 10.2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const SampledSpectrum s = readFixtureSpectrum(c.file);
        const LineMeasurement start = measureLine(s.x, s.y, c.marks);
        const GaussianFit reference = fitGaussian(s.x, s.y, c.marks, start);
        // Four starting points per file: the centre moved by ±0.1 of the fitted FWHM, and the peak
        // and direct FWHM scaled by 0.9 or 1.1.
        for (const double shift : {-0.1, 0.1}) {
            for (const double widen : {0.9, 1.1}) {
                LineMeasurement moved = start;
                moved.centre += shift * reference.fwhm;
                moved.peak *= widen;
                // The direct FWHM is optional and is scaled only when it exists.
                if (moved.fwhm.value)
                    *moved.fwhm.value *= widen;
                const GaussianFit fit = fitGaussian(s.x, s.y, c.marks, moved);
                EXPECT_NEAR(fit.centre, reference.centre, 1e-12 * std::abs(reference.centre));
                EXPECT_NEAR(fit.sigma, reference.sigma, 1e-12 * reference.sigma);
                EXPECT_NEAR(fit.amplitude, reference.amplitude, 1e-12 * std::abs(reference.amplitude));
                EXPECT_NEAR(fit.fluxError, reference.fluxError, 1e-10 * reference.fluxError);
            }
        }
    }
}

TEST(RegionStatistics, CountMeanRmsAndSignalToNoise)
{
    const std::vector<double> x{1, 2, 3, 4, 5, 6};
    const std::vector<double> y{9, 2, 4, 6, 8, 9};
    struct Case {
        const char* name;
        double x1;
        double x2;
        std::vector<double> sigma;
        int count;
        double mean;
        double rms;
        std::optional<double> snr;
    };
    // The region 1.5..5 holds X=2..5, with Y = 2, 4, 6 and 8 and a mean of 5. Odd case: Y = 2, 4,
    // 6 with σ 1, 4, 2 gives I/σ 2, 1, 3, so the median is 2, and the rms is √((4 + 0 + 4) / 2) =
    // 2. A single point has an rms of 0 and no S/N.
    const Case cases[] = {
        // 2, 4, 6, 8: deviations ±1, ±3 over n - 1 = 3.
        {"without sigma", 1.5, 5, {}, 4, 5, std::sqrt(20.0 / 3), 5 / std::sqrt(20.0 / 3)},
        {"ends in either order, included", 5, 2, {}, 4, 5, std::sqrt(20.0 / 3), 5 / std::sqrt(20.0 / 3)},
        // I/σ = 1, 2, 3, 4: the median of an even count is the mean of the middle two.
        {"median S/N, even count", 2, 5, {1, 2, 2, 2, 2, 1}, 4, 5, std::sqrt(20.0 / 3), 2.5},
        {"median S/N, odd count", 2, 4, {1, 1, 4, 2, 1, 1}, 3, 4, 2, 2},
        {"a single point", 3, 3.5, {}, 1, 4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegionStatistics s = regionStatistics(x, y, c.x1, c.x2, c.sigma);
        // The reported lower end is the smaller mark, whatever order the marks came in.
        EXPECT_EQ(s.x1, std::min(c.x1, c.x2));
        EXPECT_EQ(s.count, c.count);
        EXPECT_DOUBLE_EQ(s.mean, c.mean);
        EXPECT_DOUBLE_EQ(s.rms, c.rms);
        ASSERT_EQ(s.snr.has_value(), c.snr.has_value());
        if (c.snr) {
            EXPECT_DOUBLE_EQ(*s.snr, *c.snr);
        }
        // The S/N is a median of I/σ only when σ is given; otherwise it is the mean over the rms.
        EXPECT_EQ(s.snrFromSigma, !c.sigma.empty());
    }
}

TEST(RegionStatistics, RefusesARegionItCannotSumUp)
{
    const std::vector<double> x{1, 2, 3};
    struct Case {
        const char* name;
        std::vector<double> y;
        std::vector<double> sigma;
        double x1;
        double x2;
        const char* message;
    };
    const Case cases[] = {
        {"no point", {1, 2, 3}, {}, 1.2, 1.8, "no point of the spectrum between X=1.2 and X=1.8"},
        {"value not finite", {1, NaN, 3}, {}, 1, 3, "not a finite number at X=2"},
        {"sigma 0", {1, 2, 3}, {1, 0, 1}, 1, 3, "sigma at X=2 is not a positive number"},
    };
    for (const Case& c : cases) {
        // Each case must throw MeasureRefusal. Returning normally is recorded as a failure, and
        // any other exception escapes and fails the test.
        try {
            regionStatistics(x, c.y, c.x1, c.x2, c.sigma);
            ADD_FAILURE() << c.name << ": no refusal";
        } catch (const MeasureRefusal& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

} // namespace
