/*
 * Reads the XcorrSample text into X ranges and turns them into per-point weights for the
 * cross-correlation. correlationSampleOf gives an empty list for *, which correlationWeights takes
 * as the whole spectrum. A point inside a range gets weight 1, or 1/σ² when σ is given, and every
 * other point gets 0. Unreadable text, an empty range, a bad σ inside the sample, or no point
 * inside throws VelocityRefusal.
 */
#include "velocity/correlation_sample.h"

#include "platform/number_conversions.h"
#include "velocity/cross_correlation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

std::string rangeText(const SampleRegion& region)
{
    return FloatToStr(region.from, '.') + ":" + FloatToStr(region.to, '.');
}

} // namespace

std::vector<SampleRegion> correlationSampleOf(std::string_view text)
{
    std::vector<SampleRegion> regions;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" ,\t", at);
        // Empty or blank text yields no regions, the same as *.
        if (at == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(" ,\t", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end;
        // * means everything only when the whole text is stars and separators; a * beside a range
        // fails the number check below and is refused.
        if (word == "*" && text.find_first_not_of(" ,\t*") == std::string_view::npos)
            return {};
        const std::size_t colon = word.find(':');
        const auto from = colon == std::string_view::npos ? std::nullopt : readCNumber(word.substr(0, colon));
        const auto to = colon == std::string_view::npos ? std::nullopt : readCNumber(word.substr(colon + 1));
        if (!from || !to)
            throw VelocityRefusal("No correlation: XcorrSample holds \"" + std::string(text) +
                                  "\"; give * or ranges x1:x2 apart by blanks or commas.");
        const SampleRegion region{*from, *to};
        // Ends that are equal, such as 5000:5000, are refused too.
        if (!(region.from < region.to))
            throw VelocityRefusal("No correlation: the XcorrSample range " + rangeText(region) +
                                  " does not end above its start.");
        regions.push_back(region);
    }
    return regions;
}

std::vector<double> correlationWeights(std::span<const Extended> x, std::span<const SampleRegion> regions,
                                       std::span<const double> sigma)
{
    std::vector<double> weights(x.size(), 0.0);
    bool any = false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Range ends are inclusive, and a point in overlapping ranges is weighted once.
        const bool inside =
            regions.empty() || std::any_of(regions.begin(), regions.end(),
                                           [&](const auto& r) { return r.from <= x[i] && x[i] <= r.to; });
        if (!inside)
            continue;
        any = true;
        if (sigma.empty()) {
            weights[i] = 1;
            continue;
        }
        // σ is checked only for points inside the sample, so a zero σ outside every range does not
        // cause a refusal.
        if (!(sigma[i] > 0) || !std::isfinite(sigma[i]))
            throw VelocityRefusal("No correlation: the sigma of point " + std::to_string(i + 1) +
                                  " is not a positive number, so it cannot weight the correlation.");
        weights[i] = 1 / (sigma[i] * sigma[i]);
    }
    if (!any)
        throw VelocityRefusal("No correlation: the XcorrSample regions hold no point of the spectrum.");
    return weights;
}
