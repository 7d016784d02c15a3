#pragma once

#include <string_view>

/** @brief What a table column holds, judged by its name alone (any case). */
enum class ColumnRole { Other, Wavelength, LogWavelength, Flux };

/** @brief wave, wavelength, lambda: Wavelength; loglam (SDSS, log10 of the wavelength):
 * LogWavelength; flux, intensity, counts: Flux; anything else: Other. */
ColumnRole columnRole(std::string_view name);
