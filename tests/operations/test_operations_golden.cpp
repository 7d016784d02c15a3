#include "operations/rebinning.h"
#include "operations/smoothing.h"
#include "read_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Values of numpy and scipy made by data/make_golden.py: a 60-point spectrum on an uneven grid with σ,
// and 300 pixels of a real spectrum with its own σ (NGC 4151, linetools' test file).

namespace {

void expectRelative(const Values& got, const Values& expected, const std::string& what,
                    double tolerance = 1e-12)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(static_cast<double>(got[i] / expected[i]), 1.0, tolerance)
            << what << " [" << i << "]: " << static_cast<double>(got[i]) << " against "
            << static_cast<double>(expected[i]);
}

TEST(OperationsGolden, SmoothingAgreesWithScipy)
{
    const Columns synthetic = readColumns("input.txt");
    const Columns real = readColumns("ngc4151_input.txt");
    struct Case {
        const char* file;
        OperationResult smoothed;
    };
    const Case cases[] = {
        {"boxcar5.txt", boxcarSmooth(synthetic[1], synthetic[2], 5)},
        {"gaussian1.7.txt", gaussianSmooth({}, synthetic[1], synthetic[2], {1.7L, 0})},
        {"median5.txt", medianSmooth(synthetic[1], synthetic[2], 5)},
        {"ngc4151_boxcar7.txt", boxcarSmooth(real[1], real[2], 7)},
        {"ngc4151_gaussian2.5.txt", gaussianSmooth({}, real[1], real[2], {2.5L, 0})},
    };
    for (const Case& c : cases) {
        const Columns expected = readColumns(c.file);
        expectRelative(c.smoothed.y, expected[0], std::string(c.file) + " y");
        expectRelative(c.smoothed.sigma, expected[1], std::string(c.file) + " sigma");
    }
}

// The transcription of SpectRes marks the pixels it cannot fill with NaN; ours leaves them out.
TEST(OperationsGolden, FluxConservingRebinAgreesWithSpectRes)
{
    // numpy's overlaps are differences of edges in double: near 956 Å with pixels of 0.013 Å they lose
    // about 956 / 0.013 × 1e-16 ≈ 1e-11 relative, which the extended sums do not.
    struct Case {
        const char* input;
        const char* name;
        double tolerance;
    };
    for (const Case c :
         {Case{"input.txt", "rebin_linear.txt", 1e-12}, Case{"input.txt", "rebin_log.txt", 1e-12},
          Case{"ngc4151_input.txt", "ngc4151_rebin.txt", 1e-11}}) {
        const char* name = c.name;
        const Columns in = readColumns(c.input);
        const Columns expected = readColumns(name);
        const Rebinned r = rebinFluxConserving(in[0], in[1], in[2], expected[0]);
        Values keptY;
        Values keptSigma;
        std::size_t first = expected[0].size();
        for (std::size_t j = 0; j < expected[0].size(); ++j)
            if (!std::isnan(expected[1][j])) {
                first = std::min(first, j);
                keptY.push_back(expected[1][j]);
                keptSigma.push_back(expected[2][j]);
            }
        EXPECT_EQ(r.first, first) << name;
        EXPECT_EQ(r.dropped, expected[0].size() - keptY.size()) << name;
        expectRelative(r.y, keptY, std::string(name) + " y", c.tolerance);
        expectRelative(r.sigma, keptSigma, std::string(name) + " sigma", c.tolerance);
    }
}

} // namespace
