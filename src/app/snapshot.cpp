/*
 * Builds the JSON snapshot by hand in one growing string. ObjectWriter opens an object and writes
 * each member's key with its comma and indentation, then hands back the string so the caller
 * appends the value right after. Helpers write the state fields, controls, measurements and
 * spectrum model. snapshotJson nests them under a top-level object and sets the C locale for the
 * whole build, so printf-style numbers use '.'. Extended values become quoted 21-digit strings,
 * and doubles become bare numbers, with null for missing or non-finite values.
 */
#include "app/snapshot.h"

#include "measure/measure_session.h"
#include "measure/measurement_record.h"
#include "platform/number_c_locale.h"
#include "platform/number_conversions.h"
#include "spectrum/spectrum_header.h"
#include "spectrum/spectrum_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void appendExtended(std::string& out, Extended value)
{
    // 21 significant digits hold every 64-bit mantissa, so the text reads back to the same value.
    std::array<char, 64> buffer{};
    // Depends on the C locale set by the caller for a '.' decimal point. The quotes keep all 21
    // digits as a JSON string.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.21Lg", value);
    out += '"';
    out.append(buffer.data(), static_cast<std::size_t>(length));
    out += '"';
}

void appendBool(std::string& out, bool value)
{
    out += value ? "true" : "false";
}

// Writes the key of one member; every member but the first of an object starts on a new line.
class ObjectWriter {
  public:
    // The constructor writes the opening brace. close must be called once, after the last member,
    // to write the newline, the closing indent and the brace.
    ObjectWriter(std::string& out, const char* indent) : out_(out), indent_(indent) { out_ += "{\n"; }

    // Returns the output so the caller appends exactly one value after the ': ' before the next
    // key() or close().
    std::string& key(std::string_view name)
    {
        if (!first_)
            out_ += ",\n";
        first_ = false;
        out_ += indent_;
        appendJsonString(out_, name);
        out_ += ": ";
        return out_;
    }

    void close(const char* closingIndent)
    {
        out_ += '\n';
        out_ += closingIndent;
        out_ += '}';
    }

  private:
    std::string& out_;
    const char* indent_;
    bool first_ = true;
};

// The overloads are picked by each AppState field's type in appendState. WorkText is written
// through its str().
void field(ObjectWriter& object, std::string_view name, const std::string& text)
{
    appendJsonString(object.key(name), text);
}

void field(ObjectWriter& object, std::string_view name, const WorkText& text)
{
    appendJsonString(object.key(name), text.str());
}

void field(ObjectWriter& object, std::string_view name, Extended value)
{
    appendExtended(object.key(name), value);
}

// Integers are bare JSON numbers, unlike Extended values, which are quoted.
void field(ObjectWriter& object, std::string_view name, std::int32_t value)
{
    object.key(name) += std::to_string(value);
}

// Entries up to the last one that is not zero, so values an earlier, longer table left behind show.
template <typename Values> void field(ObjectWriter& object, std::string_view name, const Values& values)
{
    std::string& out = object.key(name);
    // Trailing zeros are trimmed, but inner zeros are kept. For example, {1.5, 0, 2, 0, 0} writes
    // ["1.5", "0", "2"], and an all-zero array writes [].
    std::size_t used = values.size();
    while (used > 0 && values[used - 1] == 0)
        --used;
    out += '[';
    for (std::size_t i = 0; i < used; ++i) {
        if (i > 0)
            out += ", ";
        appendExtended(out, values[i]);
    }
    out += ']';
}

void appendState(std::string& out, const AppState& s)
{
    ObjectWriter object(out, "    ");
// The X-macro expands to one field call per AppState member, in declaration order, with the
// member's name as its key. A member whose type has no field overload fails to compile.
#define SPECDESK_SNAPSHOT_FIELD(Type, Name) field(object, #Name, s.Name);
    SPECDESK_APP_STATE_FIELDS(SPECDESK_SNAPSHOT_FIELD)
#undef SPECDESK_SNAPSHOT_FIELD
    object.close("  ");
}

// Only Memo1 and Memo2 carry table lines. Matching them by address lets the loop over all controls
// add lines for just these two.
const TableText* tableOf(const Controls& controls, const Control* control)
{
    if (control == &controls.Memo1)
        return &controls.Memo1.lines;
    if (control == &controls.Memo2)
        return &controls.Memo2.lines;
    return nullptr;
}

void appendControls(std::string& out, const Controls& controls)
{
    ObjectWriter object(out, "    ");
    for (const auto& [name, control] : controls.all()) {
        std::string& entry = object.key(name);
        entry += "{\"text\": ";
        appendJsonString(entry, control->text);
        entry += ", \"visible\": ";
        appendBool(entry, control->visible);
        // checked is written for check boxes, radio buttons and any other control marked
        // checkable. Every other control omits the key.
        if (control->kind == ControlKind::CheckBox || control->kind == ControlKind::RadioButton ||
            control->checkable) {
            entry += ", \"checked\": ";
            appendBool(entry, control->checked);
        }
        if (const TableText* table = tableOf(controls, control)) {
            entry += ", \"lines\": [";
            bool firstLine = true;
            for (const std::string& line : table->lines()) {
                if (!firstLine)
                    entry += ", ";
                firstLine = false;
                appendJsonString(entry, line);
            }
            entry += ']';
        }
        entry += '}';
    }
    object.close("  ");
}

