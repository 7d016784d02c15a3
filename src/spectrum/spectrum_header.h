#pragma once

#include "spectrum/spectrum_model.h"

#include <string>
#include <string_view>
#include <vector>

/** @brief The first card with this keyword (exact, upper case), or none. */
const HeaderCard* findCard(const std::vector<HeaderCard>& cards, std::string_view keyword);

/**
 * @brief What identifies the observation: OBJECT; PLUG_RA and PLUG_DEC (else OBJRA/OBJDEC, else RA/DEC, the
 * first pair of which both parse) in degrees, read as numbers of degrees or as sexagesimal text (RA in
 * hours); DATE-OBS; EXPTIME;
 * OBSERVAT, else TELESCOP. The first card of a keyword counts.
 */
Observation observationOf(const std::vector<HeaderCard>& cards);

/** @brief "air", "vacuum" or "unknown". */
std::string mediumName(WavelengthMedium medium);
