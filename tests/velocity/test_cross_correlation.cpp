/*
 * Tests crossCorrelate, which finds a spectrum's velocity relative to a template, and the helpers
 * that choose which points count. correlationSampleOf reads XcorrSample text into regions, and
 * correlationWeights turns regions and σ into one weight per point. The pure functions get
 * synthetic line patterns from lines(). The command tests load a real spectrum and its shifted
 * copy into the app state, run CrossCorrelate1Click and UseAsRedshift1Click, and read the reports,
 * the CorrelationSession part and the controls. Every refusal is a VelocityRefusal whose text is
 * the message. At the command level a refusal keeps no z, hides Correlation1 and leaves Edit10
 * alone.
 */
#include "velocity/correlation_sample.h"
#include "velocity/cross_correlation.h"
#include "velocity/cross_correlation_command.h"

#include "continuum/continuum_room.h"
#include "lines/lines_controls.h"
#include "lines/lines_room.h"
#include "spectrum/spectrum_model.h"
#include "support/test_app.h"
#include "velocity/shifted_pair_fixture.h"
#include "velocity/velocity_controls.h"
#include "velocity/velocity_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// c in km/s, the unit of every velocity in this file.
constexpr double C = 299792.458;

struct Spectrum {
    std::vector<double> x, y;
};

/** Absorption lines about 0 on a log-even grid, the whole pattern seen at `velocity` km/s. */
Spectrum lines(double velocity, double from = 5000, double to = 5600, int points = 3000)
{
    // Nine centres across 5000-5600 Angstrom; each gives a Gaussian dip of depth 0.5 and width 1.2
    // Angstrom.
    const double centres[] = {5050, 5120, 5168, 5230, 5270, 5330, 5405, 5460, 5528};
    Spectrum s;
    // Every centre scales by 1 + v/c: at 37.5 km/s, 5050 moves by about 0.63 Angstrom.
    const double factor = 1 + velocity / C;
    for (int i = 0; i < points; ++i) {
        // Equal steps in log λ. With 3000 points from 5000 to 5600, each step is about 3.78e-5 in
        // ln λ, about 11.33 km/s, which is the grid step named in the tiny-window refusal.
        const double x = from * std::pow(to / from, i / (points - 1.0));
        double y = 0;
        for (const double centre : centres) {
            // The continuum is zero and each line subtracts, so y is 0 away from the lines.
            const double d = (x - centre * factor) / 1.2;
            y -= 0.5 * std::exp(-0.5 * d * d);
        }
        s.x.push_back(x);
        s.y.push_back(y);
    }
    return s;
}

TEST(CrossCorrelation, FindsTheVelocityOfAShiftedPattern)
{
    const struct {
        double velocity;
        double templateVelocity;
    } cases[] = {{0, 0}, {37.5, 0}, {-250, 0}, {1200, 0}, {37.5, 1000}};
    for (const auto& c : cases) {
        const Spectrum object = lines(c.velocity);
        const Spectrum templ = lines(0);
        CorrelationSettings settings;
        settings.templateVelocity = c.templateVelocity;
        const CorrelationResult r = crossCorrelate(object.x, object.y, templ.x, templ.y, settings);
        // vrel is measured against the template, so it stays the object's own shift even when the
        // template carries 1000 km/s.
        EXPECT_NEAR(r.vrel, c.velocity, 0.5) << c.velocity;
        // Velocities compose relativistically: 1 + z = (1 + vrel/c)(1 + vtemplate/c).
        EXPECT_NEAR(r.z, (1 + r.vrel / C) * (1 + c.templateVelocity / C) - 1, 1e-15) << c.velocity;
        EXPECT_DOUBLE_EQ(r.vobs, C * r.z) << c.velocity;
        EXPECT_GT(r.height, 0.9) << c.velocity;
        EXPECT_GT(r.r, 10) << c.velocity;
        // The error is 3 · FWHM / (8 (1 + r)), using the peak width and r from the same result.
        EXPECT_NEAR(r.verr, 3 * r.fwhm / (8 * (1 + r.r)), 1e-12) << c.velocity;
    }
}

