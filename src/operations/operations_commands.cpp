/*
 * Runs the Spectrum menu's smoothing, rebinning and arithmetic on the displayed spectrum. Each
 * command takes the shown X, Y and σ as spans, asks a form and returns quietly when it is
 * dismissed, then checks the answers and refuses with AppError. It computes the result into new
 * vectors and publishes it through publishResult to its own file. It reports a one-line summary
 * only when publishing succeeds. Rebinning and arithmetic can also read the stored second
 * spectrum's X and Y from app.state.
 */
#include "operations/operations_commands.h"

#include "continuum/result_table.h"
#include "operations/operation_files.h"
#include "operations/rebinning.h"
#include "operations/smoothing.h"
#include "operations/spectrum_arithmetic.h"
#include "platform/app_error.h"
#include "platform/form.h"
#include "platform/number_conversions.h"
#include "platform/write_failure.h"
#include "spectrum/physical_constants.h"
#include "spectrum/result_sigma.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

/** The spectrum on display and its σ (empty without). */
struct Shown {
    // x and y view app.state's spectrum arrays rather than copying them.
    std::span<const Extended> x;
    std::span<const Extended> y;
    std::span<const Extended> sigma;
};

// Refuses when fewer than `fewest` points are on display, and names the minimum only when it is
// above 1, e.g. "There is no spectrum on display to rebin (it needs at least 2 points)".
Shown shownSpectrum(const App& app, int fewest, const char* operation)
{
    const int count = app.state.PointCount;
    if (count < fewest)
        throw AppError(std::string("There is no spectrum on display to ") + operation +
                       (fewest > 1 ? " (it needs at least " + std::to_string(fewest) + " points)" : ""));
    const auto points = static_cast<std::size_t>(count);
    return {std::span(app.state.SpectrumX.data(), points), std::span(app.state.SpectrumY.data(), points),
            spectrumSigmaOf(app)};
}

/** A whole number of the form at least `least` and at most `most`; refused with `what` otherwise. */
int wholeNumber(double value, int least, int most, const std::string& what)
{
    // A NaN fails the first test, since it never equals its floor, and an infinity fails the range
    // test; e.g. 4.5 is refused and 5.0 becomes 5.
    if (value != std::floor(value) || value < least || value > most)
        throw AppError(what + " must be a whole number from " + std::to_string(least) + " to " +
                       std::to_string(most) + ", not " + FloatToStr(value, '.'));
    return static_cast<int>(value);
}

void requireIncreasing(std::span<const Extended> x, const char* whose)
{
    if (!strictlyIncreasing(x))
        throw AppError(std::string("The X of ") + whose + " must increase from point to point");
}

std::string sigmaWord(std::span<const Extended> sigma)
{
    return sigma.empty() ? "no" : "yes";
}

} // namespace

void Smooth1Click(App& app)
{
    const Shown shown = shownSpectrum(app, 1, "smooth");
    // The form's name starts the line that describes the question, so it differs from the result line's.
    Form form("smoothing", "Smooth the spectrum", "Smooth");
    form.addChoice("kernel", "Kernel", {"boxcar", "gaussian", "median"}, "boxcar")
        .addNumber("width", "Width in pixels (odd; boxcar, median)", 5)
        .addNumber("fwhm", "FWHM (Gaussian), or R with unit R", 3)
        .addChoice("unit", "FWHM in", {"pixels", "x", "R"}, "pixels");
    const std::optional<Form> answer = app.ui.ask(form);
    if (!answer)
        return;
    const std::string& kernel = answer->choice("kernel");
    OperationResult smoothed;
    std::string settings;
    if (kernel == "gaussian") {
        const double fwhm = answer->number("fwhm");
        const std::string& unit = answer->choice("unit");
        if (!(fwhm > 0))
            throw AppError("The FWHM (or R) must be greater than 0, not " + FloatToStr(fwhm, '.'));
        GaussianWidth width;
        if (unit == "R")
            width.perPosition = 1 / (fwhm * FwhmPerSigmaLong);
        else
            width.constant = fwhm / FwhmPerSigmaLong;
        // Widths in X, or proportional to X, find each window by walking outwards in X, so they
        // need the points in X order; pixel widths use indices instead.
        if (unit != "pixels")
            requireIncreasing(shown.x, "the spectrum");
        // The width x/R must be positive at every point: the X rise, so the first one decides.
        if (unit == "R" && !(shown.x.front() > 0))
            throw AppError("A resolving power needs every X above 0, not " +
                           FloatToStr(shown.x.front(), '.'));
        // Its cost grows with the width times the points: beside the window, which keeps painting.
        app.ui.runBesideWindow([&] {
            // An empty X span makes gaussianSmooth work in pixel indices.
            smoothed = gaussianSmooth(unit == "pixels" ? std::span<const Extended>() : shown.x, shown.y,
                                      shown.sigma, width);
        });
        settings = "fwhm=" + FloatToStr(fwhm, '.') + " unit=" + unit;
    } else {
        // The width is capped at the number of points; near the ends the smoothing itself narrows
        // the window.
        const int width =
            wholeNumber(answer->number("width"), 1, static_cast<int>(shown.y.size()), "The width");
        // An even width such as 4 has no middle point to centre the window on.
        if (width % 2 == 0)
            throw AppError("The width must be odd, not " + std::to_string(width));
        // The median's cost grows with the width times the points: beside the window, which keeps painting.
        if (kernel == "median")
            app.ui.runBesideWindow([&] { smoothed = medianSmooth(shown.y, shown.sigma, width); });
        else
            smoothed = boxcarSmooth(shown.y, shown.sigma, width);
        settings = "width=" + std::to_string(width);
    }
    // On a failed publish the command stops without a report line; the failure message names
    // SmoothedFile.
    if (!publishResult(app, shown.x, smoothed.y, std::move(smoothed.sigma), SmoothedFile,
                       writeFailureMessage(SmoothedFile).c_str(), ResultLength::Own))
        return;
    // e.g. "smooth: kernel=boxcar width=5 points=1000 sigma=yes".
    app.ui.reportResult("smooth: kernel=" + kernel + " " + settings +
                        " points=" + std::to_string(shown.y.size()) + " sigma=" + sigmaWord(shown.sigma));
}

