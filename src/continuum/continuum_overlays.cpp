/*
 * Keeps the last Continuum-panel fit for display and draws it, along with the picked points, as
 * overlay layers. keepFitShown copies the curve, a thinned sample of the second plot and the
 * rejected fitting points, then stamps them with spectrumFingerprint. fitOfSpectrumOnDisplay and
 * drawFitShown recompute that fingerprint and ignore the kept fit when it differs. keepFitShown
 * reads SecondX and SecondY, so it must run after the normalisation that fills them.
 */
#include "continuum/continuum_overlays.h"

#include "platform/colour.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int PickArm = 10;
constexpr int RejectedArm = 2;

// A smooth curve needs no more points than a few per pixel column of the widest view.
constexpr std::size_t MaxCurvePoints = 4000;

/** One step of an FNV-style digest, a whole double at a time. */
void mix(std::uint64_t& digest, double value)
{
    // The value is xored in and then multiplied by the 64-bit FNV prime; the shift-xor that
    // follows folds the high bits back into the low ones.
    digest = (digest ^ std::bit_cast<std::uint64_t>(value)) * 0x100000001B3ULL;
    digest ^= digest >> 29;
}

std::size_t pointCount(const AppState& s)
{
    return static_cast<std::size_t>(std::clamp(s.PointCount, 0, MaxPoints));
}

} // namespace

std::uint64_t spectrumFingerprint(const AppState& s)
{
    std::uint64_t digest = 0xCBF29CE484222325ULL;
    const std::size_t count = pointCount(s);
    // The count goes in first, so a spectrum and a shorter one with the same leading points still
    // give different digests.
    mix(digest, static_cast<double>(count));
    // Extended values carry padding bytes: their values as doubles are digested, not their bytes.
    for (std::size_t i = 0; i < count; ++i) {
        mix(digest, static_cast<double>(s.SpectrumX[i]));
        mix(digest, static_cast<double>(s.SpectrumY[i]));
    }
    return digest;
}

void keepFitShown(App& app, const FittedCurve& curve, const FitPoints& points,
                  const std::vector<bool>& rejected)
{
    const AppState& s = app.state;
    ContinuumFitShown& shown = app.part<ContinuumFitShown>();
    shown.curve = curve;
    const std::size_t count = std::min(pointCount(s), static_cast<std::size_t>(std::max(s.SecondCount, 0)));
    // Every step-th point, and the last.
    const std::size_t step = (count + MaxCurvePoints - 1) / MaxCurvePoints;
    shown.x.clear();
    shown.continuum.clear();
    for (std::size_t i = 0; i < count; i += step) {
        shown.x.push_back(s.SecondX[i]);
        shown.continuum.push_back(s.SecondY[i]);
    }
    // The count > 0 test must come first, because with no points step is 0 and count - 1 would
    // wrap. For example, 10001 points give step 3, the loop stops at 9999, and index 10000 is
    // appended here.
    if (count > 0 && (count - 1) % step != 0) {
        shown.x.push_back(s.SecondX[count - 1]);
        shown.continuum.push_back(s.SecondY[count - 1]);
    }
    shown.rejectedX.clear();
    shown.rejectedY.clear();
    // The rejected flags index the fitting points, not the spectrum, and the loop stops at the
    // shorter of the two lists.
    for (std::size_t i = 0; i < rejected.size() && i < points.x.size(); ++i)
        if (rejected[i]) {
            shown.rejectedX.push_back(points.x[i]);
            shown.rejectedY.push_back(points.y[i]);
        }
    shown.spectrum = spectrumFingerprint(s);
}

const FittedCurve* fitOfSpectrumOnDisplay(const App& app)
{
    const ContinuumFitShown& shown = app.part<ContinuumFitShown>();
    if (shown.curve.coefficients.empty() || shown.spectrum != spectrumFingerprint(app.state))
        return nullptr;
    return &shown.curve;
}

void drawPickedPoints(const App& app, const PlotFrame& frame, Drawing& into)
{
    const AppState& s = app.state;
    const int count = std::clamp(s.PickCount, 0, MaxPicks);
    for (int i = 0; i < count; ++i)
        if (const auto pixel = pixelInsideAxes(frame, s.PickX[i], s.PickY[i]))
            addUprightCross(into, *pixel, PickArm, colours::Blue);
}

void drawFitShown(const App& app, const PlotFrame& frame, Drawing& into)
{
    const ContinuumFitShown& shown = app.part<ContinuumFitShown>();
    if (shown.x.empty() || shown.spectrum != spectrumFingerprint(app.state))
        return;
    addClippedCurve(into, frame, shown.x, shown.continuum, colours::Red);
    for (std::size_t i = 0; i < shown.rejectedX.size(); ++i)
        if (const auto pixel = pixelInsideAxes(frame, shown.rejectedX[i], shown.rejectedY[i]))
            addDiagonalCross(into, *pixel, RejectedArm, colours::Red);
}
