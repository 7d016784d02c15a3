/*
 * Builds catalogue rows from the output lines of a batch outcome, writes them as CSV, JSON lines
 * or FITS according to the file extension, and merges catalogues of one format. catalogueRows
 * keeps the last continuum and xcorr lines, pairs each measure line with the continuum source of
 * the mark line before it, and makes one row per measure, or a single row when there is none. Each
 * row carries quality bits from inputQuality. Each cell records whether it is missing
 * ("undefined") or a single number, which decides between an empty CSV field, a JSON null and a
 * JSON number. Merging reads every input, checks its shape, and writes the union of columns
 * through the same writers.
 */
#include "script/batch_catalogue.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/number_conversions.h"
#include "script/catalogue_fits.h"
#include "script/json_text.h"
#include "script/parameter_table.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

// The read limit for a merged input is 2 to the 32nd power bytes, which is 4 GiB.
constexpr std::uint64_t MaxCatalogueBytes = std::uint64_t{1} << 32;

bool startsWith(const std::string& text, std::string_view prefix)
{
    // rfind from position 0 can match only at the start of the text.
    return text.rfind(prefix, 0) == 0;
}

bool containsAny(const std::string& text, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const char* part) { return text.find(part) != std::string::npos; });
}

/** The key=value words of a result line after its "name: "; a word without '=' belongs to the value
 * before it. */
std::vector<std::pair<std::string, std::string>> resultFields(const std::string& line)
{
    std::vector<std::pair<std::string, std::string>> fields;
    // Callers pass only lines that begin with a "name: " prefix.
    std::istringstream words(line.substr(line.find(": ") + 2));
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        // Example: "a=1 b=x y c=2" gives a=1, b="x y" and c=2. A word before the first key is
        // dropped, and a word starting with '=' is joined to the previous value.
        if (equals == std::string::npos || equals == 0) {
            if (!fields.empty())
                fields.back().second += " " + word;
            continue;
        }
        fields.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return fields;
}

CatalogueCell cell(std::string name, std::string value)
{
    CatalogueCell made{std::move(name), std::move(value)};
    // "undefined" marks a missing value. A cell is a number only if it is one word that
    // readCNumber accepts, so 12.5 counts and "12 mm" does not.
    made.missing = made.value == "undefined";
    made.number = !made.missing && !made.value.empty() && made.value.find(' ') == std::string::npos &&
                  readCNumber(made.value).has_value();
    return made;
}

void addFields(CatalogueRow& row, const std::string& prefix, const std::string& line)
{
    for (auto& [name, value] : resultFields(line))
        row.push_back(cell(prefix + name, value));
}

std::string csvCell(const std::string& value)
{
    // A field is quoted only when it holds a comma, quote, carriage return or line feed, with
    // inner quotes doubled; for example, a,b is written as "a,b".
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string extensionOf(const std::filesystem::path& file)
{
    return file.extension().string();
}

} // namespace

unsigned inputQuality(const BatchOutcome& outcome)
{
    unsigned quality = 0;
    if (outcome.result == BatchResult::Missing || outcome.result == BatchResult::Unreadable)
        quality |= QualityUnreadable;
    if (outcome.result == BatchResult::Failed) {
        // The outside-spectrum message is checked before the timeout, so a failed run gets exactly
        // one of these three bits.
        if (outcome.message.find("lies outside the spectrum") != std::string::npos)
            quality |= QualityOutsideSpectrum;
        else if (outcome.timedOut)
            quality |= QualityTimedOut;
        else
            quality |= QualityFailed;
    }
    // Only "message: " lines are searched. Several bits can be set together, since each test ORs
    // its own bit.
    for (const std::string& line : outcome.lines) {
        if (!startsWith(line, "message: "))
            continue;
        if (containsAny(line, {"did not converge", "cannot determine a Gaussian"}))
            quality |= QualityNotConverged;
        if (containsAny(line, {"points left for", "holds no point", "at least 4 pixels",
                               "no point of the spectrum between", "all points were rejected"}))
            quality |= QualityTooFewPoints;
    }
    return quality;
}

