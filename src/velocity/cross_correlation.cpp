/*
 * Cross-correlates a flattened spectrum with a template to measure a radial velocity. Both are
 * checked, then resampled onto one grid that is even in log10 λ, so that a Doppler shift becomes
 * the same lag at every wavelength. The mean is removed and the ends are tapered, and the
 * correlation is summed directly over a lag window. A Gaussian over a constant is fitted to the
 * highest peak, and its centre gives VREL, z and VOBS, while its height against the antisymmetric
 * noise gives r and the error. The helpers in the anonymous namespace serve only crossCorrelate,
 * and every failure the user can cause is a VelocityRefusal.
 */
#include "velocity/cross_correlation.h"

#include "operations/rebinning.h"
#include "platform/number_conversions.h"
#include "spectrum/physical_constants.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

// The average step over the whole range, not the step between neighbours. For example, 11 points
// from 1000 to 10000 give (4 − 3) / 10 = 0.1. It needs at least two points, which checkSpectrum
// guarantees.
double meanLogStep(std::span<const double> x)
{
    return (std::log10(x.back()) - std::log10(x.front())) / static_cast<double>(x.size() - 1);
}

void checkSpectrum(std::span<const double> x, std::span<const double> y, const char* which)
{
    // A size mismatch between x and y gets the same "fewer than 8 points" message.
    if (x.size() < 8 || x.size() != y.size())
        throw VelocityRefusal(std::string("No correlation: the ") + which + " has fewer than 8 points.");
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The negated comparison makes a NaN wavelength fail too.
        if (!(x[i] > 0) || !std::isfinite(x[i]) || !std::isfinite(y[i]))
            throw VelocityRefusal(std::string("No correlation: the ") + which +
                                  " has a wavelength that is not positive or a value that is not finite.");
        // Wavelengths must rise strictly, so a repeated wavelength is refused as well.
        if (i > 0 && !(x[i] > x[i - 1]))
            throw VelocityRefusal(std::string("No correlation: the wavelengths of the ") + which +
                                  " do not increase.");
    }
}

/** Mean removed, then the cosine bell over `fraction` of the points at each end. */
void taper(std::vector<double>& values, double fraction)
{
    double mean = 0;
    for (const double v : values)
        mean += v;
    mean /= static_cast<double>(values.size());
    const std::size_t n = values.size();
    // m is the tapered count at each end, truncated. With n = 100 and fraction 0.2, m = 20: points
    // 0..19 and 80..99 are tapered, point 0 by 0 and point 10 by 0.5. With m = 0 the test below
    // never holds, so nothing is tapered.
    const auto m = static_cast<std::size_t>(std::clamp(fraction, 0.0, 0.5) * static_cast<double>(n));
    for (std::size_t i = 0; i < n; ++i) {
        values[i] -= mean;
        // The distance to the nearer end, so both ends get the same bell.
        const std::size_t fromEnd = std::min(i, n - 1 - i);
        if (fromEnd < m)
            values[i] *=
                0.5 *
                (1 - std::cos(std::numbers::pi * static_cast<double>(fromEnd) / static_cast<double>(m)));
    }
}

// centre and sigma are in lag steps, and height is measured above base.
struct Gaussian {
    double height, centre, sigma, base;
    double at(double k) const
    {
        return base + height * std::exp(-0.5 * (k - centre) * (k - centre) / (sigma * sigma));
    }
};

