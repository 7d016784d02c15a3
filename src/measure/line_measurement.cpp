/*
 * Measures a line directly from the pixels between two continuum marks: its flux, flux-weighted
 * centre, peak, equivalent width, FWHM and, with per-pixel σ, their errors. measureLine first
 * checks the marks and the spectrum. partsBetween then clips each pixel, bounded by edges half-way
 * between neighbouring X values, to its overlap with the marks, so a pixel straddling a mark
 * counts by its inside width only. Every later quantity is a sum over these parts, while the peak
 * and the FWHM use only parts whose centre lies between the marks. What cannot be measured at all
 * throws MeasureRefusal, whereas W, FWHM and the errors carry a reason text instead of a value.
 */
#include "measure/line_measurement.h"

#include "measure/measure_refusal.h"
#include "platform/number_conversions.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

std::string numberText(double value)
{
    return FloatToStr(value, '.');
}

/** Whether the X values rise strictly or fall strictly (NaN breaks the order). */
bool strictlyOrdered(std::span<const double> x)
{
    // The direction comes from the first pair, which checkSpectrum guarantees exists. Equal
    // neighbours or a NaN fail the comparison in either direction.
    const bool rising = x[1] > x[0];
    for (std::size_t i = 1; i < x.size(); ++i)
        if (!(rising ? x[i] > x[i - 1] : x[i] < x[i - 1]))
            return false;
    return true;
}

/** The n + 1 pixel edges: half-way between neighbours, the outer edges as far out as the inner ones. */
std::vector<double> pixelEdges(std::span<const double> x)
{
    const std::size_t n = x.size();
    std::vector<double> edges(n + 1);
    for (std::size_t i = 1; i < n; ++i)
        edges[i] = x[i - 1] + (x[i] - x[i - 1]) / 2;
    // Example: x = 1, 2, 4 gives edges 0.5, 1.5, 3, 5. Each outer pixel is as wide on its outer
    // side as on its inner side.
    edges[0] = x[0] - (x[1] - x[0]) / 2;
    edges[n] = x[n - 1] + (x[n - 1] - x[n - 2]) / 2;
    return edges;
}

/** One pixel that lies at least in part between the marks. */
struct PixelPart {
    std::size_t index;
    double width;     // width of its part between the marks
    double position;  // its centre held inside the marks
    double continuum; // the continuum there
    double excess;    // I - C
    bool centreInside;
};

void checkMarks(const ContinuumMarks& marks)
{
    if (!std::isfinite(marks.x1) || !std::isfinite(marks.y1) || !std::isfinite(marks.x2) ||
        !std::isfinite(marks.y2))
        throw MeasureRefusal("A mark is not a finite number: draw the plot and mark the continuum again.");
    // Equal X would make ContinuumMarks::at divide by zero.
    if (marks.x1 == marks.x2)
        throw MeasureRefusal("Both marks have the same X (" + numberText(marks.x1) +
                             "): mark the continuum on both sides of the line.");
}

void checkSpectrum(std::span<const double> x, std::span<const double> y)
{
    if (x.size() != y.size() || x.size() < 2)
        throw MeasureRefusal(
            "A line is measured on a spectrum of at least two points; there is none on display.");
    if (!strictlyOrdered(x))
        throw MeasureRefusal(
            "The X values of the spectrum do not rise or fall strictly, so its pixels have no "
            "widths to measure a line with.");
}

std::vector<PixelPart> partsBetween(std::span<const double> x, std::span<const double> y,
                                    const ContinuumMarks& marks)
{
    const std::vector<double> edges = pixelEdges(x);
    const double low = marks.low();
    const double high = marks.high();
    // Edges fall when X falls, so the spectrum's range is taken from whichever end is lower.
    const double first = std::min(edges.front(), edges.back());
    const double last = std::max(edges.front(), edges.back());
    if (low < first || high > last)
        throw MeasureRefusal("The marks must lie on the spectrum, between X=" + numberText(first) +
                             " and X=" + numberText(last) + ".");

    std::vector<PixelPart> parts;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The min and max handle falling X. Example: a pixel from 3 to 7 with the low mark at 5
        // gets width 2.
        const double from = std::max(std::min(edges[i], edges[i + 1]), low);
        const double to = std::min(std::max(edges[i], edges[i + 1]), high);
        // Pixels wholly outside the marks, or touching them only at an edge, are skipped.
        if (to <= from)
            continue;
        // Only pixels that overlap the marks must be finite; a NaN elsewhere is never read.
        if (!std::isfinite(y[i]))
            throw MeasureRefusal("The spectrum has a value that is not a finite number at X=" +
                                 numberText(x[i]) + " between the marks.");
        // A straddling pixel whose centre lies outside is placed at the nearest mark, so its
        // position and continuum stay within the marks.
        const double position = std::clamp(x[i], low, high);
        const double continuum = marks.at(position);
        parts.push_back({i, to - from, position, continuum, y[i] - continuum, x[i] >= low && x[i] <= high});
    }
    return parts;
}

