#pragma once

#include "core/app_context.h"
#include "units/units_session.h"

#include <optional>

/**
 * @brief What X of a spectrum model means: its unit (CUNIT1, TUNITn), its medium, and for a velocity axis
 * the convention CTYPE1 names (VRAD radio, VOPT optical, VELO/VREL relativistic; optical without CTYPE1)
 * and the rest wavelength from RESTFRQ/RESTFREQ (Hz) or RESTWAV/RESTWAVE (m). A frame and no reason, or no
 * frame and why.
 */
std::pair<std::optional<AxisFrame>, std::string> frameOfModel(const SpectrumModel& model);

/**
 * @brief The native spectrum of the table the import has just written: the model's points that are in
 * the table (not masked, inside the imported window), matched to the table as read (`SpectrumX`); none
 * when the table is no import's.
 */
std::optional<NativeSpectrum> nativeOfImport(const App& app);

/** @brief The native spectrum while the right table is still the one the import or a conversion wrote;
 * none once the table has other text (typed, opened, edited). */
const NativeSpectrum* currentNative(const App& app);

/** @brief The frame the table shows the spectrum in now: the file's, or that of the last conversion; none
 * while the table is no import's or the spectrum's unit is unknown. */
std::optional<AxisFrame> shownAxis(const App& app);