void Rebin1Click(App& app)
{
    // At least two points, because the default step divides the X span by n − 1.
    const Shown shown = shownSpectrum(app, 2, "rebin");
    const std::size_t n = shown.x.size();
    // e.g. X from 4000 to 5000 over 1001 points gives a default step of 1.
    const Extended meanStep = (shown.x[n - 1] - shown.x[0]) / static_cast<Extended>(n - 1);
    Form form("rebinning", "Rebin the spectrum", "Rebin");
    form.addChoice("grid", "Grid", {"linear", "log", "stored"}, "linear")
        .addNumber("start", "First X", static_cast<double>(shown.x[0]))
        .addNumber("step", "Step (in X; in log10 X for a log grid)", static_cast<double>(meanStep))
        .addChoice("unit", "Step unit of a log grid", {"log10", "km/s"}, "log10")
        .addNumber("count", "Points", static_cast<double>(n))
        .addChoice("method", "Method", {"flux", "linear"}, "flux");
    const std::optional<Form> answer = app.ui.ask(form);
    if (!answer)
        return;
    const std::string& grid = answer->choice("grid");
    const std::string& method = answer->choice("method");
    // Checked whatever the grid, because both rebin methods walk the input in X order.
    requireIncreasing(shown.x, "the spectrum");
    std::vector<Extended> outX;
    if (grid == "stored") {
        const int stored = app.state.SecondCount;
        if (stored < 2)
            throw AppError("There is no stored spectrum of at least 2 points to take the grid from");
        const std::span<const Extended> storedX(app.state.SecondX.data(), static_cast<std::size_t>(stored));
        requireIncreasing(storedX, "the stored spectrum");
        outX.assign(storedX.begin(), storedX.end());
    } else {
        const double start = answer->number("start");
        const double askedStep = answer->number("step");
        const bool velocityStep = grid == "log" && answer->choice("unit") == "km/s";
        if (velocityStep && !(askedStep > 0))
            throw AppError("The velocity step must be greater than 0, not " + FloatToStr(askedStep, '.'));
        // A velocity step v makes neighbouring pixels differ by the factor 1 + v/c.
        const double step = velocityStep ? std::log10(1 + askedStep / SpeedOfLightKmPerS) : askedStep;
        const int count = wholeNumber(answer->number("count"), 2, MaxPoints, "The count");
        // Tested after the conversion, so a zero, negative or NaN step in either unit is refused
        // here.
        if (!(step > 0))
            throw AppError("The step must be greater than 0, not " + FloatToStr(step, '.'));
        if (grid == "log" && !(start > 0))
            throw AppError("A log grid must start above 0, not at " + FloatToStr(start, '.'));
        outX = grid == "log" ? logGrid(start, step, static_cast<std::size_t>(count))
                             : linearGrid(start, step, static_cast<std::size_t>(count));
        // With a positive step the last position is the largest, so checking it covers the whole
        // grid.
        if (!std::isfinite(outX.back()))
            throw AppError("The grid runs beyond the numbers X can take");
    }
    // Any method other than "linear" rebins with flux conservation.
    Rebinned rebinned = method == "linear" ? rebinLinear(shown.x, shown.y, shown.sigma, outX)
                                           : rebinFluxConserving(shown.x, shown.y, shown.sigma, outX);
    if (rebinned.x.empty())
        throw AppError("The grid lies outside the spectrum: no pixel of it is covered, nothing was written");
    if (!publishResult(app, rebinned.x, rebinned.y, std::move(rebinned.sigma), RebinnedFile,
                       writeFailureMessage(RebinnedFile).c_str(), ResultLength::Own))
        return;
    app.ui.reportResult("rebin: method=" + method + " grid=" + grid +
                        " points=" + std::to_string(rebinned.x.size()) +
                        " dropped=" + std::to_string(rebinned.dropped) + " sigma=" + sigmaWord(shown.sigma));
}