/** Least squares of a Gaussian over a constant to the points (Levenberg–Marquardt); false when it fails. */
bool fitGaussian(std::span<const double> k, std::span<const double> c, Gaussian& g)
{
    // The Marquardt damping. It starts small, so the first steps are nearly Gauss–Newton.
    double lambda = 1e-3;
    const auto chi2 = [&](const Gaussian& trial) {
        double sum = 0;
        for (std::size_t i = 0; i < k.size(); ++i)
            sum += (c[i] - trial.at(k[i])) * (c[i] - trial.at(k[i]));
        return sum;
    };
    double current = chi2(g);
    for (int iteration = 0; iteration < 200; ++iteration) {
        Eigen::Matrix4d normal = Eigen::Matrix4d::Zero();
        Eigen::Vector4d gradient = Eigen::Vector4d::Zero();
        for (std::size_t i = 0; i < k.size(); ++i) {
            // d holds the partial derivatives of at() with respect to height, centre, sigma and
            // base, in that order, which is also the order of delta.
            const double u = (k[i] - g.centre) / g.sigma;
            const double e = std::exp(-0.5 * u * u);
            const Eigen::Vector4d d(e, g.height * e * u / g.sigma, g.height * e * u * u / g.sigma, 1);
            normal += d * d.transpose();
            gradient += d * (c[i] - g.at(k[i]));
        }
        Eigen::Matrix4d damped = normal;
        // Scaling the diagonal, rather than adding λ, keeps the damping in each parameter's own
        // units.
        damped.diagonal() *= 1 + lambda;
        const Eigen::Vector4d delta = damped.ldlt().solve(gradient);
        const Gaussian trial{g.height + delta[0], g.centre + delta[1], g.sigma + delta[2], g.base + delta[3]};
        // A trial with σ ≤ 0 is treated as worse than the current fit, so it is rejected and λ
        // grows.
        const double next = trial.sigma > 0 ? chi2(trial) : current + 1;
        if (std::isfinite(next) && next <= current) {
            // The fit has settled when χ² barely falls relative to its size and the centre moves
            // less than 1e-9 of a step.
            const bool settled = current - next <= 1e-15 * (1 + current) && std::abs(delta[1]) < 1e-9;
            g = trial;
            current = next;
            // An accepted step relaxes the damping, but never below 1e-12.
            lambda = std::max(lambda / 10, 1e-12);
            if (settled)
                return true;
        } else {
            lambda *= 10;
            // The fit gives up once damping can no longer find a better step. g then still holds
            // the last accepted fit, which is reported as good if its χ² is finite.
            if (lambda > 1e12)
                return std::isfinite(current);
        }
    }
    // Reached only after 200 iterations without settling.
    return std::isfinite(current) && g.sigma > 0;
}

// The rebin functions take Extended, so the doubles are widened here.
std::vector<Extended> extended(std::span<const double> values)
{
    return {values.begin(), values.end()};
}

/** (x, y) at each of `grid`, which lies within x's range, by `rebin`. */
template <typename Rebin> std::vector<double> onGrid(std::span<const Extended> grid, Rebin rebin)
{
    const Rebinned rebinned = rebin(grid);
    return {rebinned.y.begin(), rebinned.y.end()};
}

} // namespace

