#pragma once

#include "spectrum/physical_constants.h"

#include <optional>
#include <string>
#include <string_view>

/** @brief Where on the Earth the spectrum was taken: geodetic latitude and east longitude in degrees,
 * height above the WGS84 ellipsoid in metres. */
struct ObservingSite {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

/** @brief An instant in UTC as a two-part Julian date (the split ERFA keeps for precision). */
struct UtcInstant {
    double jd1 = 0;
    double jd2 = 0;
};

/** @brief The observer's velocity towards the target, in m/s, in the sense "add to measured velocities". */
struct ObserverVelocity {
    /** @brief Relative to the solar-system barycentre, with the observer's time dilation and the
     * gravitational redshift of the Sun, Jupiter, the Moon and the Earth (Wright & Eastman 2014, eq. 28). */
    double barycentric = 0;
    /** @brief Relative to the Sun's centre, first order only. */
    double heliocentric = 0;
};

/**
 * @brief The velocity correction of a target at (`ra`, `dec`) in degrees (ICRS) seen from `site` at `utc`:
 * the Earth's barycentric velocity (eraEpv00) plus the site's velocity from the Earth's rotation (CIO-based
 * rotation, UT1 taken as UTC and no polar motion), projected on the direction of the target. The same model
 * as astropy's SkyCoord.radial_velocity_correction for a target without distance or proper motion.
 */
ObserverVelocity observerVelocity(double ra, double dec, UtcInstant utc, const ObservingSite& site);

/** @brief An ISO time "YYYY-MM-DD[Thh:mm:ss[.s]]" (a blank for the T allowed) as UTC; none when it is not
 * one. */
std::optional<UtcInstant> utcFromIso(std::string_view text);

/** @brief `utc` moved by `seconds` (an exposure's half length). */
UtcInstant addSeconds(UtcInstant utc, double seconds);

/** @brief A time given as TAI seconds since MJD 0 (the SDSS TAI card), as UTC. */
UtcInstant utcFromTaiSeconds(double taiSeconds);

/** @brief A UTC modified Julian date as an instant. */
UtcInstant utcFromMjd(double mjd);

/** @brief The instant as ISO UTC with milliseconds ("2000-03-06T05:49:15.740"). */
std::string isoFromUtc(UtcInstant utc);