TEST(CrossCorrelation, RefusesWhatCannotBeRead)
{
    const Spectrum templ = lines(0);
    // The same pattern at 7000-7600 Angstrom, sharing no wavelength with the template.
    const Spectrum far = lines(0, 7000, 7600);
    // A constant spectrum has nothing left once its continuum is removed.
    const Spectrum flat{templ.x, std::vector<double>(templ.x.size(), 0.25)};
    // 600 km/s lies outside the ±500 km/s window of narrow, so the highest correlation sits at its
    // edge.
    const Spectrum tooFast = lines(600);
    Spectrum unordered = templ;
    // Swapping two neighbours breaks the increasing order the wavelengths must keep.
    std::swap(unordered.x[10], unordered.x[11]);
    const Spectrum few{{5000, 5001, 5002}, {0, 1, 0}};
    CorrelationSettings narrow;
    narrow.maxVelocity = 500;
    CorrelationSettings tiny;
    tiny.maxVelocity = 20; // two steps of the grid
    // 3500 points from 4900 to 5600. Points below 4950 lie outside the template, which starts at
    // 5000, so weighting only them leaves nothing in the overlap.
    const Spectrum wider = lines(0, 4900, 5600, 3500);
    std::vector<double> onlyBelow4950;
    for (const double x : wider.x)
        onlyBelow4950.push_back(x < 4950 ? 1 : 0);
    const struct {
        const char* why;
        const Spectrum& object;
        CorrelationSettings settings;
        const char* message;
        // Defaulted, so only the last case passes weights.
        std::vector<double> weight = {};
    } cases[] = {
        {"no overlap",
         far,
         {},
         "No correlation: the spectrum and the template hardly overlap in wavelength."},
        {"flat",
         flat,
         {},
         "No correlation: the spectrum or the template is flat after its continuum is removed."},
        {"edge", tooFast, narrow,
         "No correlation: the highest peak is at the edge of the lag window (±500 km/s); widen "
         "XcorrMaxVelocity."},
        {"window under 3 steps", templ, tiny,
         "No correlation: the lag window spans fewer than 3 steps of the grid (11.33 km/s each); widen "
         "XcorrMaxVelocity."},
        {"order", unordered, {}, "No correlation: the wavelengths of the spectrum do not increase."},
        {"few", few, {}, "No correlation: the spectrum has fewer than 8 points."},
        {"sample outside the overlap",
         wider,
         {},
         "No correlation: the XcorrSample regions hold no point where the spectrum and the template overlap.",
         onlyBelow4950},
    };
    // A call that returns instead of throwing is a failure; the message is matched in full.
    for (const auto& c : cases) {
        try {
            crossCorrelate(c.object.x, c.object.y, templ.x, templ.y, c.settings, c.weight);
            ADD_FAILURE() << c.why << ": no refusal";
        } catch (const VelocityRefusal& refusal) {
            EXPECT_EQ(std::string(refusal.what()), c.message) << c.why;
        }
    }
}

