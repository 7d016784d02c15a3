#pragma once

#include "measure/continuum_marks.h"
#include "measure/measurement_record.h"

#include <optional>
#include <vector>

/** @brief A continuum mark set by a click on the plot, in data units. */
struct MarkPoint {
    double x;
    double y;
};

/**
 * @brief What line measurement keeps between commands: the first mark while "Measure line" waits for
 * the second, the last pair of marks (which "Fit Gaussian" fits over), and every measurement recorded
 * in this session, oldest first.
 */
struct MeasureSession {
    std::optional<MarkPoint> firstMark;
    std::optional<ContinuumMarks> marks;
    std::vector<MeasurementRecord> records;
};