CorrelationResult crossCorrelate(std::span<const double> x, std::span<const double> y,
                                 std::span<const double> tx, std::span<const double> ty,
                                 const CorrelationSettings& settings, std::span<const double> weight)
{
    checkSpectrum(x, y, "spectrum");
    checkSpectrum(tx, ty, "template");
    if (!weight.empty() && weight.size() != x.size())
        throw std::invalid_argument("crossCorrelate: one weight for each point of the spectrum");
    if (!(settings.maxVelocity > 0) || !(settings.maxVelocity < SpeedOfLightKmPerS))
        throw VelocityRefusal("No correlation: XcorrMaxVelocity must be above 0 and below c.");
    // The overlap of the two wavelength ranges. If they do not overlap, span becomes negative and
    // is refused below.
    const double first = std::max(x.front(), tx.front());
    const double last = std::min(x.back(), tx.back());
    const double low = std::log10(first);
    const double high = std::log10(last);
    CorrelationResult result;
    // The finer of the two mean steps, so that neither spectrum loses resolution on the grid.
    result.step = std::min(meanLogStep(x), meanLogStep(tx));
    const double span = high - low;
    if (!(span > 8 * result.step))
        throw VelocityRefusal("No correlation: the spectrum and the template hardly overlap in wavelength.");
    // The cap never drops below 16 points, whatever the settings hold.
    const int cap = std::max(settings.maxGridPoints, 16);
    // For example, a span of 0.1 with a step of 1e-4 gives 1001 points. With a cap of 512, the
    // step widens to 0.1 / 511 so that the grid still covers the whole overlap.
    double count = std::floor(span / result.step) + 1;
    if (count > cap) {
        count = cap;
        result.step = span / (count - 1);
    }
    result.gridPoints = static_cast<int>(count);
    const auto n = static_cast<std::size_t>(count);
    // Kept within both spectra's own first and last X, which log10 and back need not give exactly.
    std::vector<Extended> grid(n);
    for (std::size_t i = 0; i < n; ++i)
        grid[i] = std::clamp(std::pow(10.0, low + static_cast<double>(i) * result.step), first, last);
    const std::vector<Extended> ex = extended(x);
    const std::vector<Extended> etx = extended(tx);
    std::vector<double> f = onGrid(grid, [&](auto at) { return rebinSpline(ex, extended(y), at); });
    std::vector<double> t = onGrid(grid, [&](auto at) { return rebinSpline(etx, extended(ty), at); });
    // Without weights, every grid point counts 1. Linear interpolation gives a fractional weight
    // on the grid between a point outside XcorrSample and one inside.
    const std::vector<double> w =
        weight.empty() ? std::vector<double>(n, 1.0)
                       : onGrid(grid, [&](auto at) { return rebinLinear(ex, extended(weight), {}, at); });
    if (!std::any_of(w.begin(), w.end(), [](double v) { return v > 0; }))
        throw VelocityRefusal("No correlation: the XcorrSample regions hold no point where the spectrum and "
                              "the template overlap.");
    // Tapering comes after the weights are taken onto the grid. The mean it removes is unweighted
    // and is taken over the whole grid.
    taper(f, settings.apodize);
    taper(t, settings.apodize);
    double ff = 0, tt = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The norms carry w once, and so does each product of the lag sums through f, which keeps
        // c(0) at 1 for identical spectra.
        ff += w[i] * f[i] * f[i];
        tt += w[i] * t[i] * t[i];
        // The weight goes with the spectrum's point, whatever template point meets it.
        f[i] *= w[i];
    }
    // Flattened values are fractions of the continuum: a spread under 1e-9 of it is rounding, not lines.
    const double weightSum = std::accumulate(w.begin(), w.end(), 0.0);
    // The negated tests also refuse a NaN sum.
    if (!(ff > 1e-18 * weightSum) || !(tt > 1e-18 * weightSum))
        throw VelocityRefusal(
            "No correlation: the spectrum or the template is flat after its continuum is removed.");

    // The number of lags that maxVelocity needs. With 2000 km/s and a step of 1e-5,
    // log10(1.0066713) ≈ 0.0028877, so the window is ceil(288.77) = 289.
    const int window =
        static_cast<int>(std::ceil(std::log10(1 + settings.maxVelocity / SpeedOfLightKmPerS) / result.step));
    // Half the grid at most, so that even the widest lag still overlaps half of the points.
    const int maxLag = std::min(window, static_cast<int>(n) / 2);
    // Fewer than 3 lags on each side leave too few points for the fit. The message gives the
    // velocity of one step, rounded to 0.01 km/s.
    if (maxLag < 3)
        throw VelocityRefusal(
            "No correlation: the lag window spans fewer than 3 steps of the grid (" +
            FloatToStr(std::round(SpeedOfLightKmPerS * (std::pow(10.0, result.step) - 1) * 100) / 100, '.') +
            " km/s each); widen XcorrMaxVelocity.");
    const double norm = std::sqrt(ff * tt);
    // c(k) = Σ f(i) t(i − k): a spectrum redder than the template peaks at a positive lag.
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double sum = 0;
        // i − k within 0..n−1
        const std::size_t from = static_cast<std::size_t>(std::max(0, lag));
        // For n = 10 and lag 3, i runs 3..9 and t is read at 0..6. For lag −2, i runs 0..7 and t
        // is read at 2..9.
        const std::size_t to = n - static_cast<std::size_t>(std::max(0, -lag));
        for (std::size_t i = from; i < to; ++i)
            sum += f[i] * t[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) - lag)];
        result.lags.push_back(lag);
        result.correlation.push_back(sum / norm);
        result.velocities.push_back(SpeedOfLightKmPerS * (std::pow(10.0, lag * result.step) - 1));
    }
    const std::vector<double>& c = result.correlation;
    // On ties, max_element takes the first highest point.
    const auto peakAt = static_cast<std::size_t>(std::max_element(c.begin(), c.end()) - c.begin());
    const auto [lowest, highest] = std::minmax_element(c.begin(), c.end());
    if (!(*highest - *lowest > 1e-12))
        throw VelocityRefusal("No correlation: the correlation is flat.");
    // A maximum at either end of the window may only be the slope of a peak that lies outside it.
    if (peakAt == 0 || peakAt + 1 == c.size())
        throw VelocityRefusal("No correlation: the highest peak is at the edge of the lag window (±" +
                              std::to_string(static_cast<int>(settings.maxVelocity)) +
                              " km/s); widen XcorrMaxVelocity.");

    // A first guess from the half-maximum width, then fits on ±1 FWHM about the centre until it settles.
    std::size_t left = peakAt, right = peakAt;
    // Halfway between the lowest and highest points, so the width is measured above the
    // correlation's floor, not above zero.
    const double half = (*highest + *lowest) / 2;
    while (left > 0 && c[left - 1] > half)
        --left;
    while (right + 1 < c.size() && c[right + 1] > half)
        ++right;
    // The first guess is the peak's height above the lowest point, its lag as the centre, and σ
    // from the width of the run above half. σ is kept at 0.6 of a step or more, so that a one-lag
    // spike does not start the fit too narrow.
    Gaussian g{*highest - *lowest, static_cast<double>(result.lags[peakAt]),
               std::max(0.6, static_cast<double>(right - left + 1) / FwhmPerSigma), *lowest};
    bool fitted = false;
    for (int pass = 0; pass < 10; ++pass) {
        // ±1 FWHM about the current centre, but never less than ±2 lags.
        const double reach = std::max(2.0, FwhmPerSigma * g.sigma);
        std::vector<double> k, v;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (std::abs(result.lags[i] - g.centre) <= reach) {
                k.push_back(result.lags[i]);
                v.push_back(c[i]);
            }
        // Four parameters need at least 5 points. Breaking here keeps the previous pass's verdict,
        // which on the first pass is still false.
        if (k.size() < 5)
            break;
        const double before = g.centre;
        // A fit only counts if its peak is positive and its centre lies strictly inside the
        // window.
        fitted = fitGaussian(k, v, g) && g.height > 0 && std::abs(g.centre) < maxLag;
        // The passes stop once the window's centre moves less than 1e-6 of a step.
        if (!fitted || std::abs(g.centre - before) < 1e-6)
            break;
    }
    if (!fitted)
        throw VelocityRefusal("No correlation: the Gaussian fit of the peak failed.");

    result.shift = g.centre;
    result.height = g.height;
    result.sigma = g.sigma;
    result.base = g.base;
    for (const int lag : result.lags) {
        const double u = (lag - g.centre) / g.sigma;
        result.fit.push_back(g.base + g.height * std::exp(-0.5 * u * u));
    }
    // For example, a shift of 10 steps with a step of 1e-5 gives 10^0.0001 − 1 ≈ 2.303e-4, times
    // c.
    result.vrel = SpeedOfLightKmPerS * (std::pow(10.0, result.shift * result.step) - 1);
    // The velocities are composed as Doppler factors, not added.
    result.z =
        (1 + result.vrel / SpeedOfLightKmPerS) * (1 + settings.templateVelocity / SpeedOfLightKmPerS) - 1;
    result.vobs = SpeedOfLightKmPerS * result.z;
    // The antisymmetric part about the integer lag nearest the peak, over the whole window.
    const auto centre = static_cast<std::ptrdiff_t>(std::lround(g.centre)) + maxLag;
    double antisymmetric = 0;
    int terms = 0;
    // Lags are paired symmetrically about the centre until either side runs out of the window.
    for (std::ptrdiff_t j = 1; centre - j >= 0 && centre + j < static_cast<std::ptrdiff_t>(c.size()); ++j) {
        const double a =
            (c[static_cast<std::size_t>(centre + j)] - c[static_cast<std::size_t>(centre - j)]) / 2;
        antisymmetric += a * a;
        ++terms;
    }
    const double sigmaA = terms > 0 ? std::sqrt(antisymmetric / terms) : 0;
    // Without an antisymmetric part, r is infinite and verr becomes 0.
    result.r = sigmaA > 0 ? g.height / (std::sqrt(2.0) * sigmaA) : std::numeric_limits<double>::infinity();
    result.fwhm = SpeedOfLightKmPerS * (std::pow(10.0, FwhmPerSigma * g.sigma * result.step) - 1);
    // For example, a FWHM of 100 km/s with r = 4 gives an error of 300 / 40 = 7.5 km/s.
    result.verr = 3 * result.fwhm / (8 * (1 + result.r));
    return result;
}
