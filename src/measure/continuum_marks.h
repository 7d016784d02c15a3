#pragma once

#include <algorithm>
#include <string>

/**
 * @brief The two marks the user sets on the continuum left and right of a line, in data units. The
 * continuum under the line is the straight line through them.
 */
struct ContinuumMarks {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    double low() const { return std::min(x1, x2); }
    double high() const { return std::max(x1, x2); }
    /** @brief The continuum at `x`; the marks must have different X. */
    double at(double x) const { return y1 + (y2 - y1) * ((x - x1) / (x2 - x1)); }
};

/** @brief Why W = sum of (1 - I/C) dx has no value under this continuum (0 at a mark, or crossing 0
 * between the marks), or an empty text when it has one. */
inline std::string continuumZeroReason(const ContinuumMarks& marks)
{
    if (marks.y1 == 0 || marks.y2 == 0)
        return "W is undefined: the continuum is 0 at a mark.";
    if ((marks.y1 < 0) != (marks.y2 < 0))
        return "W is undefined: the continuum crosses 0 between the marks.";
    return {};
}
