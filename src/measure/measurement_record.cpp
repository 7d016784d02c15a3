#include "measure/measurement_record.h"

#include "platform/number_conversions.h"

namespace {

constexpr std::string_view Undefined = "undefined";

std::string optionalNumber(const std::optional<double>& value, std::string_view missing)
{
    return value ? resultNumber(*value) : std::string(missing);
}

/** A CSV cell: quoted, with quotes doubled, when it holds a comma, a quote or a line break. */
std::string csvCell(const std::string& text)
{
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
    r.x1 = marks.low();
    r.x2 = marks.high();
    r.centre = m.centre;
    r.continuum = m.continuumAtCentre;
    r.flux = m.flux;
    r.ew = m.equivalentWidth.value;
    r.fwhm = m.fwhm.value;
    r.peak = m.peak;
    appendNote(r.note, m.equivalentWidth.missingReason);
    appendNote(r.note, m.fwhm.missingReason);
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
    appendNote(r.note, fit.equivalentWidth.missingReason);
    return r;
}

std::vector<RecordField> recordFields(const MeasurementRecord& r)
{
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
    return line;
}

std::string linesCsvHeader()
{
    std::string header = "kind";
    for (const RecordField& field : recordFields(MeasurementRecord{})) {
        header += ',';
        header += field.name;
    }
    return header + ",note";
}

std::string linesCsvRow(const MeasurementRecord& record)
{
    std::string row = csvCell(record.kind);
    for (const RecordField& field : recordFields(record)) {
        row += ',';
        row += optionalNumber(field.value, "");
    }
    return row + ',' + csvCell(record.note);
}

std::vector<std::string> panelHeader()
{
    return {"X range", "continuum", "centre", "flux", "W", "FWHM", "kind"};
}

std::vector<std::string> panelCells(const MeasurementRecord& r)
{
    return {resultNumber(r.x1) + " - " + resultNumber(r.x2),
            resultNumber(r.continuum),
            resultNumber(r.centre),
            resultNumber(r.flux),
            optionalNumber(r.ew, Undefined),
            optionalNumber(r.fwhm, Undefined),
            r.kind};
}

std::string panelRowsText(const std::vector<const MeasurementRecord*>& records)
{
    const auto appendRow = [](std::string& text, const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += cells[i];
        }
        text += '\n';
    };
    std::string text;
    appendRow(text, panelHeader());
    for (const MeasurementRecord* record : records)
        appendRow(text, panelCells(*record));
    return text;
}