// The template's nine lines at rest; the object's first five at +400 km/s, and at 5300 A and beyond four
// deeper lines at rest that do not belong to it (a contaminating spectrum, sky or interstellar lines).
TEST(CrossCorrelation, WeightsDecideWhichPointsCount)
{
    const Spectrum templ = lines(0);
    const Spectrum star = lines(400);
    // From 5300 up, the object is replaced by twice the template at rest, so the deepest dips
    // there pull the peak towards 0.
    Spectrum object = star;
    for (std::size_t i = 0; i < object.x.size(); ++i)
        if (object.x[i] >= 5300)
            object.y[i] = 2 * templ.y[i];
    // One weight per object point: blue below 5300 and red from it on.
    const auto weights = [&](double blue, double red) {
        std::vector<double> w;
        for (const double x : object.x)
            w.push_back(x < 5300 ? blue : red);
        return w;
    };
    const CorrelationResult unweighted = crossCorrelate(object.x, object.y, templ.x, templ.y, {});
    // Within 30 km/s of 0 while the star is at 400: without weights the deeper rest lines win.
    EXPECT_NEAR(unweighted.vrel, 0, 30) << "the contamination wins without weights";
    const struct {
        const char* why;
        std::vector<double> weight;
        double vrel;
    } cases[] = {
        {"the same weight everywhere is no weight", weights(4, 4), unweighted.vrel},
        {"a sample region without the contamination", weights(1, 0), 400},
        {"1/sigma^2 with sigma ten times larger where the contamination is", weights(1, 0.01), 400},
    };
    // A constant 4 scales both sides alike, so vrel matches the unweighted run. 1 and 0 cut the
    // contamination out, and 1 and 0.01 keep it at a hundredth.
    for (const auto& c : cases) {
        const CorrelationResult r = crossCorrelate(object.x, object.y, templ.x, templ.y, {}, c.weight);
        EXPECT_NEAR(r.vrel, c.vrel, 2) << c.why;
        EXPECT_GT(r.r, 3) << c.why;
    }
    const CorrelationResult same = crossCorrelate(object.x, object.y, templ.x, templ.y, {}, weights(4, 4));
    // Tight bounds show that a uniform weight changes neither the velocity nor the peak height.
    EXPECT_NEAR(same.vrel, unweighted.vrel, 1e-9);
    EXPECT_NEAR(same.height, unweighted.height, 1e-12);
}

TEST(CrossCorrelation, SampleRegionsFromTheirText)
{
    // "*" and blank text mean no regions, that is, the whole spectrum. Ranges are split by blanks,
    // tabs or commas. A dash, "*" mixed with ranges, an open range and a reversed range are
    // refused.
    const struct {
        const char* text;
        std::vector<std::pair<double, double>> regions;
        const char* refusal; // nullptr: read
    } cases[] = {
        {"*", {}, nullptr},
        {"  ", {}, nullptr},
        {" 6000:6500, 7000.5:7100 ", {{6000, 6500}, {7000.5, 7100}}, nullptr},
        {"6000:6500\t7000:7100", {{6000, 6500}, {7000, 7100}}, nullptr},
        {"6000-6500",
         {},
         "No correlation: XcorrSample holds \"6000-6500\"; give * or ranges x1:x2 apart by blanks or "
         "commas."},
        {"* 6000:6500",
         {},
         "No correlation: XcorrSample holds \"* 6000:6500\"; give * or ranges x1:x2 apart by blanks or "
         "commas."},
        {"6000:",
         {},
         "No correlation: XcorrSample holds \"6000:\"; give * or ranges x1:x2 apart by blanks or commas."},
        {"6500:6000", {}, "No correlation: the XcorrSample range 6500:6000 does not end above its start."},
    };
    for (const auto& c : cases) {
        try {
            const std::vector<SampleRegion> regions = correlationSampleOf(c.text);
            EXPECT_FALSE(c.refusal) << c.text;
            ASSERT_EQ(regions.size(), c.regions.size()) << c.text;
            for (std::size_t i = 0; i < regions.size(); ++i) {
                EXPECT_EQ(regions[i].from, c.regions[i].first) << c.text;
                EXPECT_EQ(regions[i].to, c.regions[i].second) << c.text;
            }
        } catch (const VelocityRefusal& refusal) {
            // A case expected to read that throws anyway is compared with "read", which no
            // refusal's text matches, so it fails.
            EXPECT_EQ(std::string(refusal.what()), c.refusal ? c.refusal : "read") << c.text;
        }
    }
}

