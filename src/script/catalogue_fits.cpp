/*
 * Writes catalogue rows as a FITS binary table and reads such a table back into rows.
 * catalogueFits gives each column a kind from all of its cells, sizes text columns to their
 * longest value, creates an empty primary image and then the CATALOGUE table, and writes column by
 * column. readCatalogueFits accepts only that two-HDU layout and turns every cell back into named
 * text, leaving out blank texts and non-finite numbers. One status value runs through several
 * cfitsio calls before a single FitsFile::check reports any failure among them.
 */
#include "script/catalogue_fits.h"

#include "import/fits_file.h"
#include "platform/number_conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace {

enum class ColumnKind { Integer, Double, Text };

// A linear search by name; with duplicate names the first cell wins, and a row without the column
// gives nullptr.
const CatalogueCell* cellOf(const CatalogueRow& row, const std::string& name)
{
    const auto found =
        std::find_if(row.begin(), row.end(), [&](const CatalogueCell& c) { return c.name == name; });
    return found == row.end() ? nullptr : &*found;
}

bool isCount(const std::string& name)
{
    return name == "quality" || name == "row" || name == "measurement";
}

// A column absent or missing in every row counts as numbers, so it gets a numeric form and is
// written as NaN, or as 0 for a count column.
ColumnKind kindOf(const std::string& name, const std::vector<CatalogueRow>& rows)
{
    const bool numbers = std::all_of(rows.begin(), rows.end(), [&](const CatalogueRow& row) {
        const CatalogueCell* c = cellOf(row, name);
        return c == nullptr || c->missing || c->number;
    });
    if (!numbers)
        return ColumnKind::Text;
    return isCount(name) ? ColumnKind::Integer : ColumnKind::Double;
}

/** The text of a column's cells; cfitsio pads them with blanks to the column's width. */
std::vector<std::string> texts(const std::string& name, const std::vector<CatalogueRow>& rows)
{
    std::vector<std::string> values;
    for (const CatalogueRow& row : rows) {
        const CatalogueCell* c = cellOf(row, name);
        values.push_back(c == nullptr || c->missing ? std::string() : c->value);
    }
    return values;
}

double numberOf(const CatalogueCell* c)
{
    // Reached only for columns that kindOf found numeric, so a present cell here is one marked as
    // a number, and the result of readCNumber is dereferenced unchecked.
    return c == nullptr || c->missing ? std::numeric_limits<double>::quiet_NaN() : *readCNumber(c->value);
}

void writeColumn(fitsfile* file, int number, ColumnKind kind, const std::string& name,
                 const std::vector<CatalogueRow>& rows, int& status)
{
    const auto count = static_cast<LONGLONG>(rows.size());
    if (kind == ColumnKind::Text) {
        std::vector<std::string> values = texts(name, rows);
        std::vector<char*> pointers;
        for (std::string& value : values)
            pointers.push_back(value.data());
        // pointers hold data() of each string in values, so values must not be resized between the
        // loop and the write.
        fits_write_col(file, TSTRING, number, 1, 1, count, pointers.data(), &status);
        return;
    }
    std::vector<double> numbers;
    for (const CatalogueRow& row : rows)
        numbers.push_back(numberOf(cellOf(row, name)));
    if (kind == ColumnKind::Double) {
        fits_write_col(file, TDOUBLE, number, 1, 1, count, numbers.data(), &status);
        return;
    }
    std::vector<std::int32_t> integers;
    for (const double value : numbers)
        integers.push_back(std::isfinite(value) ? static_cast<std::int32_t>(value) : 0);
    fits_write_col(file, TINT, number, 1, 1, count, integers.data(), &status);
}

} // namespace

std::string catalogueFits(const std::vector<CatalogueRow>& rows)
{
    const std::vector<std::string> columns = catalogueColumns(rows);
    std::vector<ColumnKind> kinds;
    std::vector<std::string> forms;
    for (const std::string& name : columns) {
        kinds.push_back(kindOf(name, rows));
        if (kinds.back() == ColumnKind::Text) {
            // The width starts at 1 so a column of empty texts still gets a valid form, "1A"; a
            // longest value of 12 characters gives "12A", while integers get "1J" (32-bit) and
            // reals "1D" (double).
            std::size_t width = 1;
            for (const std::string& value : texts(name, rows))
                width = std::max(width, value.size());
            forms.push_back(std::to_string(width) + "A");
        } else {
            forms.push_back(kinds.back() == ColumnKind::Integer ? "1J" : "1D");
        }
    }
    std::vector<char*> names;
    std::vector<char*> formPointers;
    // cfitsio takes non-const char* arrays, so the names are copied into nameTexts; the pointers
    // are taken only after both vectors are complete, so no growth moves the strings they point
    // into.
    std::vector<std::string> nameTexts = columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names.push_back(nameTexts[i].data());
        formPointers.push_back(forms[i].data());
    }

    FitsFile file;
    int status = 0;
    // An empty BYTE_IMG primary HDU with no axes comes first, since a FITS table must be an
    // extension; readCatalogueFits expects exactly this pair of HDUs.
    fits_create_img(file.get(), BYTE_IMG, 0, nullptr, &status);
    char extension[] = "CATALOGUE";
    fits_create_tbl(file.get(), BINARY_TBL, static_cast<LONGLONG>(rows.size()),
                    static_cast<int>(columns.size()), names.data(), formPointers.data(), nullptr, extension,
                    &status);
    FitsFile::check(status, "the catalogue table cannot be made");
    // The version and script hash are read from the first row only and stored under keywords of at
    // most eight characters; a first row without that column writes no key.
    if (!rows.empty()) {
        for (const auto& [key, column, comment] :
             {std::tuple{"PROGVER", "program_version", "specdesk version"},
              std::tuple{"SCRIPTSH", "script_sha256", "SHA-256 of the script"}})
            if (const CatalogueCell* c = cellOf(rows.front(), column))
                fits_update_key_str(file.get(), key, c->value.c_str(), comment, &status);
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        writeColumn(file.get(), static_cast<int>(i + 1), kinds[i], columns[i], rows, status);
    FitsFile::check(status, "the catalogue table cannot be written");
    return file.takeBytes();
}

