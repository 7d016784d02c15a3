/*
 * Works out and applies the barycentric velocity correction to the spectrum on display.
 * correctionInputsOf gathers position, mid-exposure time and site from the observation and header
 * cards; when missingInputs reports a gap, completeByForm asks the user, proposing what was found.
 * BarycentricCorrection1Click then checks Dec, gets the velocity from observerVelocity, scales
 * every X by 1 + v/c, publishes with Y and σ unchanged, and reports where time and site came from.
 */
#include "velocity/barycentric_correction.h"

#include "continuum/result_table.h"
#include "platform/form.h"
#include "platform/number_conversions.h"
#include "platform/write_failure.h"
#include "spectrum/result_sigma.h"
#include "spectrum/spectrum_header.h"
#include "velocity/observatories.h"

#include <algorithm>
#include <cmath>

namespace {

// Built once from BarycentricFile; this text is handed to publishResult for a write that fails.
const std::string WriteFailure = writeFailureMessage(BarycentricFile);

std::optional<double> cardNumber(const std::vector<HeaderCard>& header, std::string_view keyword)
{
    const HeaderCard* card = findCard(header, keyword);
    return card ? formNumber(card->value) : std::nullopt;
}

/** MJD-OBS, else MJD unless it is a whole day: SDSS writes the night's number there, not a time. */
std::optional<double> mjdOf(const std::vector<HeaderCard>& header)
{
    if (const auto mjd = cardNumber(header, "MJD-OBS"))
        return mjd;
    const auto mjd = cardNumber(header, "MJD");
    // A whole value is refused as a time: e.g. 51630.0 gives none, while 51630.25 gives itself.
    return mjd && *mjd != std::floor(*mjd) ? mjd : std::nullopt;
}

/** What is still missing, in words; empty when nothing is. */
std::string missingInputs(const CorrectionInputs& in)
{
    // Gaps are joined by commas, e.g. position and time missing give "the target's position (ra,
    // dec), the mid-exposure time (time)"; a missing ra or dec counts as one gap.
    std::string missing;
    const auto add = [&missing](const char* what) {
        missing += (missing.empty() ? "" : ", ") + std::string(what);
    };
    if (!in.ra || !in.dec)
        add("the target's position (ra, dec)");
    if (!in.time)
        add("the mid-exposure time (time)");
    if (!in.site)
        add("the observatory (site, or lat, lon, height)");
    return missing;
}

/** Asks for what the header lacks, proposing what it has; false when the user cancels. */
bool completeByForm(App& app, CorrectionInputs& in)
{
    const auto proposed = [](const std::optional<double>& value) {
        return value ? FloatToStr(*value, '.') : std::string();
    };
    Form form(
        "observation",
        "The header lacks " + missingInputs(in) +
            ". Give the target's RA and Dec in degrees (ICRS), the mid-exposure time as ISO UTC, and the "
            "observatory by name or by latitude, east longitude (degrees) and height (metres).",
        "Barycentric correction");
    form.addText("ra", "RA (degrees)", proposed(in.ra))
        .addText("dec", "Dec (degrees)", proposed(in.dec))
        .addText("time", "Mid-exposure time (ISO UTC)", in.time ? isoFromUtc(*in.time) : std::string())
        // Only a name the table knows: a site from OBS-LAT/OBS-LONG is proposed by its coordinates.
        .addText("site", "Observatory", in.site && findObservatory(in.siteName) ? in.siteName : std::string())
        .addText("lat", "Latitude (degrees)", in.site ? FloatToStr(in.site->latitude, '.') : std::string())
        .addText("lon", "East longitude (degrees)",
                 in.site ? FloatToStr(in.site->longitude, '.') : std::string())
        .addNumber("height", "Height (metres)", in.site ? in.site->height : 0);
    const std::optional<Form> answer = app.ui.ask(form);
    if (!answer)
        return false;
    // Every answer replaces what was found before, so a box the user empties makes that input
    // missing again, which the caller's second missingInputs check refuses.
    in.ra = formNumber(answer->text("ra"));
    in.dec = formNumber(answer->text("dec"));
    in.time = utcFromIso(answer->text("time"));
    in.timeSource = "form";
    const std::string& siteText = answer->text("site");
    const auto lat = formNumber(answer->text("lat"));
    const auto lon = formNumber(answer->text("lon"));
    // The site is rebuilt from the answer: a known name wins; coordinates count only when the name
    // box is blank and both lat and lon read as numbers; an unknown name leaves no site.
    in.site.reset();
    if (const auto observatory = findObservatory(siteText)) {
        in.site = observatory->site;
        in.siteName = observatory->name;
    } else if (siteText.find_first_not_of(' ') == std::string::npos && lat && lon) {
        in.site = ObservingSite{*lat, *lon, answer->number("height")};
        in.siteName = "form";
    }
    return true;
}

} // namespace