TEST(CrossCorrelation, WeightsOfThePoints)
{
    // Four points one Angstrom apart; the region 6000.5:6002 keeps the middle two, 6002 included.
    const std::vector<Extended> x{6000, 6001, 6002, 6003};
    const std::vector<SampleRegion> regions{{6000.5L, 6002}};
    EXPECT_EQ(correlationWeights(x, {}, {}), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(correlationWeights(x, regions, {}), (std::vector<double>{0, 1, 1, 0}));
    // A σ gives weight 1/σ²: 2 gives 0.25 and 0.5 gives 4. The 0 and -1 lie outside the region, so
    // they yield 0 without a refusal.
    EXPECT_EQ(correlationWeights(x, regions, std::vector<double>{0, 2, 0.5, -1}),
              (std::vector<double>{0, 0.25, 4, 0}))
        << "a σ outside the regions is never read";
    const struct {
        const char* why;
        std::vector<SampleRegion> regions;
        std::vector<double> sigma;
        const char* message;
    } refusals[] = {
        {"outside",
         {{7000, 7100}},
         {},
         "No correlation: the XcorrSample regions hold no point of the spectrum."},
        {"zero sigma",
         {},
         {1, 0, 1, 1},
         "No correlation: the sigma of point 2 is not a positive number, so it cannot weight the "
         "correlation."},
    };
    // With no regions every σ is read, and the σ of 0 at index 1 is reported as point 2.
    for (const auto& c : refusals) {
        try {
            correlationWeights(x, c.regions, c.sigma);
            ADD_FAILURE() << c.why << ": no refusal";
        } catch (const VelocityRefusal& refusal) {
            EXPECT_EQ(std::string(refusal.what()), c.message) << c.why;
        }
    }
}

using CorrelationApp = FurnishedTestApp<RecordingUi, continuumRoom, velocityRoom, linesRoom>;

// A real spectrum (L5g_0355+11_Cruz09, 1200 pixels) and itself seen at +37.5 km/s with noise at S/N 50, made
// with numpy (make_shifted_pair.py). IRAF fxcor gives 33.86 ± 13.59 km/s on the pair (fxcor_l5g.cl), rvsao
// xcsao 36.581 ± 1.257 (xcsao_l5g.cl, its own bell).
TEST(CrossCorrelate, RecoversAKnownShiftOfARealSpectrum)
{
    CorrelationApp t;
    // The shifted copy is the displayed spectrum and the unshifted one the stored second spectrum,
    // which serves as the template.
    t.state.PointCount = loadShiftedPairFile("l5g_shifted_37_5.txt", t.state.SpectrumX, t.state.SpectrumY);
    t.state.SecondCount = loadShiftedPairFile("l5g_template.txt", t.state.SecondX, t.state.SecondY);
    ASSERT_EQ(t.state.PointCount, 1200);
    t.run(CrossCorrelate1Click);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2U);
    ASSERT_EQ(seen[0].rfind("xcorr: vrel=", 0), 0U) << seen[0];
    // The number right after "xcorr: vrel=", which is 12 characters; verr and r are found by their
    // labels.
    const double vrel = std::stod(seen[0].substr(12));
    const double verr = std::stod(seen[0].substr(seen[0].find(" verr=") + 6));
    const double r = std::stod(seen[0].substr(seen[0].find(" r=") + 3));
    // Within three errors or 5 km/s, whichever is larger.
    EXPECT_NEAR(vrel, 37.5, std::max(3 * verr, 5.0)) << seen[0];
    EXPECT_NEAR(vrel, 36.581, verr + 1.257) << "xcsao, within the two errors: " << seen[0];
    EXPECT_GT(r, 5) << seen[0];
    EXPECT_NE(seen[0].find(" unit=km/s error=rvsao"), std::string::npos) << seen[0];
    EXPECT_EQ(seen[1].rfind("message: Cross-correlation: VREL ", 0), 0U) << seen[1];
    // The panel shows the correlation over the window and the fitted peak, highest at VREL.
    EXPECT_TRUE(t.controls[Correlation1].visible);
    const CorrelationSession& session = t.app->part<CorrelationSession>();
    ASSERT_EQ(session.correlation.size(), session.velocities.size());
    ASSERT_EQ(session.fit.size(), session.velocities.size());
    // The window reaches XcorrMaxVelocity on both sides, to the next grid step.
    EXPECT_LT(session.velocities.front(), -2000);
    EXPECT_GT(session.velocities.back(), 2000);
    // Index of the fitted curve's maximum, mapped to its velocity on the same grid.
    const auto top = std::max_element(session.fit.begin(), session.fit.end()) - session.fit.begin();
    EXPECT_NEAR(session.velocities[static_cast<std::size_t>(top)], vrel, 60) << "within a grid step";

    // The template's own velocity adds to the observed one.
    t.controls[TemplateVelocity].text = "100";
    t.run(CrossCorrelate1Click);
    const std::string line = t.takeSeen()[0];
    const double z = std::stod(line.substr(line.find(" z=") + 3));
    EXPECT_NEAR(z, (1 + vrel / C) * (1 + 100 / C) - 1, 1e-9) << line;

    // The z goes to "Red shift" with the program's separator and to the line list with '.'; the line gives
    // every digit with '.'.
    t.app->DecimalSeparator = ',';
    t.run(UseAsRedshift1Click);
    // The z text exactly as printed, between " z=" and " height=", so the digits compared are
    // those reported.
    const std::string zText = line.substr(line.find(" z=") + 3, line.find(" height=") - line.find(" z=") - 3);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"redshift: z=" + zText + " from=xcorr"});
    std::string withComma = zText;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    EXPECT_EQ(t.controls.Edit10.text, withComma);
    EXPECT_EQ(t.controls[Redshift1].text, zText);
}

