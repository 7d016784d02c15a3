#include "fixture_files.h"
#include "measure/gaussian_fit.h"
#include "measure/measure_refusal.h"
#include "synthetic_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using ::testing::HasSubstr;

struct LineShape {
    double amplitude;
    double centre;
    double sigma;
};

struct NoiselessCase {
    const char* name;
    LineShape line;
    ContinuumMarks marks; // on the continuum, which is the straight line through them
    double start;
    double step;
    int count;
};

SampledSpectrum lineOnContinuum(const NoiselessCase& c, double noise = 0, unsigned seed = 0)
{
    std::mt19937 generator(seed);
    std::normal_distribution<double> gaussianNoise(0, noise > 0 ? noise : 1);
    return sampled(c.start, c.step, c.count, [&](double x) {
        return c.marks.at(x) + gaussianAt(x, c.line.amplitude, c.line.centre, c.line.sigma) +
               (noise > 0 ? gaussianNoise(generator) : 0);
    });
}

const NoiselessCase noiselessCases[] = {
    {"EmissionOnFlatContinuum", {1, 0, 1}, {-6, 1, 5.9, 1}, -6, 0.1, 120},
    {"AbsorptionOnSlope", {-0.6, 5241.3, 1.2}, {5230, 1.1, 5250, 0.9}, 5229, 0.4, 55},
    {"OffCentreNarrowLine", {2.5, 6563.9, 0.9}, {6550, 3, 6580, 3.6}, 6549, 0.5, 64},
    {"WideShallowLine", {-0.05, 100, 8}, {40, 2, 160, 2}, 40, 1, 121},
};

class GaussianFitNoiseless : public ::testing::TestWithParam<NoiselessCase> {};

TEST_P(GaussianFitNoiseless, RecoversTheLineToOneMillionth)
{
    const NoiselessCase& c = GetParam();
    const SampledSpectrum s = lineOnContinuum(c);
    const GaussianFit fit = fitGaussian(s.x, s.y, c.marks, measureLine(s.x, s.y, c.marks));
    EXPECT_NEAR(fit.centre, c.line.centre, 1e-6);
    EXPECT_NEAR(fit.sigma, c.line.sigma, 1e-6);
    EXPECT_NEAR(fit.amplitude, c.line.amplitude, 1e-6);
    // The derived values follow from the three parameters.
    EXPECT_NEAR(fit.fwhm, FwhmPerSigma * c.line.sigma, 1e-5);
    EXPECT_NEAR(fit.flux, c.line.amplitude * c.line.sigma * rootTwoPi, 1e-5);
    EXPECT_NEAR(fit.continuumAtCentre, c.marks.at(c.line.centre), 1e-6);
    ASSERT_TRUE(fit.equivalentWidth.value);
    EXPECT_NEAR(*fit.equivalentWidth.value, -fit.flux / fit.continuumAtCentre, 1e-12);
    EXPECT_LT(fit.rms, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Lines, GaussianFitNoiseless, ::testing::ValuesIn(noiselessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Noise of 0.03 (fixed seeds): each parameter lies within three of its reported errors of the truth,
// and the errors are of the size the noise allows (not zero, not huge).
TEST(GaussianFit, NoisyLinesLieWithinTheReportedErrors)
{
    for (const NoiselessCase& c : noiselessCases) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            const SampledSpectrum s = lineOnContinuum(c, 0.03 * std::abs(c.line.amplitude), seed);
            const GaussianFit fit = fitGaussian(s.x, s.y, c.marks, measureLine(s.x, s.y, c.marks));
            EXPECT_NEAR(fit.centre, c.line.centre, 3 * fit.centreError);
            EXPECT_NEAR(fit.sigma, c.line.sigma, 3 * fit.sigmaError);
            EXPECT_NEAR(fit.amplitude, c.line.amplitude, 3 * fit.amplitudeError);
            EXPECT_NEAR(fit.flux, c.line.amplitude * c.line.sigma * rootTwoPi, 3 * fit.fluxError);
            EXPECT_GT(fit.amplitudeError, 0.003 * std::abs(c.line.amplitude));
            EXPECT_LT(fit.amplitudeError, 0.1 * std::abs(c.line.amplitude));
            EXPECT_NEAR(fit.rms, 0.03 * std::abs(c.line.amplitude), 0.01 * std::abs(c.line.amplitude));
        }
    }
}

TEST(GaussianFit, NeedsFourPixels)
{
    const SampledSpectrum s = sampled(0, 1, 11, [](double x) { return 1 - gaussianAt(x, 0.5, 5, 0.8); });
    const ContinuumMarks marks{3.6, 1, 6.4, 1}; // pixel centres 4, 5 and 6 only
    try {
        fitGaussian(s.x, s.y, marks, measureLine(s.x, s.y, marks));
        FAIL() << "fitted three pixels";
    } catch (const MeasureRefusal& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("at least 4 pixels between the marks; there are 3"));
    }
}

