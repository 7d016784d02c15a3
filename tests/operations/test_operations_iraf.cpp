#include "operations/rebinning.h"
#include "operations/spectrum_arithmetic.h"
#include "read_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// IRAF's sarith and dispcor on 300 pixels of NGC 4151 (data/iraf, made by sarith_dispcor.cl), read as
// single-precision values on the linear grid 956.186 + 0.013 i that rspectext gave IRAF.

namespace {

constexpr Extended inputStep = 0.013L;

Values inputGrid()
{
    return linearGrid(956.186L, inputStep, 300);
}

// IRAF prints seven significant digits (up to 5e-7 relative) and reads the single-precision inputs to within
// about a unit in the last place (1.2e-7 each): 1e-6 of the scale covers both. Measured: 5.7e-7 for ×, 8.1e-7
// for ÷, 6.8e-7 for − (of the operands: a difference of two close values keeps their error, not its own).
TEST(OperationsIraf, ArithmeticAgreesWithSarith)
{
    const Values a = readColumns("iraf/ngc4151.txt")[1];
    const Values stored = readColumns("iraf/ngc4151_smooth.txt")[1];
    struct Case {
        const char* file;
        OperationResult result;
        bool scaleByOperands;
    };
    const Case cases[] = {
        {"iraf/sarith_diff.txt", combineSpectra(a, {}, stored, ArithmeticOp::Subtract), true},
        {"iraf/sarith_ratio.txt", combineSpectra(a, {}, stored, ArithmeticOp::Divide), false},
        {"iraf/sarith_times2.5.txt", combineWithConstant(a, {}, 2.5L, ArithmeticOp::Multiply), false},
    };
    for (const Case& c : cases) {
        const Values iraf = readColumns(c.file)[1];
        ASSERT_EQ(c.result.y.size(), iraf.size()) << c.file;
        for (std::size_t i = 0; i < iraf.size(); ++i) {
            const Extended scale =
                c.scaleByOperands ? std::max(std::fabs(a[i]), std::fabs(stored[i])) : std::fabs(iraf[i]);
            EXPECT_LE(static_cast<double>(std::fabs(c.result.y[i] - iraf[i])),
                      1e-6 * static_cast<double>(scale))
                << c.file << " [" << i << "]: " << static_cast<double>(c.result.y[i]) << " against "
                << static_cast<double>(iraf[i]);
        }
    }
}

// dispcor with flux=yes integrates its interpolant (a fifth-order polynomial through the input pixels) across
// each output pixel, in units of input pixels: its value is our mean times the output pixel's width in input
// pixels. SpectRes instead weights each input pixel by the length it shares, so on this noisy spectrum the
// two differ by about half a percent (measured: max 2.01e-2, rms 6.4e-3 on the linear grid; max 2.42e-2,
// rms 5.5e-3 on the log grid; the end pixels no worse than the rest), while Σ f Δλ over the pixels agrees
// to 1.8e-5 and 6.7e-5.
TEST(OperationsIraf, FluxConservingRebinAgreesWithDispcor)
{
    const Columns input = readColumns("iraf/ngc4151.txt");
    struct Case {
        const char* file;
        bool logGrid;
        double maxTolerance;
        double rmsTolerance;
        double sumTolerance;
    };
    for (const Case c : {Case{"iraf/dispcor_linear.txt", false, 0.025, 0.008, 1e-4},
                         Case{"iraf/dispcor_log.txt", true, 0.03, 0.007, 1e-4}}) {
        const Columns iraf = readColumns(c.file);
        Values outX = iraf[0];
        if (c.logGrid)
            for (Extended& x : outX)
                x = std::pow(Extended(10), x);
        const Rebinned ours = rebinFluxConserving(inputGrid(), input[1], {}, outX);
        ASSERT_EQ(ours.dropped, 0u) << c.file;
        const Values ourEdges = pixelEdges(outX);
        // IRAF's log pixels end halfway between centres in log λ.
        const Extended halfLogStep = c.logGrid ? (iraf[0][1] - iraf[0][0]) / 2 : 0;
        double worst = 0;
        double squares = 0;
        Extended ourFlux = 0;
        Extended irafFlux = 0;
        for (std::size_t j = 0; j < outX.size(); ++j) {
            const Extended width =
                c.logGrid
                    ? outX[j] * (std::pow(Extended(10), halfLogStep) - std::pow(Extended(10), -halfLogStep))
                    : ourEdges[j + 1] - ourEdges[j];
            const double difference = static_cast<double>(iraf[1][j] / (ours.y[j] * width / inputStep) - 1);
            worst = std::max(worst, std::fabs(difference));
            squares += difference * difference;
            ourFlux += ours.y[j] * (ourEdges[j + 1] - ourEdges[j]);
            irafFlux += iraf[1][j] * inputStep;
        }
        EXPECT_LE(worst, c.maxTolerance) << c.file;
        EXPECT_LE(std::sqrt(squares / static_cast<double>(outX.size())), c.rmsTolerance) << c.file;
        EXPECT_NEAR(static_cast<double>(irafFlux / ourFlux), 1.0, c.sumTolerance) << c.file;
    }
}

} // namespace
