#include "table/scan_table.h"

#include "platform/memory_pages.h"
#include "platform/number_conversions.h"
#include "spectrum/spectrum_model.h"
#include "table/error_hints.h"
#include "table/remembered_scan.h"
#include "table/table_format.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t none = std::string::npos;

// Lines at least this long that are also most of their table are read in place.
constexpr std::size_t InPlaceLineBytes = 64 * 1024;

// A first line without blank, ',' or '.' is a count line: the number of lines including itself.
bool isCountLine(std::string_view line)
{
    return line.find_first_of(" ,.") == none;
}

// `line` (a view into `table`) into `text`. A line that is most of its table (a whole file read as
// one line) is read in place, as a copy would double what the table costs; other lines are copied, so
// that no table that has since changed is kept alive for its last line.
void readLine(WorkText& text, const TableText& table, std::string_view line)
{
    if (line.size() >= InPlaceLineBytes) {
        std::shared_ptr<const std::string> bytes = table.sharedBytes();
        if (line.size() * 2 >= bytes->size()) {
            text = WorkText::sharing(std::move(bytes), line);
            return;
        }
    }
    text = line;
}

// Splits `line` into the X text and the Y text the column mode picks; `rest` is the Y part trimmed
// (none with two columns). The texts are assigned, not rebuilt, so their storage is reused from line
// to line.
void splitFields(const WorkText& line, WorkText& x, WorkText& y, WorkText* rest,
                 const TableScanSettings& settings)
{
    const std::size_t p = line.find(' ');
    if (p == none) {
        x = line;
        y = line;
    } else {
        x.assign(line, 0, p);
        y.assign(line, p + 1);
    }
    if (settings.twoColumns)
        return; // two columns: Y is the rest of the line as it stands

    *rest = y;
    rest->trimBlanksAndControls();
    const std::size_t q = rest->find(' ');
    if (settings.thirdOfThree) {
        if (q == none)
            y = *rest;
        else
            y.assign(*rest, q + 1);
    } else if (settings.secondOfThree) {
        if (q == none)
            y = *rest;
        else
            y.assign(*rest, 0, q);
    } else if (q == none) {
        y = *rest;
    } else {
        y.clear(); // more than two fields without a column mode: refused below
    }
}

// The field after Y in the trimmed rest of a line of three columns; empty when there is none.
WorkText sigmaFieldOf(const WorkText& rest)
{
    WorkText field;
    const std::size_t q = rest.find(' ');
    if (q == none)
        return field;
    field.assign(rest, q + 1);
    field.trimBlanksAndControls();
    if (const std::size_t r = field.find(' '); r != none) {
        WorkText first;
        first.assign(field, 0, r);
        field = std::move(first);
    }
    return field;
}

// σ of a line from the trimmed rest of it; "" when it is usable, else why not. The reason is written
// only for a refusal, with the field as the line has it (the reading turns its '.' into ',').
std::string readSigmaField(const WorkText& rest, char separator, int line, Extended& sigma)
{
    WorkText field = sigmaFieldOf(rest);
    const auto refusal = [&](const std::string& why) { return "line " + std::to_string(line + 1) + why; };
    if (field.empty())
        return refusal(" has no third column");
    try {
        readyCommaNumber(separator, field);
        sigma = field.toFloat(separator);
    } catch (const ConversionError&) {
        return refusal(" holds \"" + sigmaFieldOf(rest).str() + "\" where sigma belongs");
    }
    if (!(std::isfinite(sigma) && sigma > 0))
        return refusal(" holds sigma " + sigmaFieldOf(rest).str() + ", which is not above zero");
    return {};
}

template <typename T> void moveIfSet(T& field, std::optional<T>& value)
{
    if (value)
        field = std::move(*value);
}

} // namespace