/**
 * Where the excess falls to `half` going from pixel `peak` toward `step` (-1 or +1) among the parts
 * whose centre lies between the marks, interpolated linearly; nothing when it never does.
 */
std::optional<double> halfCrossing(const std::vector<PixelPart>& parts, std::span<const double> x,
                                   std::size_t peak, int step, double half)
{
    // Multiplying by the sign turns absorption into emission, so the single test g <= 0 finds the
    // half point for either kind.
    const double sign = half > 0 ? 1 : -1;
    const auto above = [&](std::size_t k) { return sign * parts[k].excess - sign * half; };
    std::size_t k = peak;
    while (true) {
        if ((step < 0 && k == 0) || (step > 0 && k + 1 == parts.size()))
            return std::nullopt;
        const std::size_t next = step < 0 ? k - 1 : k + 1;
        // A straddling pixel ends the search, since its centre lies outside the marks.
        if (!parts[next].centreInside)
            return std::nullopt;
        const double g0 = above(k);
        const double g1 = above(next);
        if (g1 <= 0) {
            const double x0 = x[parts[k].index];
            const double x1 = x[parts[next].index];
            // g0 is always positive here: the peak sits at twice the half, and later pixels are
            // reached only while above it, so the denominator is never zero. Example: g0 = 3 and
            // g1 = -1 put the crossing three quarters of the way from x0 to x1.
            return x0 + (x1 - x0) * (g0 / (g0 - g1));
        }
        k = next;
    }
}

MaybeValue equivalentWidth(const std::vector<PixelPart>& parts, std::span<const double> y,
                           const ContinuumMarks& marks)
{
    if (std::string reason = continuumZeroReason(marks); !reason.empty())
        return {std::nullopt, std::move(reason)};
    double sum = 0;
    // Each part contributes its clipped width, so W = Σ (1 - I/C) Δλ over the marks. Absorption,
    // with I < C, makes W positive.
    for (const PixelPart& p : parts)
        sum += (1 - y[p.index] / p.continuum) * p.width;
    // A continuum that is non-zero but tiny at some pixel can still make the ratio overflow.
    if (!std::isfinite(sum))
        return {std::nullopt, "W is undefined: the continuum is too close to 0 for the ratio I/C."};
    return {sum, {}};
}

MaybeValue fullWidthAtHalfPeak(const std::vector<PixelPart>& parts, std::span<const double> x,
                               std::size_t peak)
{
    // A zero peak has no half crossing, and the FWHM falls through to the reason text.
    const double half = parts[peak].excess / 2;
    if (half != 0) {
        const auto left = halfCrossing(parts, x, peak, -1, half);
        const auto right = halfCrossing(parts, x, peak, +1, half);
        // Both sides must cross. The absolute value covers falling X.
        if (left && right)
            return {std::abs(*right - *left), {}};
    }
    return {std::nullopt,
            "FWHM is undefined: the line does not fall to half its peak on both sides between the "
            "marks."};
}

} // namespace

// W needs C non-zero across the marks. Since the continuum is straight, marks of one sign keep it
// off zero between them.
std::string continuumZeroReason(const ContinuumMarks& marks)
{
    if (marks.y1 == 0 || marks.y2 == 0)
        return "W is undefined: the continuum is 0 at a mark.";
    if ((marks.y1 < 0) != (marks.y2 < 0))
        return "W is undefined: the continuum crosses 0 between the marks.";
    return {};
}

