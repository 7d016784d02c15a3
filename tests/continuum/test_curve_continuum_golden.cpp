// The continuum curves against IRAF's onedspec.continuum: data/cases.tsv lists fixture, settings and
// tolerance, data/golden/CASE.txt holds the continuum IRAF fitted and CASE.rejected the X of the points
// its last iteration rejected (data/make_continuum_golden.py made them once, with IRAF and astropy).
// IRAF fits in single precision through the normal equations: its curves carry errors of up to about
// 1e-5 of their size (1e-4 for a sixth-order polynomial on 644 points spread over 4000 A), while which
// points it rejects is the same.
#include "continuum/curve_continuum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GoldenCase {
    std::string name;
    std::string fixture;
    ContinuumSettings settings;
    std::vector<SampleRegion> regions;
    Extended tolerance;
};

CurveFunction functionNamed(const std::string& name)
{
    for (const CurveFunction f :
         {CurveFunction::Legendre, CurveFunction::Chebyshev, CurveFunction::Spline3, CurveFunction::Spline1})
        if (curveFunctionName(f) == name)
            return f;
    ADD_FAILURE() << "unknown function " << name;
    return CurveFunction::Legendre;
}

// "a:b,c:d" or "*".
std::vector<SampleRegion> regionsOf(const std::string& sample)
{
    std::vector<SampleRegion> regions;
    if (sample == "*")
        return regions;
    std::istringstream in(sample);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto colon = part.find(':');
        regions.push_back({std::stold(part.substr(0, colon)), std::stold(part.substr(colon + 1))});
    }
    return regions;
}

std::vector<GoldenCase> goldenCases()
{
    std::ifstream in(std::string(SPECDESK_TEST_DATA) + "/cases.tsv");
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        GoldenCase c;
        std::string function, sample;
        fields >> c.name >> c.fixture >> function >> c.settings.order >> c.settings.clipping.lowReject >>
            c.settings.clipping.highReject >> c.settings.clipping.iterations >> c.settings.clipping.grow >>
            c.settings.average >> sample >> c.tolerance;
        c.settings.function = functionNamed(function);
        c.regions = regionsOf(sample);
        cases.push_back(c);
    }
    return cases;
}

std::vector<std::vector<Extended>> columns(const std::string& path, int count)
{
    std::ifstream in(path);
    std::vector<std::vector<Extended>> result(static_cast<std::size_t>(count));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<Extended> values;
        std::string field;
        while (fields >> field)
            values.push_back(std::stold(field));
        if (static_cast<int>(values.size()) < count)
            continue; // a count line
        for (int i = 0; i < count; ++i)
            result[i].push_back(values[i]);
    }
    return result;
}

std::vector<Extended> rejectedX(const ContinuumCurve& curve)
{
    std::vector<Extended> xs;
    for (std::size_t i = 0; i < curve.fit.rejected.size(); ++i)
        if (curve.fit.rejected[i])
            xs.push_back(curve.points.x[i]);
    return xs;
}

TEST(CurveContinuumGolden, AgreesWithIraf)
{
    const std::vector<GoldenCase> cases = goldenCases();
    ASSERT_FALSE(cases.empty());
    for (const GoldenCase& c : cases) {
        const auto data = columns(std::string(SPECDESK_TEST_DATA) + "/" + c.fixture, 2);
        const auto golden = columns(std::string(SPECDESK_TEST_DATA) + "/golden/" + c.name + ".txt", 1)[0];
        ASSERT_EQ(golden.size(), data[0].size()) << c.name;
        const ContinuumCurve curve = fitContinuum(data[0], data[1], c.regions, c.settings);
        // Relative to the size of the curve: a continuum may pass near 0.
        Extended scale = 0;
        for (const Extended g : golden)
            scale = std::max(scale, std::fabs(g));
        Extended worst = 0;
        std::size_t worstAt = 0;
        for (std::size_t i = 0; i < golden.size(); ++i) {
            const Extended deviation = std::fabs(curve.fit.curve.valueAt(data[0][i]) - golden[i]) / scale;
            if (deviation > worst) {
                worst = deviation;
                worstAt = i;
            }
        }
        EXPECT_LE(worst, c.tolerance)
            << c.name << ": worst at point " << worstAt << " (X " << double(data[0][worstAt])
            << "), rejected " << curve.fit.rejectedCount;

        const std::string rejectedFile = std::string(SPECDESK_TEST_DATA) + "/golden/" + c.name + ".rejected";
        if (std::ifstream(rejectedFile).good()) {
            const auto irafRejected = columns(rejectedFile, 1)[0];
            EXPECT_EQ(rejectedX(curve), irafRejected) << c.name << ": the points rejected differ from IRAF's";
        }
    }
}

} // namespace
