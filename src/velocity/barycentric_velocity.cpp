/*
 * Computes the observer's velocity towards a target with ERFA, and converts times between ISO
 * text, TAI seconds, MJD and ERFA's two-part UTC Julian dates. observerVelocity derives TAI, TT,
 * an approximate TDB and UT1 from UTC, takes the Earth's motion from eraEpv00, adds the site's
 * rotation from siteMotion, and combines these relativistically with the term from
 * gravitationalRedshift.
 */
#include "velocity/barycentric_velocity.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

using Vector = std::array<double, 3>;

constexpr double MetresPerAu = ERFA_DAU;
constexpr double SecondsPerDay = ERFA_DAYSEC;
// The Earth's rotation rate, as astropy takes it (1.00273781191135448 turns a UT1 day).
constexpr double EarthRotationRate = 1.00273781191135448 * ERFA_D2PI / SecondsPerDay;
// Gravitational parameters in m³/s² (IAU 2015 nominal values; the Moon's from its mass), as astropy.
constexpr double GmSun = 1.3271244e20;
constexpr double GmJupiter = 1.2668653e17;
constexpr double GmMoon = 6.6743e-11 * 7.34767309e22;
constexpr double GmEarth = 3.986004e14;

double dot(const Vector& a, const Vector& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

/** The site's GCRS position (m) and velocity (m/s) from the Earth's rotation, as astropy's get_gcrs_posvel.
 */
void siteMotion(const ObservingSite& site, double tt1, double tt2, double ut1, double ut2, Vector& velocity)
{
    double itrs[3];
    // Geodetic to geocentric Cartesian on the WGS84 ellipsoid, with angles in radians, giving
    // terrestrial coordinates in metres.
    eraGd2gc(ERFA_WGS84, site.longitude * ERFA_DD2R, site.latitude * ERFA_DD2R, site.height, itrs);
    double gcrsToCirs[3][3];
    eraC2i06a(tt1, tt2, gcrsToCirs);
    double polarMotion[3][3];
    eraPom00(0, 0, eraSp00(tt1, tt2), polarMotion);
    double gcrsToItrs[3][3];
    eraC2tcio(gcrsToCirs, eraEra00(ut1, ut2), polarMotion, gcrsToItrs);
    Vector position{};
    // Multiplies by the transpose of the GCRS-to-terrestrial matrix, which takes the terrestrial
    // position back into GCRS.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            position[static_cast<std::size_t>(i)] += gcrsToItrs[j][i] * itrs[j];
    // The rotation axis is the CIP, the third row of the GCRS-to-CIRS matrix.
    const double* axis = gcrsToCirs[2];
    // Velocity is ω times (axis × position): e.g. a site on the equator, about 6.378e6 m from the
    // axis, gets roughly 465 m/s.
    velocity = {EarthRotationRate * (axis[1] * position[2] - axis[2] * position[1]),
                EarthRotationRate * (axis[2] * position[0] - axis[0] * position[2]),
                EarthRotationRate * (axis[0] * position[1] - axis[1] * position[0])};
}

/** −ΣGM/(c r) at the site, in m/s (astropy's EarthLocation.gravitational_redshift). */
double gravitationalRedshift(const ObservingSite& site, double tdb1, double tdb2,
                             const double earthHelio[2][3], const double earthBary[2][3])
{
    double sunBary[3];
    for (int i = 0; i < 3; ++i)
        sunBary[i] = earthBary[0][i] - earthHelio[0][i];
    double jupiter[2][3];
    // Body 5 is Jupiter, returned heliocentric; adding the Sun's barycentric position puts it in
    // the barycentric frame.
    eraPlan94(tdb1, tdb2, 5, jupiter);
    double jupiterBary[3];
    for (int i = 0; i < 3; ++i)
        jupiterBary[i] = jupiter[0][i] + sunBary[i];
    double moon[2][3];
    eraMoon98(tdb1, tdb2, moon);
    const double origin[3] = {0, 0, 0};
    double itrs[3];
    // The Earth term uses this geocentric distance in metres; the Moon, Jupiter and Sun distances
    // are in au and are scaled to metres.
    eraGd2gc(ERFA_WGS84, site.longitude * ERFA_DD2R, site.latitude * ERFA_DD2R, site.height, itrs);
    // Smallest first, as astropy sums them.
    const double redshift = GmEarth / distance(itrs, origin) +
                            GmMoon / (distance(moon[0], origin) * MetresPerAu) +
                            GmJupiter / (distance(jupiterBary, earthBary[0]) * MetresPerAu) +
                            GmSun / (distance(sunBary, earthBary[0]) * MetresPerAu);
    // Dividing the summed potential (m²/s²) by c gives a velocity in m/s, negative because it is a
    // potential well.
    return -redshift / SpeedOfLight;
}

} // namespace