TableScan scanTable(const TableText& table, const TableScanSettings& settings, char separator)
{
    // σ follows Y only when Y is the second column.
    const bool readSigma = settings.readSigma && settings.secondOfThree;
    TableScan scan;
    scan.separator = separator;
    int count = table.count();
    int start = 0;
    if (count > 0) {
        const std::string_view first = trimmedView(table.lineView(0));
        readLine(scan.lineText.emplace(), table, first);
        if (isCountLine(first)) {
            try {
                count = StrToInt(first);
            } catch (const ConversionError& error) {
                scan.refusal = error;
                scan.refusedLine = 0;
                return scan;
            }
            start = 1;
        }
    }
    if (count > MaxPoints) {
        scan.tooLong = true;
        return scan;
    }
    const int lines = std::max(count - start, 0);
    reserveForWriting(scan.x, static_cast<std::size_t>(lines));
    reserveForWriting(scan.y, static_cast<std::size_t>(lines));
    if (lines == 0)
        return scan;

    // Every line read sets the work texts before its numbers are converted.
    WorkText& line = *scan.lineText;
    WorkText& x = scan.xText.emplace();
    WorkText& y = scan.yText.emplace();
    WorkText* rest = settings.twoColumns ? nullptr : &scan.restText.emplace();
    for (int l = start; l < count; ++l) {
        // Trimmed before the copy (the later trim finds nothing more to cut at the ends the view
        // kept): a line of megabytes of blanks or NULs is never copied.
        readLine(line, table, trimmedView(table.lineView(l)));
        cleanHiddenCharacters(line, settings.separatorsToBlanks, settings.tabsToBlanks);
        line.trimBlanksAndControls();
        splitFields(line, x, y, rest, settings);

        readyCommaNumber(scan.separator, x);
        readyCommaNumber(scan.separator, y);

        try {
            scan.x.push_back(x.toFloat(scan.separator));
            scan.y.push_back(y.toFloat(scan.separator));
        } catch (const ConversionError& error) {
            scan.refusal = error;
            scan.refusedLine = l;
            return scan;
        }
        if (readSigma && scan.sigmaRefusal.empty()) {
            Extended sigma = 0;
            scan.sigmaRefusal = readSigmaField(*rest, scan.separator, l, sigma);
            if (scan.sigmaRefusal.empty())
                scan.sigma.push_back(sigma);
            else
                scan.sigma = {};
        }
    }
    return scan;
}

bool ScanTable(App& app)
{
    AppState& s = app.state;
    const TableText& table =
        app.controls.CheckBox11.checked ? app.controls.Memo2.lines : app.controls.Memo1.lines;
    SpectrumModel& model = app.part<SpectrumModel>();
    const bool importsTable = model.table && *model.table == table;
    if (!app.controls.CheckBox11.checked && model.table && !importsTable)
        model = SpectrumModel{};
    std::vector<Extended>& sigma = app.part<SpectrumSigma>().sigma;
    sigma.clear();
    TableScanSettings settings = scanSettings(app);
    settings.readSigma = importsTable && model.sigmaInTable();
    if (restoreRememberedScan(app, table, settings))
        return true;

    TableScan scan = scanTable(table, settings, app.DecimalSeparator);
    if (scan.sigmaRefusal.empty() && !scan.refusal && !scan.tooLong)
        sigma = std::move(scan.sigma);
    // What was read before a refused line stays read.
    moveIfSet(s.LineText, scan.lineText);
    moveIfSet(s.XText, scan.xText);
    moveIfSet(s.YText, scan.yText);
    moveIfSet(s.RestText, scan.restText);
    app.DecimalSeparator = scan.separator;
    s.SpectrumX.assignFront(scan.x);
    s.SpectrumY.assignFront(scan.y);
    if (scan.refusal) {
        // The hint reads the refused line as the work texts now hold it.
        scan.refusal->setHint(tableLineHint(app, table.lineView(scan.refusedLine), scan.refusedLine));
        throw *scan.refusal;
    }
    if (!scan.sigmaRefusal.empty() && !scan.tooLong)
        app.ui.showMessage("Sigma not read: " + scan.sigmaRefusal + "; the spectrum has no sigma");
    if (scan.tooLong) {
        // The window stays open so that the text of both tables is not lost.
        app.ui.showMessage("Too long file");
        return false;
    }

    const int points = scan.points();
    s.TableCount = points;
    s.PointCount = points;
    app.controls.StaticText5.text = IntToStr(s.TableCount + 1);
    // A refused σ is said at each reading, so such a reading is not remembered.
    if (points > 0 && scan.sigmaRefusal.empty())
        rememberScan(app, table, settings, std::move(scan.x), std::move(scan.y));
    return true;
}