/** A double with every digit it needs to read back the same. */
void appendJsonNumber(std::string& out, double value)
{
    std::array<char, 32> buffer{};
    // %.17g gives every double enough digits to read back the same. Callers screen out non-finite
    // values first, because %g would write nan or inf, which JSON does not allow.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
    out.append(buffer.data(), static_cast<std::size_t>(length));
}

// Every recorded measurement: its kind, its values as JSON numbers (null when missing) and its note.
void appendMeasurements(std::string& out, const std::vector<MeasurementRecord>& records)
{
    out += '[';
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The first record starts on a new line after '[' and each later one after a comma. An
        // empty list stays "[]" on one line.
        out += i == 0 ? "\n    " : ",\n    ";
        ObjectWriter object(out, "      ");
        appendJsonString(object.key("kind"), records[i].kind);
        for (const RecordField& value : recordFields(records[i])) {
            std::string& entry = object.key(value.name);
            // A missing or non-finite value still gets its key, with null as the value.
            if (!value.value || !std::isfinite(*value.value)) {
                entry += "null";
                continue;
            }
            appendJsonNumber(entry, *value.value);
        }
        appendJsonString(object.key("note"), records[i].note);
        // Listed only when there are errors to describe, so a dump without them keeps its lines.
        if (records[i].ewError && std::isfinite(*records[i].ewError))
            appendJsonNumber(object.key("ew_err"), *records[i].ewError);
        if (!records[i].errors.empty())
            appendJsonString(object.key("errors"), records[i].errors);
        object.close("    ");
    }
    out += records.empty() ? "]" : "\n  ]";
}

void appendNumberOrNull(std::string& out, std::optional<double> value)
{
    if (!value || !std::isfinite(*value)) {
        out += "null";
        return;
    }
    // The shortest text that reads back to the same double, as the header wrote it.
    out += shortestNumberText(*value);
}

// The spectrum model: where the spectrum came from, its σ, mask, units and what identifies it.
void appendSpectrum(std::string& out, const SpectrumModel& model, const SpectrumSigma& read)
{
    ObjectWriter object(out, "    ");
    field(object, "file", model.file);
    // The spectrum is summarised by counts rather than contents: x values, σ values read, masked
    // points (std::count of true entries) and header cards.
    object.key("points") += std::to_string(model.x.size());
    appendBool(object.key("sigma"), model.sigma.has_value());
    field(object, "sigmaSource", model.sigmaSource);
    appendBool(object.key("sigmaInTable"), model.sigmaInTable());
    object.key("sigmaRead") += std::to_string(read.sigma.size());
    object.key("masked") += std::to_string(std::count(model.masked.begin(), model.masked.end(), true));
    field(object, "spectralUnit", model.spectralUnit);
    field(object, "fluxUnit", model.fluxUnit);
    field(object, "medium", mediumName(model.medium));
    field(object, "object", model.observation.object);
    appendNumberOrNull(object.key("ra"), model.observation.ra);
    appendNumberOrNull(object.key("dec"), model.observation.dec);
    field(object, "dateObs", model.observation.dateObs);
    appendNumberOrNull(object.key("exposure"), model.observation.exposure);
    field(object, "site", model.observation.site);
    object.key("headerCards") += std::to_string(model.header.size());
    object.close("  ");
}

} // namespace

std::string extendedText(Extended value)
{
    // The C locale scope makes the digits use '.'. The substring drops the two quotes that
    // appendExtended adds.
    const CLocaleScope cLocale;
    std::string out;
    appendExtended(out, value);
    return out.substr(1, out.size() - 2);
}

void appendJsonString(std::string& out, std::string_view bytes)
{
    out += '"';
    for (const char c : bytes) {
        // Bytes are compared as unsigned, so bytes 0x80 to 0xFF reach the Latin-1 branch instead
        // of turning negative.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0xF];
            } else if (byte >= 0x80) {
                // Latin-1: the byte is the code point, two bytes of UTF-8.
                out += static_cast<char>(0xC0 | (byte >> 6));
                // For 0xE9, 0xC0 | (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9, giving the
                // two-byte UTF-8 sequence C3 A9.
                out += static_cast<char>(0x80 | (byte & 0x3F));
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string snapshotJson(const App& app, bool closed)
{
    // Number text with '.', whatever locale the process runs under.
    const CLocaleScope cLocale;
    std::string out;
    // Reserves 64 KiB up front. A larger snapshot simply grows the string.
    out.reserve(1 << 16);
    ObjectWriter top(out, "  ");
    appendState(top.key("state"), app.state);
    // The separator character is written as a one-character JSON string.
    appendJsonString(top.key("decimalSeparator"), std::string_view(&app.DecimalSeparator, 1));
    appendControls(top.key("controls"), app.controls);
    const Raster& raster = app.controls.Image1.picture.raster();
    // Only the picture's width, height and bits per pixel are recorded, not its pixels.
    top.key("picture") += "{\"width\": " + std::to_string(raster.width()) +
                          ", \"height\": " + std::to_string(raster.height()) +
                          ", \"bitsPerPixel\": " + std::to_string(raster.bitsPerPixel()) + "}";
    // part<T>() fetches subsystem state from the context. SpectrumSigma is passed separately so
    // the spectrum entry can report how many σ values were read.
    appendMeasurements(top.key("measurements"), app.part<MeasureSession>().records);
    appendSpectrum(top.key("spectrum"), app.part<SpectrumModel>(), app.part<SpectrumSigma>());
    appendBool(top.key("closed"), closed);
    // The top object closes at column 0, and the text ends with a newline.
    top.close("");
    out += '\n';
    return out;
}