TEST(CrossCorrelate, UseAsRedshiftNeedsACorrelationFirst)
{
    CorrelationApp t;
    const std::string before = t.controls.Edit10.text;
    // No correlation has run, so there is no z; Edit10 keeps its text and Redshift1 stays "0".
    t.run(UseAsRedshift1Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{
                                "message: No correlation yet: \"Cross-correlate with stored\" first."});
    EXPECT_EQ(t.controls.Edit10.text, before);
    EXPECT_EQ(t.controls[Redshift1].text, "0");
}

TEST(CrossCorrelate, RefusesWithAMessageAndKeepsNothing)
{
    using Prepare = void (*)(CorrelationApp&);
    const struct {
        const char* why;
        Prepare prepare;
        const char* message;
    } cases[] = {
        {"no template", [](CorrelationApp& t) { t.state.SecondCount = 0; },
         "message: No correlation: there is no stored spectrum to serve as the template (STORE one first)."},
        {"bad window", [](CorrelationApp& t) { t.controls[XcorrMaxVelocity].text = "fast"; },
         "message: No correlation: XcorrMaxVelocity holds \"fast\", not a number."},
        {"bad apodize", [](CorrelationApp& t) { t.controls[XcorrApodize].text = "0.7"; },
         "message: No correlation: XcorrApodize must be between 0 and 0.5."},
        {"no overlap in log lambda",
         [](CorrelationApp& t) {
             // Doubling every template wavelength leaves no useful overlap with the spectrum.
             for (int i = 0; i < t.state.SecondCount; ++i)
                 t.state.SecondX[i] *= 2;
         },
         "message: No correlation: the spectrum and the template hardly overlap in wavelength."},
        {"flat spectrum",
         [](CorrelationApp& t) { std::fill_n(t.state.SpectrumY.begin(), t.state.PointCount, 3.5L); },
         "message: No correlation: the spectrum or the template is flat after its continuum is removed."},
        {"peak at the window's edge",
         [](CorrelationApp& t) {
             // The object now lies 700 km/s blue of the template; the window reaches 500.
             for (int i = 0; i < t.state.SecondCount; ++i)
                 t.state.SecondX[i] *= 1 + 700 / C;
             t.controls[XcorrMaxVelocity].text = "500";
         },
         "message: No correlation: the highest peak is at the edge of the lag window (\u00b1500 km/s); widen "
         "XcorrMaxVelocity."},
        {"sample not ranges", [](CorrelationApp& t) { t.controls[XcorrSample].text = "6200-7000"; },
         "message: No correlation: XcorrSample holds \"6200-7000\"; give * or ranges x1:x2 apart by blanks "
         "or "
         "commas."},
        {"sample beyond the spectrum", [](CorrelationApp& t) { t.controls[XcorrSample].text = "3000:4000"; },
         "message: No correlation: the XcorrSample regions hold no point of the spectrum."},
        {"weights without sigma", [](CorrelationApp& t) { t.controls[XcorrWeighted].checked = true; },
         "message: No correlation: XcorrWeighted is ticked, but the spectrum on display carries no sigma."},
        {"a sigma of zero",
         [](CorrelationApp& t) {
             t.controls[XcorrWeighted].checked = true;
             // Every σ is positive except index 5, which the message numbers as point 6.
             t.app->part<SpectrumSigma>().sigma.assign(static_cast<std::size_t>(t.state.PointCount), 0.01L);
             t.app->part<SpectrumSigma>().sigma[5] = 0;
         },
         "message: No correlation: the sigma of point 6 is not a positive number, so it cannot weight the "
         "correlation."},
    };
    // Each case reloads the pair into a fresh app before prepare changes one thing, so each
    // message has a single cause.
    for (const auto& c : cases) {
        CorrelationApp t;
        t.state.PointCount =
            loadShiftedPairFile("l5g_shifted_37_5.txt", t.state.SpectrumX, t.state.SpectrumY);
        t.state.SecondCount = loadShiftedPairFile("l5g_template.txt", t.state.SecondX, t.state.SecondY);
        c.prepare(t);
        const std::string redshift = t.controls.Edit10.text;
        t.run(CrossCorrelate1Click);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{c.message}) << c.why;
        // A refusal keeps no z, so UseAsRedshift1 would still find nothing to use.
        EXPECT_FALSE(t.app->part<CorrelationSession>().z) << c.why;
        EXPECT_FALSE(t.controls[Correlation1].visible) << c.why;
        EXPECT_EQ(t.controls.Edit10.text, redshift) << c.why;
    }
}

