#include "import/text_spectrum_reader.h"

#include "import/blank_separated.h"
#include "import/column_roles.h"

#include <algorithm>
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

/**
 * The content lines of a text one at a time (comments and empty lines skipped, the ECSV column units
 * gathered on the way): a table of millions of lines is never held as lines.
 */
class ContentLines {
  public:
    ContentLines(std::string_view text, std::vector<ColumnUnit>& units) : text_(text), units_(units) {}

    /** The next content line into `line`; false at the end of the text. */
    bool next(Line& line)
    {
        while (start_ < text_.size()) {
            std::size_t end = text_.find_first_of("\r\n", start_);
            if (end == std::string_view::npos)
                end = text_.size();
            ++number_;
            const std::string_view content = trimmed(text_.substr(start_, end - start_));
            // CR LF is one line break.
            start_ = end + (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n' ? 2 : 1);
            if (content.empty())
                continue;
            if (content.front() == '#' || content.front() == '%' || content.front() == '!' ||
                content.front() == ';') {
                const std::size_t words = content.find_first_not_of("#%!;");
                comment_ = trimmed(content.substr(words == std::string_view::npos ? content.size() : words));
                if (comment_.rfind("- {", 0) == 0)
                    units_.push_back({ecsvValue(comment_, "name:"), ecsvValue(comment_, "unit:")});
                continue;
            }
            line.number = number_;
            line.fields = splitFields(content);
            line.decimalComma = separatorOf(content) == ';';
            line.commentAbove = comment_;
            return true;
        }
        return false;
    }

  private:
    std::string_view text_;
    std::vector<ColumnUnit>& units_;
    std::string_view comment_;
    std::size_t number_ = 0;
    std::size_t start_ = 0;
};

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

// `above`: the content line just above the first row of numbers, when there is one.
ChosenColumns chooseColumns(const Line* above, const Line& data)
{
    const bool namesAbove = above != nullptr && above->fields.size() == data.fields.size();
    if (namesAbove) {
        const auto& names = above->fields;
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
    if (namesAbove)
        chooseSigma(chosen, above->fields);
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
    ContentLines lines(text, units);
    Line above;
    Line data;
    bool anyAbove = false;
    bool found = false;
    while (!found && lines.next(data)) {
        found = numericFields(data) >= 2;
        if (!found) {
            std::swap(above, data);
            anyAbove = true;
        }
    }
    if (!found)
        throw SpectrumFormatError("it has no line with two numbers");

    const ChosenColumns columns = chooseColumns(anyAbove ? &above : nullptr, data);
    const bool decimalComma = data.decimalComma;
    ImportedSpectrum spectrum;
    std::vector<double> sigmaValues;
    // At most a point a line: reserving that spares the doubling of the vectors as they grow.
    const auto lineBreaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const std::size_t mostPoints =
        (lineBreaks == 0 ? static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'))
                         : lineBreaks) +
        1;
    spectrum.x.reserve(mostPoints);
    spectrum.y.reserve(mostPoints);
    if (columns.sigma)
        sigmaValues.reserve(mostPoints);
    do {
        spectrum.x.push_back(requiredNumber(data, columns.x));
        spectrum.y.push_back(requiredNumber(data, columns.y));
        if (columns.sigma)
            sigmaValues.push_back(requiredNumber(data, *columns.sigma));
    } while (lines.next(data));
    if (columns.logWavelength)
        raiseTenToEach(spectrum.x, "the " + columns.xName + " column (log10)");
    spectrum.source = "from the text table, " + columns.note +
                      (decimalComma ? ", fields split at ';' with decimal commas" : "");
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
