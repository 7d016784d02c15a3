/*
 * Turns a direct measurement or a Gaussian fit into a MeasurementRecord, and renders records as a
 * result line, a lines.csv header and row, and tab-separated panel rows. recordFields fixes one
 * column order, so the CSV header, each CSV row and the result line list the fields alike; note,
 * ew_err and errors are appended after that list. A missing value shows as "undefined" in the
 * result line and the panel, and as an empty cell in the CSV.
 */
#include "measure/measurement_record.h"

#include "platform/number_conversions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view Undefined = "undefined";

std::string optionalNumber(const std::optional<double>& value, std::string_view missing)
{
    return value ? resultNumber(*value) : std::string(missing);
}

/** A CSV cell: quoted, with quotes doubled, when it holds a comma, a quote or a line break. */
std::string csvCell(const std::string& text)
{
    // Only text holding a comma, quote, CR or LF is quoted; for example a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Joins reasons with single spaces and skips empty ones, so a record with nothing missing keeps an
// empty note.
void appendNote(std::string& note, const std::string& reason)
{
    if (reason.empty())
        return;
    if (!note.empty())
        note += ' ';
    note += reason;
}

} // namespace

std::string resultNumber(double value)
{
    return FloatToStr(value, '.');
}

MeasurementRecord directRecord(const ContinuumMarks& marks, const LineMeasurement& m)
{
    MeasurementRecord r;
    r.kind = "direct";
    // The marks are stored lower X first, whichever order they were clicked in.
    r.x1 = marks.low();
    r.x2 = marks.high();
    r.centre = m.centre;
    r.continuum = m.continuumAtCentre;
    r.flux = m.flux;
    r.ew = m.equivalentWidth.value;
    r.fwhm = m.fwhm.value;
    r.peak = m.peak;
    r.centreError = m.centreError;
    r.fluxError = m.fluxError;
    r.ewError = m.ewError;
    // The error source is set from fluxError alone; without it the record names no source and
    // needs no error columns.
    if (m.fluxError)
        r.errors = "sigma";
    appendNote(r.note, m.equivalentWidth.missingReason);
    appendNote(r.note, m.fwhm.missingReason);
    appendNote(r.note, m.errorsMissingReason);
    return r;
}

MeasurementRecord gaussianRecord(const ContinuumMarks& marks, const GaussianFit& fit)
{
    MeasurementRecord r;
    r.kind = "gaussian";
    r.x1 = marks.low();
    r.x2 = marks.high();
    r.centre = fit.centre;
    r.continuum = fit.continuumAtCentre;
    r.flux = fit.flux;
    r.ew = fit.equivalentWidth.value;
    r.fwhm = fit.fwhm;
    r.sigma = fit.sigma;
    r.amplitude = fit.amplitude;
    r.rms = fit.rms;
    r.centreError = fit.centreError;
    r.sigmaError = fit.sigmaError;
    r.amplitudeError = fit.amplitudeError;
    r.fwhmError = fit.fwhmError;
    r.fluxError = fit.fluxError;
    r.ewError = fit.ewError;
    // A fit always names a source, "residuals" when it did not weigh by σ, so every Gaussian
    // record needs the error columns.
    r.errors = fit.errorsFromSigma ? "sigma" : "residuals";
    appendNote(r.note, fit.equivalentWidth.missingReason);
    appendNote(r.note, fit.sigmaIgnoredReason);
    return r;
}

std::vector<RecordField> recordFields(const MeasurementRecord& r)
{
    // The third member marks fields that the result line prints even when missing; it leaves out
    // the others when they are empty. The CSV writes every field either way.
    return {
        {"x1", r.x1, true},
        {"x2", r.x2, true},
        {"centre", r.centre, true},
        {"continuum", r.continuum, true},
        {"flux", r.flux, true},
        {"ew", r.ew, true},
        {"fwhm", r.fwhm, true},
        {"peak", r.peak, false},
        {"sigma", r.sigma, false},
        {"amplitude", r.amplitude, false},
        {"rms", r.rms, false},
        {"centre_err", r.centreError, false},
        {"sigma_err", r.sigmaError, false},
        {"amplitude_err", r.amplitudeError, false},
        {"fwhm_err", r.fwhmError, false},
        {"flux_err", r.fluxError, false},
    };
}

bool needsErrorColumns(const MeasurementRecord& record)
{
    // A direct measurement without σ has neither an ew error nor a source, so it fits a log of the
    // older columns.
    return record.ewError || !record.errors.empty();
}