// The sample and the weights on the real pair: the part of the spectrum from 6200 to 7200 A alone, and
// every point weighted by the noise the pair was made with (S/N 50 on the median), still find +37.5 km/s.
TEST(CrossCorrelate, SampleAndWeightsOnARealSpectrum)
{
    const struct {
        const char* why;
        const char* sample;
        bool weighted;
    } cases[] = {
        {"sample", "6200:7200", false}, {"weights", "*", true}, {"both", "6200:6700,6800:7200", true}};
    for (const auto& c : cases) {
        CorrelationApp t;
        t.state.PointCount =
            loadShiftedPairFile("l5g_shifted_37_5.txt", t.state.SpectrumX, t.state.SpectrumY);
        t.state.SecondCount = loadShiftedPairFile("l5g_template.txt", t.state.SecondX, t.state.SecondY);
        // The median intensity, found with nth_element on a copy. σ is |median| / 50 at every
        // point, matching the S/N 50 the pair was made with.
        std::vector<Extended> y(t.state.SpectrumY.begin(), t.state.SpectrumY.begin() + t.state.PointCount);
        std::nth_element(y.begin(), y.begin() + y.size() / 2, y.end());
        t.app->part<SpectrumSigma>().sigma.assign(y.size(), std::abs(y[y.size() / 2]) / 50);
        // "*" uses the whole spectrum; the both case leaves 6700-6800 out of its sample.
        t.controls[XcorrSample].text = c.sample;
        t.controls[XcorrWeighted].checked = c.weighted;
        t.run(CrossCorrelate1Click);
        const std::vector<std::string> seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 2U) << c.why;
        ASSERT_EQ(seen[0].rfind("xcorr: vrel=", 0), 0U) << seen[0];
        const double vrel = std::stod(seen[0].substr(12));
        const double verr = std::stod(seen[0].substr(seen[0].find(" verr=") + 6));
        EXPECT_NEAR(vrel, 37.5, std::max(3 * verr, 5.0)) << c.why << ": " << seen[0];
    }
}

} // namespace