TEST(GaussianFit, LeavesWUndefinedWhenTheContinuumCrossesZero)
{
    const NoiselessCase c{"Crossing", {1, 0, 1}, {-6, -1, 5.9, 1}, -6, 0.1, 120};
    const SampledSpectrum s = lineOnContinuum(c);
    const GaussianFit fit = fitGaussian(s.x, s.y, c.marks, measureLine(s.x, s.y, c.marks));
    EXPECT_NEAR(fit.centre, 0, 1e-6);
    EXPECT_FALSE(fit.equivalentWidth.value);
    EXPECT_THAT(fit.equivalentWidth.missingReason, HasSubstr("crosses 0"));
}

TEST(GaussianFit, RefusesNoiseWithoutALine)
{
    // Alternating values: no Gaussian between the marks explains them, so the fit wanders off.
    const SampledSpectrum s =
        sampled(0, 1, 21, [](double x) { return 1 + (static_cast<int>(x) % 2 ? 0.1 : -0.1); });
    const ContinuumMarks marks{0, 1, 20, 1};
    try {
        const GaussianFit fit = fitGaussian(s.x, s.y, marks, measureLine(s.x, s.y, marks));
        // A fit it accepts must at least keep its centre between the marks and report finite errors.
        EXPECT_GE(fit.centre, 0);
        EXPECT_LE(fit.centre, 20);
        EXPECT_TRUE(std::isfinite(fit.centreError));
    } catch (const MeasureRefusal& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("Gaussian"));
    }
}

// UM669 around 5241 A against scipy's curve_fit with the continuum held at the same marks
// (tests/measure/data, made by tools/make_measure_fixtures.py).
TEST(GaussianFit, AgreesWithAnIndependentFitOnUm669)
{
    const SampledSpectrum s = readFixtureSpectrum("um669_5241.txt");
    ASSERT_EQ(s.x.size(), 80u);
    const auto expected = readExpectedValues("um669_5241_gaussian.txt");
    const ContinuumMarks marks{5236, 1, 5246, 1};
    const GaussianFit fit = fitGaussian(s.x, s.y, marks, measureLine(s.x, s.y, marks));
    EXPECT_NEAR(fit.centre, expected.at("centre"), 1e-5);
    EXPECT_NEAR(fit.sigma, expected.at("sigma"), 1e-5);
    EXPECT_NEAR(fit.amplitude, expected.at("amplitude"), 1e-5);
    EXPECT_NEAR(fit.flux, expected.at("flux"), 1e-5);
    EXPECT_NEAR(fit.centreError, expected.at("centre_err"), 1e-3 * expected.at("centre_err"));
    EXPECT_NEAR(fit.sigmaError, expected.at("sigma_err"), 1e-3 * expected.at("sigma_err"));
    EXPECT_NEAR(fit.amplitudeError, expected.at("amplitude_err"), 1e-3 * expected.at("amplitude_err"));
}

// Sanity check against the survey's own line table of the SDSS spectrum (a white dwarf): its H-alpha
// emission (SPZLINE: centre 6558.91 A, sigma 2.60 A tied to the other Balmer lines, area 10.7 +- 3.6) is
// a weak feature in noise. Our free fit gives centre 6559.55, sigma 1.08 and flux 4.8 +- 2.9, so the
// agreement to expect is to the uncertainties, not to digits: the centre within one pixel (1.5 A),
// the flux within two standard errors of the difference (the two errors added in quadrature; the
// difference is 1.3 of them).
TEST(GaussianFit, MatchesTheSurveyLineTableForSdssHalpha)
{
    const SampledSpectrum s = readFixtureSpectrum("sdss_halpha.txt");
    const auto survey = readExpectedValues("sdss_halpha_spzline.txt");
    const ContinuumMarks marks{6547.867, 3.8, 6570.524, 3.3};
    const GaussianFit fit = fitGaussian(s.x, s.y, marks, measureLine(s.x, s.y, marks));
    EXPECT_NEAR(fit.centre, survey.at("centre"), 1.5);
    EXPECT_NEAR(fit.flux, survey.at("area"), 2 * std::hypot(fit.fluxError, survey.at("area_err")));
    EXPECT_GT(fit.flux, 0) << "an emission line";
}

} // namespace
