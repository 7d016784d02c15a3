#include "import/text_spectrum_reader.h"

#include "import/blank_separated.h"
#include "import/column_roles.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

struct Line {
    std::size_t number;
    std::vector<std::string_view> fields;
    /** Fields separated by ';' write their decimals with ',' (6500,5;1,023). */
    bool decimalComma = false;
    /** The last comment line above this one, its comment marks off: a commented header of names. */
    std::string_view commentAbove;
};

/** What the comment lines say of the columns: ECSV's "# - {name: wave, unit: Angstrom, ...}". */
struct ColumnUnit {
    std::string name;
    std::string unit;
};

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string_view unquoted(std::string_view field)
{
    if (field.size() >= 2 && (field.front() == '"' || field.front() == '\'') && field.back() == field.front())
        return field.substr(1, field.size() - 2);
    return field;
}

// Semicolons separate when there are any (their fields may hold decimal commas), then commas, then
// tabs, else runs of blanks.
char separatorOf(std::string_view line)
{
    return line.find(';') != std::string_view::npos    ? ';'
           : line.find(',') != std::string_view::npos  ? ','
           : line.find('\t') != std::string_view::npos ? '\t'
                                                       : ' ';
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    const char separator = separatorOf(line);
    if (separator == ' ') {
        for (std::string_view field : blankSeparated(line))
            fields.push_back(unquoted(field));
        return fields;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(unquoted(trimmed(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

/**
 * A number in C notation; "nan" and "inf" read as such (they are left out later). With
 * `decimalComma` one ',' is the decimal mark and a '.' makes it no number (a thousands mark is not
 * guessed at).
 */
std::optional<double> number(std::string_view field, bool decimalComma = false)
{
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty())
        return std::nullopt;
    std::string withPoint;
    if (decimalComma && field.find(',') != std::string_view::npos) {
        if (field.find('.') != std::string_view::npos || field.find(',') != field.rfind(','))
            return std::nullopt;
        withPoint.assign(field);
        withPoint[withPoint.find(',')] = '.';
        field = withPoint;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (end != field.data() + field.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    if (error != std::errc())
        return std::nullopt;
    return value;
}

int numericFields(const Line& line)
{
    int count = 0;
    for (std::string_view field : line.fields)
        count += number(field, line.decimalComma).has_value() ? 1 : 0;
    return count;
}

// The value of "key: value" in an ECSV column line, up to the next ',' or '}'.
std::string ecsvValue(std::string_view line, std::string_view key)
{
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos)
        return {};
    const std::size_t start = at + key.size();
    const std::size_t end = line.find_first_of(",}", start);
    return std::string(
        unquoted(trimmed(line.substr(start, end == std::string_view::npos ? end : end - start))));
}

std::vector<Line> contentLines(std::string_view text, std::vector<ColumnUnit>* units = nullptr)
{
    std::vector<Line> lines;
    std::string_view comment;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        ++number;
        const std::string_view line = trimmed(text.substr(start, end - start));
        // CR LF is one line break.
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
        if (line.empty())
            continue;
        if (line.front() == '#' || line.front() == '%' || line.front() == '!' || line.front() == ';') {
            comment = trimmed(line.substr(line.find_first_not_of("#%!;") == std::string_view::npos
                                              ? line.size()
                                              : line.find_first_not_of("#%!;")));
            if (units != nullptr && comment.rfind("- {", 0) == 0)
                units->push_back({ecsvValue(comment, "name:"), ecsvValue(comment, "unit:")});
            continue;
        }
        lines.push_back({number, splitFields(line), separatorOf(line) == ';', comment});
    }
    return lines;
}

struct ChosenColumns {
    std::size_t x = 0;
    std::size_t y = 1;
    bool logWavelength = false;
    std::string note;
    std::string xName;
    std::string yName;
    /** The column of σ, when a header names one (err, sigma, ivar, var, ...). */
    std::optional<std::size_t> sigma;
    SigmaKind sigmaKind = SigmaKind::None;
    std::string sigmaName;
};

// The first column the names call an uncertainty, other than X and Y.
void chooseSigma(ChosenColumns& chosen, const std::vector<std::string_view>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const SigmaKind kind = sigmaKind(names[i]);
        if (kind == SigmaKind::None || i == chosen.x || i == chosen.y)
            continue;
        chosen.sigma = i;
        chosen.sigmaKind = kind;
        chosen.sigmaName = names[i];
        return;
    }
}

ChosenColumns chooseColumns(const std::vector<Line>& lines, std::size_t firstData)
{
    const Line& data = lines[firstData];
    if (firstData > 0 && lines[firstData - 1].fields.size() == data.fields.size()) {
        const auto& names = lines[firstData - 1].fields;
        std::optional<std::size_t> wavelength, flux;
        bool logWavelength = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const ColumnRole role = columnRole(names[i]);
            if ((role == ColumnRole::Wavelength || role == ColumnRole::LogWavelength) && !wavelength) {
                wavelength = i;
                logWavelength = role == ColumnRole::LogWavelength;
            } else if (role == ColumnRole::Flux && !flux) {
                flux = i;
            }
        }
        if (wavelength && flux) {
            ChosenColumns chosen{*wavelength,
                                 *flux,
                                 logWavelength,
                                 "X from column \"" + std::string(names[*wavelength]) +
                                     "\", Y from column \"" + std::string(names[*flux]) + "\"",
                                 std::string(names[*wavelength]),
                                 std::string(names[*flux])};
            chooseSigma(chosen, names);
            return chosen;
        }
    }
    ChosenColumns chosen;
    std::vector<std::size_t> numeric;
    for (std::size_t i = 0; i < data.fields.size() && numeric.size() < 2; ++i)
        if (number(data.fields[i], data.decimalComma))
            numeric.push_back(i);
    chosen.x = numeric[0];
    chosen.y = numeric[1];
    chosen.note =
        "X from column " + std::to_string(chosen.x + 1) + ", Y from column " + std::to_string(chosen.y + 1);
    // A commented header of names ("# wave flux err") names σ only; X and Y stay the first two numbers.
    const std::vector<std::string_view> commented = splitFields(data.commentAbove);
    if (commented.size() == data.fields.size())
        chooseSigma(chosen, commented);
    if (firstData > 0 && lines[firstData - 1].fields.size() == data.fields.size())
        chooseSigma(chosen, lines[firstData - 1].fields);
    return chosen;
}

double requiredNumber(const Line& line, std::size_t column)
{
    if (column >= line.fields.size())
        throw SpectrumFormatError("line " + std::to_string(line.number) + " has " +
                                  std::to_string(line.fields.size()) + " fields, too few for column " +
                                  std::to_string(column + 1));
    const std::optional<double> value = number(line.fields[column], line.decimalComma);
    if (!value)
        throw SpectrumFormatError("line " + std::to_string(line.number) + " holds \"" +
                                  std::string(line.fields[column]) + "\" where a number belongs");
    return *value;
}

} // namespace

ImportedSpectrum readTextSpectrum(std::string_view text)
{
    // Editors on Windows begin UTF-8 files with a byte-order mark; it is no part of the first line.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    std::vector<ColumnUnit> units;
    const std::vector<Line> lines = contentLines(text, &units);
    std::size_t firstData = 0;
    while (firstData < lines.size() && numericFields(lines[firstData]) < 2)
        ++firstData;
    if (firstData == lines.size())
        throw SpectrumFormatError("it has no line with two numbers");

    const ChosenColumns columns = chooseColumns(lines, firstData);
    ImportedSpectrum spectrum;
    std::vector<double> sigmaValues;
    for (std::size_t i = firstData; i < lines.size(); ++i) {
        const double x = requiredNumber(lines[i], columns.x);
        spectrum.x.push_back(x);
        spectrum.y.push_back(requiredNumber(lines[i], columns.y));
        if (columns.sigma)
            sigmaValues.push_back(requiredNumber(lines[i], *columns.sigma));
    }
    if (columns.logWavelength)
        raiseTenToEach(spectrum.x, "the " + columns.xName + " column (log10)");
    spectrum.source = "from the text table, " + columns.note +
                      (lines[firstData].decimalComma ? ", fields split at ';' with decimal commas" : "");
    for (const ColumnUnit& unit : units) {
        if (!columns.xName.empty() && unit.name == columns.xName)
            spectrum.spectralUnit = unit.unit;
        if (!columns.yName.empty() && unit.name == columns.yName)
            spectrum.fluxUnit = unit.unit;
    }
    if (columns.logWavelength && spectrum.spectralUnit.empty())
        spectrum.spectralUnit = "Angstrom";
    if (columns.sigma)
        attachSigma(spectrum, columns.sigmaKind, sigmaValues,
                    "column \"" + columns.sigmaName + "\"" + sigmaConversionNote(columns.sigmaKind));
    keepValidPoints(spectrum);
    return spectrum;
}