std::string measureOutputLine(const MeasurementRecord& record)
{
    std::string line = "measure: kind=" + record.kind;
    for (const RecordField& field : recordFields(record)) {
        if (!field.value && !field.always)
            continue;
        line += ' ';
        line += field.name;
        line += '=';
        line += optionalNumber(field.value, Undefined);
    }
    if (record.ewError)
        line += " ew_err=" + resultNumber(*record.ewError);
    if (!record.errors.empty())
        line += " errors=" + record.errors;
    return line;
}

std::string linesCsvHeader(bool withErrorColumns)
{
    std::string header = "kind";
    // A default record is enough, as only the field names are read.
    for (const RecordField& field : recordFields(MeasurementRecord{})) {
        header += ',';
        header += field.name;
    }
    return header + (withErrorColumns ? ",note,ew_err,errors" : ",note");
}

std::string linesCsvRow(const MeasurementRecord& record, bool withErrorColumns)
{
    std::string row = csvCell(record.kind);
    for (const RecordField& field : recordFields(record)) {
        row += ',';
        row += optionalNumber(field.value, "");
    }
    row += ',' + csvCell(record.note);
    // Once a log has the error columns, every row fills them, even with empty cells, so the table
    // stays rectangular.
    if (withErrorColumns)
        row += ',' + optionalNumber(record.ewError, "") + ',' + csvCell(record.errors);
    return row;
}

namespace {

/** " (unit)" after a column name, or nothing when the unit is unknown. */
std::string unitSuffix(const std::string& unit)
{
    return unit.empty() ? std::string() : " (" + unit + ")";
}

/** The power of ten of the leading digit of a finite value that is not 0. */
int leadingDecade(double value)
{
    // log10 of 0 is minus infinity, so callers keep 0 and non-finite values out.
    return static_cast<int>(std::floor(std::log10(std::abs(value))));
}

std::string cellWithError(double value, const std::optional<double>& error)
{
    return error ? valueWithError(value, *error) : resultNumber(value);
}

std::string cellWithError(const std::optional<double>& value, const std::optional<double>& error)
{
    return value ? cellWithError(*value, error) : std::string(Undefined);
}

} // namespace

std::string panelToolTip(const MeasurementRecord& record)
{
    std::string tip = record.note;
    // Residual errors are flagged in the tooltip, as the cell alone does not show where they come
    // from.
    if (record.errors == "residuals")
        appendNote(tip, "Errors from the residuals (no usable sigma).");
    return tip;
}

std::string valueWithError(double value, double error)
{
    // An error that is not finite or not positive cannot set a precision, so both numbers print in
    // full.
    if (!std::isfinite(value) || !std::isfinite(error) || error <= 0)
        return resultNumber(value) + " ± " + resultNumber(error);
    // The value reaches down to the error's second digit, and shows at least 5 digits.
    const int digits = value == 0 ? 2 : std::clamp(leadingDecade(value) - leadingDecade(error) + 2, 5, 15);
    return resultNumber(static_cast<double>(roundToSignificantDigits(value, digits))) + " ± " +
           resultNumber(static_cast<double>(roundToSignificantDigits(error, 2)));
}

std::vector<std::string> panelHeader(const PanelUnits& units)
{
    const std::string x = unitSuffix(units.spectral);
    // Flux is summed over X, so its unit is flux × spectral, left off when either unit is unknown.
    const std::string fluxTimesX = units.spectral.empty() || units.flux.empty()
                                       ? std::string()
                                       : unitSuffix(units.flux + " × " + units.spectral);
    return {"X range" + x, "continuum" + unitSuffix(units.flux),
            "centre" + x,  "flux" + fluxTimesX,
            "W" + x,       "FWHM" + x,
            "kind"};
}

std::vector<std::string> panelCells(const MeasurementRecord& r)
{
    // The cells follow panelHeader's order, with kind last.
    return {resultNumber(r.x1) + " - " + resultNumber(r.x2),
            resultNumber(r.continuum),
            cellWithError(r.centre, r.centreError),
            cellWithError(r.flux, r.fluxError),
            cellWithError(r.ew, r.ewError),
            cellWithError(r.fwhm, r.fwhmError),
            r.kind};
}

std::string panelRowsText(const std::vector<const MeasurementRecord*>& records, const PanelUnits& units)
{
    // Cells are joined by tabs and each row ends in LF, the header row first, then the records in
    // the order given.
    const auto appendRow = [](std::string& text, const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += cells[i];
        }
        text += '\n';
    };
    std::string text;
    appendRow(text, panelHeader(units));
    for (const MeasurementRecord* record : records)
        appendRow(text, panelCells(*record));
    return text;
}