namespace {

/** The cells of one column of the current table, after checking it is simple. */
void readColumn(const FitsFile& file, int number, LONGLONG rowCount, std::vector<CatalogueRow>& rows)
{
    int type = 0;
    long repeat = 0;
    long width = 0;
    int status = 0;
    // For a text column, repeat is its width in characters and sizes the read buffers; a number
    // column must have repeat 1, so vector columns are refused.
    fits_get_coltype(file.get(), number, &type, &repeat, &width, &status);
    FitsFile::check(status, "column " + std::to_string(number) + " cannot be read");
    const std::string name = file.text(("TTYPE" + std::to_string(number)).c_str()).value_or("");
    const bool text = type == TSTRING;
    // TBYTE, TSHORT, TINT32BIT and TLONGLONG columns read as integers, TFLOAT and TDOUBLE as
    // reals; any other type is refused.
    const bool integer = type == TSHORT || type == TINT32BIT || type == TLONGLONG || type == TBYTE;
    const bool real = type == TFLOAT || type == TDOUBLE;
    if (name.empty() || !(text || integer || real) || (!text && repeat != 1))
        throw SpectrumFormatError("column " + std::to_string(number) +
                                  (name.empty() ? "" : " (" + name + ")") +
                                  " is not one text or number a row");
    const auto count = static_cast<std::size_t>(rowCount);
    if (text) {
        // Each buffer holds repeat characters plus the terminating NUL that cfitsio writes.
        std::vector<std::string> storage(count, std::string(static_cast<std::size_t>(repeat) + 1, '\0'));
        std::vector<char*> pointers;
        for (std::string& value : storage)
            pointers.push_back(value.data());
        fits_read_col(file.get(), TSTRING, number, 1, 1, rowCount, nullptr, pointers.data(), nullptr,
                      &status);
        FitsFile::check(status, "column " + name + " cannot be read");
        for (std::size_t i = 0; i < count; ++i) {
            // Blanks at the end mean nothing in FITS (cfitsio writes an empty text as one).
            std::string value = pointers[i];
            value.erase(value.find_last_not_of(' ') + 1);
            if (!value.empty())
                rows[i].push_back({name, std::move(value)});
        }
        return;
    }
    std::vector<double> values(count);
    // Every number column is read as double; integers are then printed through long long, so 42
    // reads back as "42", while reals take their shortest text, and a NaN drops the cell from its
    // row.
    fits_read_col(file.get(), TDOUBLE, number, 1, 1, rowCount, nullptr, values.data(), nullptr, &status);
    FitsFile::check(status, "column " + name + " cannot be read");
    for (std::size_t i = 0; i < count; ++i)
        if (std::isfinite(values[i]))
            rows[i].push_back(
                {name,
                 integer ? std::to_string(static_cast<long long>(values[i])) : shortestNumberText(values[i]),
                 true});
}

} // namespace

std::vector<CatalogueRow> readCatalogueFits(const std::filesystem::path& file)
{
    FitsFile fits(file);
    // Anything other than two HDUs with a binary table at index 1 is refused, which is the layout
    // catalogueFits writes.
    if (fits.hduCount() != 2 || fits.moveTo(1) != BINARY_TBL)
        throw SpectrumFormatError("it is not one binary table after an empty primary HDU");
    int columns = 0;
    LONGLONG rowCount = 0;
    int status = 0;
    fits_get_num_cols(fits.get(), &columns, &status);
    fits_get_num_rowsll(fits.get(), &rowCount, &status);
    FitsFile::check(status, "the table cannot be read");
    // One row is made for each table row before any column is read; each column then appends its
    // cells, so a row's cells come in column order.
    std::vector<CatalogueRow> rows(static_cast<std::size_t>(rowCount));
    for (int number = 1; number <= columns; ++number)
        readColumn(fits, number, rowCount, rows);
    return rows;
}