std::string unusableSigmaReason(double sigma, double x)
{
    // A NaN σ fails both tests and is reported.
    if (std::isfinite(sigma) && sigma > 0)
        return {};
    return "No errors: sigma at X=" + numberText(x) + " is " + numberText(sigma) + ", not a positive number.";
}

namespace {

/** The errors of flux, W and centre from σ of the parts' pixels (the continuum exact). */
void propagateErrors(LineMeasurement& m, const std::vector<PixelPart>& parts, std::span<const double> x,
                     std::span<const double> sigma, double weight)
{
    double fluxVariance = 0;
    double ewVariance = 0;
    double centreVariance = 0;
    for (const PixelPart& p : parts) {
        if (std::string reason = unusableSigmaReason(sigma[p.index], x[p.index]); !reason.empty()) {
            // The first unusable σ stops the propagation before any error has been assigned, so m
            // keeps only the reason.
            m.errorsMissingReason = std::move(reason);
            return;
        }
        // Flux = Σ (I - C) Δλ, so each pixel adds (σ Δλ)² to its variance. W divides each term by
        // C.
        const double spread = sigma[p.index] * p.width;
        fluxVariance += spread * spread;
        ewVariance += (spread / p.continuum) * (spread / p.continuum);
        // d centre / d I_i = sign(I_i - C_i) Δλ_i (x_i - c) / Σ |I - C| Δλ; the sign goes with the square.
        const double lever = spread * (p.position - m.centre);
        centreVariance += lever * lever;
    }
    m.fluxError = std::sqrt(fluxVariance);
    if (m.equivalentWidth.value)
        m.ewError = std::sqrt(ewVariance);
    // Dividing by the weight Σ |I - C| Δλ completes the derivative in the comment above. Example:
    // one pixel with σΔλ = 0.5 lying 2 from the centre, with weight 10, gives an error of 0.1.
    m.centreError = std::sqrt(centreVariance) / weight;
}

} // namespace

LineMeasurement measureLine(std::span<const double> x, std::span<const double> y, const ContinuumMarks& marks,
                            std::span<const double> sigma)
{
    // The checks come first because partsBetween and pixelEdges rely on matching sizes, at least
    // two points and strictly ordered X.
    checkMarks(marks);
    checkSpectrum(x, y);
    const std::vector<PixelPart> parts = partsBetween(x, y, marks);

    LineMeasurement m;
    double weight = 0;
    double weightedX = 0;
    std::optional<std::size_t> peak;
    // Flux is signed: emission is positive and absorption negative. The centre's weight uses |I -
    // C|, so both kinds pull the centre toward the line.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const PixelPart& p = parts[k];
        m.flux += p.excess * p.width;
        weight += std::abs(p.excess) * p.width;
        weightedX += p.position * std::abs(p.excess) * p.width;
        // Straddling pixels add flux and weight for their inside part, but they are not counted as
        // pixels or considered for the peak.
        if (p.centreInside) {
            ++m.pixels;
            if (!peak || std::abs(p.excess) > std::abs(parts[*peak].excess))
                peak = k;
        }
    }
    // Marks inside the span of a single pixel give parts but no pixel centre between them.
    if (m.pixels == 0)
        throw MeasureRefusal("There is no point of the spectrum between the marks at X=" +
                             numberText(marks.low()) + " and X=" + numberText(marks.high()) + ".");
    // A zero weight would make the centre 0/0.
    if (weight == 0)
        throw MeasureRefusal(
            "The spectrum equals the continuum between the marks: there is no line to measure.");
    // Example: excesses 1 and 3 at positions 10 and 12, each of width 1, give a centre of (10 +
    // 36) / 4 = 11.5.
    m.centre = weightedX / weight;
    m.continuumAtCentre = marks.at(m.centre);
    m.peak = parts[*peak].excess;
    if (!std::isfinite(m.flux) || !std::isfinite(m.centre) || !std::isfinite(m.continuumAtCentre))
        throw MeasureRefusal("The line's values are too large to measure.");

    m.equivalentWidth = equivalentWidth(parts, y, marks);
    m.fwhm = fullWidthAtHalfPeak(parts, x, *peak);
    // σ is used only when it is given for every X value; otherwise no errors are computed.
    if (sigma.size() == x.size())
        propagateErrors(m, parts, x, sigma, weight);
    return m;
}
