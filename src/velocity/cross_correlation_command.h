#pragma once

#include "core/app_context.h"

#include <optional>

/**
 * @brief "Cross-correlate with stored": the spectrum on display against the stored spectrum (STORE) as the
 * template, each divided by its continuum (the Continuum panel's settings, the whole spectrum as sample) less
 * 1, correlated as crossCorrelate does with XcorrMaxVelocity, TemplateVelocity and XcorrApodize; reports
 * "xcorr: vrel=... verr=... r=... z=... height=..." and a message. No template, bad settings or a correlation
 * that cannot be read: a message, nothing changed.
 */
void CrossCorrelate1Click(App& app);

/** @brief The last correlation's result, for "Use correlation z as red shift". */
struct CorrelationSession {
    std::optional<double> z;
};

/**
 * @brief "Use correlation z as red shift": puts the last correlation's z into the box "Z for red shift" (with
 * the decimal separator of the program), so that "Red shift" brings the spectrum to the template's frame;
 * reports "redshift: z=... from=xcorr". Without a correlation yet, a message and nothing changed.
 */
void UseAsRedshift1Click(App& app);
