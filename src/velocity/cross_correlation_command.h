#pragma once

#include "core/app_context.h"

#include <optional>
#include <vector>

/**
 * @brief "Cross-correlate with stored": the spectrum on display against the stored spectrum (STORE) as the
 * template, each divided by its continuum (the Continuum panel's settings, the whole spectrum as sample) less
 * 1, correlated as crossCorrelate does with XcorrMaxVelocity, TemplateVelocity and XcorrApodize, each point
 * of the spectrum weighted as correlationWeights has it from XcorrSample and, with XcorrWeighted ticked, the
 * spectrum's σ over its continuum; reports "xcorr: vrel=... verr=... r=... z=... height=..." and a message.
 * No template, bad settings, weights without σ or a correlation that cannot be read: a message, nothing
 * changed. A correlation is kept (CorrelationSession) and shows the Correlation panel.
 */
void CrossCorrelate1Click(App& app);

/** @brief The last correlation, for "Use correlation z as red shift" and the Correlation panel. */
struct CorrelationSession {
    std::optional<double> z;
    /** @brief The lag window as velocities (km/s, c(10^(k·step) − 1)) and the correlation at each. */
    std::vector<double> velocities;
    std::vector<double> correlation;
    /** @brief The fitted peak at each of `velocities`. */
    std::vector<double> fit;
    double vrel = 0;
    double r = 0;
    bool operator==(const CorrelationSession&) const = default;
};

/**
 * @brief "Use correlation z as red shift": puts the last correlation's z into the box "Z for red shift" (with
 * the decimal separator of the program), so that "Red shift" brings the spectrum to the template's frame,
 * and into the line list's `Redshift1`;
 * reports "redshift: z=... from=xcorr". Without a correlation yet, a message and nothing changed.
 */
void UseAsRedshift1Click(App& app);
