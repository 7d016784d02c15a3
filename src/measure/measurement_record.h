#pragma once

#include "measure/gaussian_fit.h"
#include "measure/line_measurement.h"
#include "measure/measure_session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/** @brief A named value of a record; `always` fields are written even when missing. */
struct RecordField {
    std::string_view name;
    std::optional<double> value;
    bool always;
};

MeasurementRecord directRecord(const ContinuumMarks& marks, const LineMeasurement& m);
MeasurementRecord gaussianRecord(const ContinuumMarks& marks, const GaussianFit& fit);

/** @brief The numeric fields of a record in the order of the lines.csv columns after "kind". */
std::vector<RecordField> recordFields(const MeasurementRecord& record);

/** @brief Whether the record has a value for the columns added after "note" (ew_err, errors). */
bool needsErrorColumns(const MeasurementRecord& record);

/** @brief A number as the program writes results: the general format with '.'. */
std::string resultNumber(double value);

/**
 * @brief The script output line: "measure: kind=K x1=... x2=... centre=... continuum=... flux=... ew=...
 * fwhm=..." then the kind's own fields, then "ew_err=..." and "errors=sigma|residuals" when the record
 * has them; a missing W or FWHM is written "undefined".
 */
std::string measureOutputLine(const MeasurementRecord& record);

/** @brief The header row of lines.csv (without line end); with the error columns, "ew_err,errors"
 * follow "note", so that readers of the older columns keep working. */
std::string linesCsvHeader(bool withErrorColumns = false);
/** @brief One row of lines.csv (without line end): empty cells for missing values, the note quoted. */
std::string linesCsvRow(const MeasurementRecord& record, bool withErrorColumns = false);

/** @brief The units the Measurements panel names in its header; empty when unknown. */
struct PanelUnits {
    std::string spectral;
    std::string flux;
};

/** @brief The columns the Measurements panel shows, in order, with the units when known. */
std::vector<std::string> panelHeader(const PanelUnits& units = {});
/** @brief The cells of one panel row: X range, continuum, centre, flux, W, FWHM, kind. A value with an
 * error is written "value ± error", the error to 2 significant digits and the value to at least 5 and
 * down to the error's last digit. */
std::vector<std::string> panelCells(const MeasurementRecord& record);
/** @brief The tooltip of a panel row: why a value is missing, and where the errors come from when they
 * are not σ of the spectrum; empty when there is nothing to say. */
std::string panelToolTip(const MeasurementRecord& record);
/** @brief "value ± error" as the panel writes it. */
std::string valueWithError(double value, double error);
/** @brief Panel rows as text to copy: the header and the rows, cells separated by tabs, one line each
 * ending with a line feed. */
std::string panelRowsText(const std::vector<const MeasurementRecord*>& records, const PanelUnits& units = {});
