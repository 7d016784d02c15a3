#pragma once

#include "core/app_context.h"

/**
 * @brief "Cross-correlate with stored": the spectrum on display against the stored spectrum (STORE) as the
 * template, each divided by its continuum (the Continuum panel's settings, the whole spectrum as sample) less
 * 1, correlated as crossCorrelate does with XcorrMaxVelocity, TemplateVelocity and XcorrApodize; reports
 * "xcorr: vrel=... verr=... r=... z=... height=..." and a message. No template, bad settings or a correlation
 * that cannot be read: a message, nothing changed.
 */
void CrossCorrelate1Click(App& app);