void Arithmetic1Click(App& app)
{
    const Shown shown = shownSpectrum(app, 1, "combine");
    Form form("arithmetic", "Combine the spectrum with a constant or the stored spectrum", "Arithmetic");
    form.addChoice("op", "Operation", {"+", "-", "*", "/"}, "+")
        .addChoice("operand", "With", {"constant", "stored"}, "constant")
        .addNumber("value", "Constant", 1);
    const std::optional<Form> answer = app.ui.ask(form);
    if (!answer)
        return;
    const ArithmeticOp op = *arithmeticOpNamed(answer->choice("op"));
    const std::string& operand = answer->choice("operand");
    std::span<const Extended> x = shown.x;
    std::span<const Extended> y = shown.y;
    std::span<const Extended> sigma = shown.sigma;
    std::vector<Extended> b;
    std::optional<Extended> constant;
    std::size_t dropped = 0;
    if (operand == "constant") {
        constant = static_cast<Extended>(answer->number("value"));
    } else {
        const int stored = app.state.SecondCount;
        if (stored < 1)
            throw AppError("There is no stored spectrum to combine with");
        const auto storedCount = static_cast<std::size_t>(stored);
        const std::span<const Extended> storedX(app.state.SecondX.data(), storedCount);
        const std::span<const Extended> storedY(app.state.SecondY.data(), storedCount);
        // Only identical X, equal in length and in every value, lets the stored Y be used point
        // for point without rebinning.
        if (std::equal(storedX.begin(), storedX.end(), x.begin(), x.end())) {
            b.assign(storedY.begin(), storedY.end());
        } else {
            // As splot's f mode: the stored spectrum is rebinned onto the spectrum's own pixels.
            if (x.size() < 2 || storedCount < 2)
                throw AppError(
                    "The stored spectrum is on another grid; rebinning it needs at least 2 points in each");
            requireIncreasing(x, "the spectrum");
            requireIncreasing(storedX, "the stored spectrum");
            // The stored spectrum is rebinned without its σ, so only the displayed spectrum's σ
            // reaches the result.
            Rebinned onGrid = rebinFluxConserving(storedX, storedY, {}, x);
            if (onGrid.x.empty())
                throw AppError(
                    "The stored spectrum does not cover any pixel of the spectrum: nothing was written");
            // The covered pixels are consecutive from onGrid.first. Trimming x, y and σ to them
            // keeps each aligned index by index with b, and the uncovered pixels are counted in
            // dropped.
            x = x.subspan(onGrid.first, onGrid.x.size());
            y = y.subspan(onGrid.first, onGrid.x.size());
            if (!sigma.empty())
                sigma = sigma.subspan(onGrid.first, onGrid.x.size());
            b = std::move(onGrid.y);
            dropped = onGrid.dropped;
        }
    }
    if (op == ArithmeticOp::Divide) {
        if (constant && *constant == 0)
            throw AppError("Division by zero: the constant is 0");
        // b is empty for a constant operand; for the stored one, x has been trimmed to b's pixels,
        // so x[*zero] is the X of the zero value.
        if (const std::optional<std::size_t> zero = firstZero(b))
            throw AppError("Division by zero: the stored spectrum is 0 at X=" + FloatToStr(x[*zero], '.'));
    }
    OperationResult combined =
        constant ? combineWithConstant(y, sigma, *constant, op) : combineSpectra(y, sigma, b, op);
    // A value that is not finite, such as an overflow from multiplying, refuses the whole result
    // before any file is written.
    for (std::size_t i = 0; i < combined.y.size(); ++i)
        if (!std::isfinite(combined.y[i]))
            throw AppError("The result is not a finite number at X=" + FloatToStr(x[i], '.') +
                           ": nothing was written");
    if (!publishResult(app, x, combined.y, std::move(combined.sigma), ArithmeticFile,
                       writeFailureMessage(ArithmeticFile).c_str(), ResultLength::Own))
        return;
    // The constant's value appears only for a constant operand; sigmaWord reads the trimmed σ,
    // which is empty exactly when the displayed spectrum has none.
    std::string line = "arith: op=" + answer->choice("op") + " operand=" + operand;
    if (operand == "constant")
        line += " value=" + FloatToStr(answer->number("value"), '.');
    app.ui.reportResult(line + " points=" + std::to_string(combined.y.size()) +
                        " dropped=" + std::to_string(dropped) + " sigma=" + sigmaWord(sigma));
}
