#pragma once

#include "core/app_context.h"
#include "spectrum/spectrum_model.h"
#include "velocity/barycentric_velocity.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* BarycentricFile = "C://VELK//KOLDAR//f_bary.txt";

/** @brief What the correction needs, as far as the header (or the form) gives it. */
struct CorrectionInputs {
    std::optional<double> ra;
    std::optional<double> dec;
    std::optional<UtcInstant> time;
    /** @brief How the time was found ("TAI", "DATE-OBS + EXPTIME/2", ...), for the output line. */
    std::string timeSource;
    std::optional<ObservingSite> site;
    std::string siteName;
};

/**
 * @brief The inputs the header gives: RA/DEC (else OBJRA/OBJDEC, else PLUG_RA/PLUG_DEC); the mid-exposure
 * time from TAI (SDSS: TAI seconds of mid-exposure), else DATE-OBS, else MJD-OBS or a fractional MJD, these
 * plus EXPTIME/2; the site from OBSERVAT or TELESCOP through the bundled table, else OBS-LAT, OBS-LONG (east)
 * and OBS-ELEV.
 */
CorrectionInputs correctionInputsOf(const Observation& observation, const std::vector<HeaderCard>& header);

/**
 * @brief "Barycentric correction": the observer's barycentric velocity towards the target from the header
 * (and a form for what it lacks), applied to the spectrum on display as λ(1 + v/c); the result goes to the
 * left table and f_bary.txt with σ unchanged, and the line "barycentric: v=... heliocentric=...
 * kind=barycentric convention=add-to-measured-velocities ..." is reported. Missing inputs after the form, or
 * the form cancelled: a message, nothing written.
 */
void BarycentricCorrection1Click(App& app);
