#pragma once

#include "velocity/barycentric_velocity.h"

#include <optional>
#include <string>
#include <string_view>

/** @brief An observatory of the bundled table (observatories.txt). */
struct Observatory {
    std::string name;
    std::string fullName;
    ObservingSite site;
};

/**
 * @brief The observatory an OBSERVAT or TELESCOP card (or the form's `site`) names: its short name, its full
 * name or one of its other names, in any case, blanks around ignored. None for a name the table lacks.
 */
std::optional<Observatory> findObservatory(std::string_view name);

/** @brief The text of the bundled table, built into the program from observatories.txt. */
std::string_view observatoryTable();
