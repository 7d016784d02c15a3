#pragma once

#include "platform/extended.h"
#include "platform/table_text.h"
#include "platform/work_text.h"

#include <optional>
#include <vector>

/**
 * @brief What the last complete reading of a table gave: the table as it was read, the settings that
 * shape the reading, the points, and the work texts the reading left behind. Reading an equal table
 * again with the same settings (as "regognise" does right after start-up) restores this instead of
 * converting every line once more; the outcome is the same, bit for bit.
 */
struct TableScanMemory {
    /** @brief The check boxes and radio buttons a reading depends on. */
    struct Settings {
        bool separatorsToBlanks = false;
        bool tabsToBlanks = false;
        bool twoColumns = false;
        bool secondOfThree = false;
        bool thirdOfThree = false;
        /** @brief The table is an import's with σ in its third column (read with Y in the second). */
        bool readSigma = false;
        bool operator==(const Settings&) const = default;
    };

    std::optional<TableText> table; // none: nothing is remembered
    Settings settings;
    std::vector<Extended> x;
    std::vector<Extended> y;
    /** @brief σ as the reading gave it (SpectrumSigma); empty without. */
    std::vector<Extended> sigma;
    WorkText lineText;
    WorkText xText;
    WorkText yText;
    WorkText restText;
};