std::vector<CatalogueRow> catalogueRows(const BatchOutcome& outcome, const CatalogueProvenance& provenance)
{
    std::string continuum, xcorr, markSource;
    std::vector<std::pair<std::string, std::string>> measures; // the line, the continuum of its marks
    for (const std::string& line : outcome.lines) {
        if (startsWith(line, "continuum: "))
            continuum = line;
        else if (startsWith(line, "xcorr: "))
            xcorr = line;
        else if (startsWith(line, "mark: "))
            markSource = line.substr(line.find(" continuum=") + 11);
        else if (startsWith(line, "measure: "))
            measures.emplace_back(line, markSource);
    }
    const unsigned quality = inputQuality(outcome);
    std::vector<CatalogueRow> rows;
    const auto row = [&](std::size_t measurement, const std::string* measure, const std::string& source) {
        unsigned bits = quality;
        // A measure whose line lacks " errors=sigma" adds the no-sigma bit to that row only.
        if (measure != nullptr && measure->find(" errors=sigma") == std::string::npos)
            bits |= QualityNoSigma;
        // status and reason are built directly, not through cell, so they are never checked for
        // "undefined" or for being a number.
        CatalogueRow made{cell("file", outcome.input),
                          cell("row", "1"),
                          cell("measurement", std::to_string(measurement)),
                          {"status", resultWord(outcome.result)},
                          {"reason", outcome.message},
                          cell("quality", std::to_string(bits))};
        if (measure != nullptr) {
            addFields(made, "measure_", *measure);
            made.push_back({"measure_continuum_from", source.empty() ? "marks" : source});
        }
        if (!continuum.empty())
            addFields(made, "continuum_", continuum);
        if (!xcorr.empty())
            addFields(made, "xcorr_", xcorr);
        made.push_back({"program_version", provenance.programVersion});
        made.push_back({"script_sha256", provenance.scriptSha256});
        // The file cell is forced to text, so an input named like a number is still written as a
        // JSON string.
        made.front().number = false;
        rows.push_back(std::move(made));
    };
    // Without a measure, one row numbered 0 is made; with measures, the rows are numbered from 1.
    if (measures.empty())
        row(0, nullptr, "");
    for (std::size_t i = 0; i < measures.size(); ++i)
        row(i + 1, &measures[i].first, measures[i].second);
    return rows;
}

std::vector<std::string> catalogueColumns(const std::vector<CatalogueRow>& rows)
{
    // Columns appear in the order their names are first seen across all rows, so a column found
    // only in a later row goes to the end.
    std::vector<std::string> columns;
    for (const CatalogueRow& row : rows)
        for (const CatalogueCell& c : row)
            if (std::find(columns.begin(), columns.end(), c.name) == columns.end())
                columns.push_back(c.name);
    return columns;
}

std::string catalogueCsv(const std::vector<CatalogueRow>& rows)
{
    const std::vector<std::string> columns = catalogueColumns(rows);
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i)
        text += (i == 0 ? "" : ",") + csvCell(columns[i]);
    text += "\r\n";
    for (const CatalogueRow& row : rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto found = std::find_if(row.begin(), row.end(),
                                            [&](const CatalogueCell& c) { return c.name == columns[i]; });
            if (i != 0)
                text += ',';
            // A column the row lacks, or a missing value, leaves an empty field between the
            // commas.
            if (found != row.end() && !found->missing)
                text += csvCell(found->value);
        }
        text += "\r\n";
    }
    return text;
}

std::string catalogueJsonLines(const std::vector<CatalogueRow>& rows)
{
    std::string text;
    for (const CatalogueRow& row : rows) {
        text += '{';
        for (std::size_t i = 0; i < row.size(); ++i) {
            const CatalogueCell& c = row[i];
            // A numeric cell is written again through shortestNumberText of its parsed value, so a
            // value written as 1.50 in the text is emitted as a number, not a string.
            text += (i == 0 ? "" : ", ") + jsonString(c.name) + ": " +
                    (c.missing  ? std::string("null")
                     : c.number ? shortestNumberText(*readCNumber(c.value))
                                : jsonString(c.value));
        }
        text += "}\r\n";
    }
    return text;
}

bool isCatalogueName(const std::filesystem::path& file)
{
    const std::string extension = extensionOf(file);
    // The comparison is case-sensitive, so a .CSV extension is not a catalogue name.
    return extension == ".csv" || extension == ".jsonl" || extension == ".fits";
}

void writeCatalogue(const std::filesystem::path& file, const std::vector<CatalogueRow>& rows)
{
    const std::string extension = extensionOf(file);
    std::string bytes;
    if (extension == ".fits") {
        try {
            bytes = catalogueFits(rows);
        } catch (const SpectrumFormatError& error) {
            throw FileError("Cannot write \"" + file.string() + "\": " + error.what());
        }
    } else {
        // Any extension other than .fits and .csv gets JSON lines.
        bytes = extension == ".csv" ? catalogueCsv(rows) : catalogueJsonLines(rows);
    }
    replaceFileWhole({file.string(), file}, bytes);
}