CorrectionInputs correctionInputsOf(const Observation& observation, const std::vector<HeaderCard>& header)
{
    CorrectionInputs in;
    in.ra = observation.ra;
    in.dec = observation.dec;
    // An absent EXPTIME counts as zero, so the start time is then taken as the mid-exposure time.
    const double halfExposure = observation.exposure.value_or(0) / 2;
    // SDSS writes TAI as seconds since MJD 0, already at mid-exposure; a small value is some other TAI.
    if (const auto tai = cardNumber(header, "TAI"); tai && *tai > 1e9) {
        in.time = utcFromTaiSeconds(*tai);
        in.timeSource = "TAI";
    } else if (const auto start = utcFromIso(observation.dateObs)) {
        in.time = addSeconds(*start, halfExposure);
        in.timeSource = "DATE-OBS+EXPTIME/2";
    } else if (const auto mjd = mjdOf(header)) {
        in.time = addSeconds(utcFromMjd(*mjd), halfExposure);
        in.timeSource = "MJD+EXPTIME/2";
    }
    // A site name the table knows takes precedence over OBS-LAT/OBS-LONG; a missing OBS-ELEV
    // counts as height zero.
    if (const auto observatory = findObservatory(observation.site)) {
        in.site = observatory->site;
        in.siteName = observatory->name;
    } else {
        const auto lat = cardNumber(header, "OBS-LAT");
        const auto lon = cardNumber(header, "OBS-LONG");
        if (lat && lon) {
            in.site = ObservingSite{*lat, *lon, cardNumber(header, "OBS-ELEV").value_or(0)};
            in.siteName = "OBS-LAT/OBS-LONG";
        }
    }
    return in;
}

void BarycentricCorrection1Click(App& app)
{
    AppState& s = app.state;
    if (s.PointCount <= 0) {
        app.ui.showMessage("No barycentric correction: there is no spectrum on display.");
        return;
    }
    const SpectrumModel& model = app.part<SpectrumModel>();
    CorrectionInputs in = correctionInputsOf(model.observation, model.header);
    // The form appears only when something is missing, and its answer is checked again because the
    // user can leave gaps.
    if (!missingInputs(in).empty()) {
        if (!completeByForm(app, in)) {
            // On cancel, in still holds the header's inputs, so the message lists what the header
            // lacked.
            app.ui.showMessage("No barycentric correction: the header lacks " + missingInputs(in) + ".");
            return;
        }
        if (const std::string missing = missingInputs(in); !missing.empty()) {
            app.ui.showMessage("No barycentric correction: still missing " + missing + ".");
            return;
        }
    }
    // in.dec is known to be present here, because missingInputs came out empty; a Dec outside ±90
    // is refused before any computation.
    if (*in.dec < -90 || *in.dec > 90) {
        app.ui.showMessage("No barycentric correction: Dec " + FloatToStr(*in.dec, '.') +
                           " is not between -90 and 90.");
        return;
    }

    const ObserverVelocity v = observerVelocity(*in.ra, *in.dec, *in.time, *in.site);
    // λ_bary = λ_obs (1 + v/c): with v added to measured velocities, (1 + z_bary) = (1 + z_obs)(1 + v/c).
    const Extended factor = 1 + static_cast<Extended>(v.barycentric) / static_cast<Extended>(SpeedOfLight);
    const auto points = static_cast<std::size_t>(std::clamp(s.PointCount, 0, MaxPoints));
    std::vector<Extended> corrected(points);
    for (std::size_t i = 0; i < points; ++i)
        corrected[i] = s.SpectrumX[i] * factor;
    const std::span<const Extended> sigma = spectrumSigmaOf(app);
    if (!publishResult(app, corrected, std::span<const Extended>(s.SpectrumY.data(), points),
                       std::vector<Extended>(sigma.begin(), sigma.end()), BarycentricFile, WriteFailure,
                       ResultLength::Own))
        return;
    // The velocities are in m/s and are shown divided by 1000, as km/s.
    app.ui.reportResult("barycentric: v=" + FloatToStr(v.barycentric / 1000, '.') +
                        " heliocentric=" + FloatToStr(v.heliocentric / 1000, '.') +
                        " kind=barycentric convention=add-to-measured-velocities unit=km/s time=" +
                        isoFromUtc(*in.time) + " time_from=" + in.timeSource + " site=" + in.siteName);
}