ObserverVelocity observerVelocity(double ra, double dec, UtcInstant utc, const ObservingSite& site)
{
    double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0, ut1 = 0, ut2 = 0;
    eraUtctai(utc.jd1, utc.jd2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    // DUT1 is passed as zero, so UT1 is taken equal to UTC.
    eraUtcut1(utc.jd1, utc.jd2, 0.0, &ut1, &ut2);
    // TDB − TT is below 2 ms: its effect on a velocity is far below a micrometre per second.
    const double tdb1 = tt1;
    // eraDtdb with zero site terms gives TDB−TT in seconds at the geocentre, added as a fraction
    // of a day.
    const double tdb2 = tt2 + eraDtdb(tt1, tt2, 0, 0, 0, 0) / SecondsPerDay;

    double earthHelio[2][3], earthBary[2][3];
    eraEpv00(tdb1, tdb2, earthHelio, earthBary);
    Vector rotation{};
    siteMotion(site, tt1, tt2, ut1, ut2, rotation);

    double direction[3];
    eraS2c(ra * ERFA_DD2R, dec * ERFA_DD2R, direction);
    const Vector target{direction[0], direction[1], direction[2]};

    // eraEpv00 gives velocities in au/day; this factor turns them into m/s.
    const double auPerDay = MetresPerAu / SecondsPerDay;
    Vector beta{}, helioVelocity{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Both sums include the rotational velocity; the heliocentric one is only projected, with
        // no γ and no gravity term.
        beta[i] = (earthBary[1][i] * auPerDay + rotation[i]) / SpeedOfLight;
        helioVelocity[i] = earthHelio[1][i] * auPerDay + rotation[i];
    }
    const double gamma = 1 / std::sqrt(1 - dot(beta, beta));
    const double redshift = gravitationalRedshift(site, tdb1, tdb2, earthHelio, earthBary);
    // e.g. with no gravity term, γ ≈ 1 and a projected β of 1e-4, zb = 1.0001, and the barycentric
    // velocity comes out at about 29979 m/s.
    const double zb = gamma * (1 + dot(beta, target)) / (1 + redshift / SpeedOfLight);
    return {SpeedOfLight * (zb - 1), dot(helioVelocity, target)};
}

std::optional<UtcInstant> utcFromIso(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int fields[5] = {0, 0, 0, 0, 0};
    const char separators[5] = {'-', '-', 'T', ':', ':'};
    std::size_t at = 0;
    int read = 0;
    // Reads up to five integers, each followed by its own separator; text that ends after the day
    // (read 2) or the minutes (read 4) stops the loop early, so "2000-03-06T05:49" is taken with
    // zero seconds, while "2000-03-06T05" ends at read 3 and is refused.
    for (; read < 5; ++read) {
        const char* begin = text.data() + at;
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), fields[read]);
        if (error != std::errc() || end == begin)
            return std::nullopt;
        at = static_cast<std::size_t>(end - text.data());
        if (at == text.size())
            break;
        const char next = text[at];
        if (next != separators[read] && !(read == 2 && next == ' '))
            return std::nullopt;
        ++at;
    }
    double seconds = 0;
    if (read == 5) {
        // from_chars on double reads C notation whatever the locale.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
    } else if (read != 2 && read != 4) {
        return std::nullopt;
    }
    UtcInstant utc;
    // A negative status is a field out of range; a positive one only a year beyond the leap-second table.
    if (eraDtf2d("UTC", fields[0], fields[1], fields[2], fields[3], fields[4], seconds, &utc.jd1, &utc.jd2) <
        0)
        return std::nullopt;
    return utc;
}

UtcInstant addSeconds(UtcInstant utc, double seconds)
{
    return {utc.jd1, utc.jd2 + seconds / SecondsPerDay};
}

UtcInstant utcFromTaiSeconds(double taiSeconds)
{
    const double days = taiSeconds / SecondsPerDay;
    // Whole days are added to ERFA_DJM0 and the fraction is kept separate, so the large and small
    // parts of the Julian date stay apart for precision.
    const double whole = std::floor(days);
    UtcInstant utc;
    eraTaiutc(ERFA_DJM0 + whole, days - whole, &utc.jd1, &utc.jd2);
    return utc;
}

UtcInstant utcFromMjd(double mjd)
{
    const double whole = std::floor(mjd);
    return {ERFA_DJM0 + whole, mjd - whole};
}

std::string isoFromUtc(UtcInstant utc)
{
    int year = 0, month = 0, day = 0, hms[4] = {0, 0, 0, 0};
    // Three decimals of seconds put milliseconds in hms[3]; a date ERFA rejects gives "?".
    if (eraD2dtf("UTC", 3, utc.jd1, utc.jd2, &year, &month, &day, hms) < 0)
        return "?";
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hms[0], hms[1],
                  hms[2], hms[3]);
    return text;
}