namespace {

std::vector<std::string> textLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A trailing carriage return is removed, and empty lines are skipped, so blank lines
        // between rows do not count.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// CSV catalogues with their columns united; a row keeps its values under its own column names.
std::string mergedCsv(const std::vector<std::pair<std::filesystem::path, std::string>>& texts)
{
    std::vector<CatalogueRow> rows;
    for (const auto& [file, text] : texts) {
        const std::vector<std::string> lines = textLines(text);
        if (lines.empty())
            throw std::runtime_error("\"" + file.string() + "\" has no header");
        const std::vector<std::string> header = csvFields(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> fields = csvFields(lines[i]);
            // Each data row must have as many fields as the header; the line number reported is
            // counted among non-empty lines.
            if (fields.size() != header.size())
                throw std::runtime_error("\"" + file.string() + "\", line " + std::to_string(i + 1) + ": " +
                                         std::to_string(fields.size()) + " fields, not " +
                                         std::to_string(header.size()));
            CatalogueRow row;
            for (std::size_t k = 0; k < header.size(); ++k)
                if (!fields[k].empty())
                    row.push_back({header[k], fields[k]});
            rows.push_back(std::move(row));
        }
    }
    return catalogueCsv(rows);
}

std::string mergedJsonLines(const std::vector<std::pair<std::filesystem::path, std::string>>& texts)
{
    std::string merged;
    for (const auto& [file, text] : texts) {
        const std::vector<std::string> lines = textLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            try {
                // Each line must parse as a JSON object; it is then copied verbatim with a CRLF
                // ending, with no merging of keys.
                if (!std::holds_alternative<JsonNode::Object>(parseJsonNode(lines[i]).value))
                    throw JsonError("not an object");
            } catch (const JsonError& error) {
                throw std::runtime_error("\"" + file.string() + "\", line " + std::to_string(i + 1) + ": " +
                                         error.what());
            }
            merged += lines[i] + "\r\n";
        }
    }
    return merged;
}

// CSV or JSON lines catalogues, read whole.
std::string mergedText(const std::filesystem::path& out, const std::vector<std::filesystem::path>& ins)
{
    std::vector<std::pair<std::filesystem::path, std::string>> texts;
    for (const std::filesystem::path& in : ins) {
        try {
            texts.emplace_back(in, readWholeFile({in.string(), in}, MaxCatalogueBytes));
        } catch (const FileError& error) {
            // The file error is rethrown as std::runtime_error with the same text, the exception
            // type mergeCatalogues raises for every other failure.
            throw std::runtime_error(error.what());
        }
    }
    return extensionOf(out) == ".csv" ? mergedCsv(texts) : mergedJsonLines(texts);
}

// FITS catalogues with their columns united, as CSV ones.
std::string mergedFits(const std::vector<std::filesystem::path>& ins)
{
    std::vector<CatalogueRow> rows;
    for (const std::filesystem::path& in : ins) {
        try {
            // Rows are appended in input order, and the columns are united when catalogueFits
            // writes them.
            std::vector<CatalogueRow> read = readCatalogueFits(in);
            rows.insert(rows.end(), std::make_move_iterator(read.begin()),
                        std::make_move_iterator(read.end()));
        } catch (const SpectrumFormatError& error) {
            throw std::runtime_error("\"" + in.string() +
                                     "\" is not a simple FITS catalogue: " + error.what());
        }
    }
    try {
        return catalogueFits(rows);
    } catch (const SpectrumFormatError& error) {
        throw std::runtime_error(std::string("the merged FITS catalogue cannot be made: ") + error.what());
    }
}

} // namespace

void mergeCatalogues(const std::filesystem::path& out, const std::vector<std::filesystem::path>& ins)
{
    // The name, the input list and every input's extension are checked before anything is read, so
    // none of these mistakes writes a file.
    if (!isCatalogueName(out))
        throw std::runtime_error("a catalogue is a .csv, .jsonl or .fits file, not \"" + out.string() + "\"");
    if (ins.empty())
        throw std::runtime_error("--merge-catalogues names no catalogue to merge");
    for (const std::filesystem::path& in : ins)
        if (extensionOf(in) != extensionOf(out))
            throw std::runtime_error("\"" + in.string() + "\" is not a " + extensionOf(out) + " catalogue");
    const std::string merged = extensionOf(out) == ".fits" ? mergedFits(ins) : mergedText(out, ins);
    try {
        // The output is written only after the whole merge has succeeded.
        replaceFileWhole({out.string(), out}, merged);
    } catch (const FileError& error) {
        throw std::runtime_error(error.what());
    }
}
