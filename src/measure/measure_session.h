#pragma once

// What line measurement keeps between commands (app.part<MeasureSession>()), as plain records.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

/**
 * @brief The two marks the user sets on the continuum left and right of a line, in data units. The
 * continuum under the line is the straight line through them.
 */
struct ContinuumMarks {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    bool operator==(const ContinuumMarks&) const = default;
    double low() const { return std::min(x1, x2); }
    double high() const { return std::max(x1, x2); }
    /** @brief The continuum at `x`; the marks must have different X. */
    double at(double x) const { return y1 + (y2 - y1) * ((x - x1) / (x2 - x1)); }
};

/** @brief One recorded measurement: a row of the Measurements panel and of lines.csv. */
struct MeasurementRecord {
    std::string kind; // "direct" or "gaussian"
    double x1 = 0;    // the marks' X, lower first
    double x2 = 0;
    double centre = 0;
    double continuum = 0; // the continuum at the centre
    double flux = 0;
    std::optional<double> ew;
    std::optional<double> fwhm;
    std::optional<double> peak; // direct: I - C at the extreme
    std::optional<double> sigma;
    std::optional<double> amplitude;
    std::optional<double> rms;
    std::optional<double> centreError;
    std::optional<double> sigmaError;
    std::optional<double> amplitudeError;
    std::optional<double> fwhmError;
    std::optional<double> fluxError;
    std::optional<double> ewError;
    /** @brief Where the errors come from: "sigma" (σ of the spectrum), "residuals" (a fit without σ), or
     * empty when there are none. */
    std::string errors;
    std::string note; // why a value is missing
    bool operator==(const MeasurementRecord&) const = default;
};

/** @brief A continuum mark set by a click on the plot, in data units. */
struct MarkPoint {
    double x;
    double y;
    bool operator==(const MarkPoint&) const = default;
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
    bool operator==(const MeasureSession&) const = default;
};

/** @brief What "Statistics" keeps between the two clicks (app.part<StatisticsSession>()). */
struct StatisticsSession {
    std::optional<double> firstX;
    bool operator==(const StatisticsSession&) const = default;
};
