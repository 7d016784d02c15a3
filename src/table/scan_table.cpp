#include "table/scan_table.h"

#include "platform/number_conversions.h"
#include "table/error_hints.h"
#include "table/remembered_scan.h"
#include "table/table_format.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t none = std::string::npos;

// Lines at least this long that are also most of their table are read in place.
constexpr std::size_t InPlaceLineBytes = 64 * 1024;

// A first line without blank, ',' or '.' is a count line: the number of lines including itself.
bool isCountLine(std::string_view line)
{
    return line.find_first_of(" ,.") == none;
}

// `line` (a view into `table`) into `LineText`. A line that is most of its table (a whole file read as
// one line) is read in place, as a copy would double what the table costs; other lines are copied, so
// that no table that has since changed is kept alive for its last line.
void readLine(App& app, const TableText& table, std::string_view line)
{
    if (line.size() >= InPlaceLineBytes) {
        std::shared_ptr<const std::string> bytes = table.sharedBytes();
        if (line.size() * 2 >= bytes->size()) {
            app.state.LineText = WorkText::sharing(std::move(bytes), line);
            return;
        }
    }
    app.state.LineText = line;
}

// Splits `LineText` into the X text and the Y text the column mode picks. The texts are assigned, not
// rebuilt, so their storage is reused from line to line.
void splitFields(App& app)
{
    AppState& s = app.state;
    const Controls& c = app.controls;

    const std::size_t p = s.LineText.find(' ');
    if (p == none) {
        s.XText = s.LineText;
        s.YText = s.LineText;
    } else {
        s.XText.assign(s.LineText, 0, p);
        s.YText.assign(s.LineText, p + 1);
    }
    if (c.RadioButton4.checked)
        return; // two columns: Y is the rest of the line as it stands

    s.RestText = s.YText;
    s.RestText.trimBlanksAndControls();
    const std::size_t q = s.RestText.find(' ');
    if (c.RadioButton5.checked) {
        if (q == none)
            s.YText = s.RestText;
        else
            s.YText.assign(s.RestText, q + 1);
    } else if (c.RadioButton6.checked) {
        if (q == none)
            s.YText = s.RestText;
        else
            s.YText.assign(s.RestText, 0, q);
    } else if (q == none) {
        s.YText = s.RestText;
    } else {
        s.YText.clear(); // more than two fields without a column mode: refused below
    }
}

} // namespace

bool ScanTable(App& app)
{
    AppState& s = app.state;
    const TableText& table =
        app.controls.CheckBox11.checked ? app.controls.Memo2.lines : app.controls.Memo1.lines;
    if (restoreRememberedScan(app, table))
        return true;

    int count = table.count();
    int start = 0;
    if (count > 0) {
        const std::string_view first = trimmedView(table.lineView(0));
        readLine(app, table, first);
        if (isCountLine(first)) {
            count = withHint([first] { return StrToInt(first); }, tableLineHint(app, table.lineView(0), 0));
            start = 1;
        }
    }
    if (count > MaxPoints) {
        // The window stays open so that the text of both tables is not lost.
        app.ui.showMessage("Too long file");
        return false;
    }
    s.SpectrumX.prepareToWrite(static_cast<std::size_t>(std::max(count - start, 0)));
    s.SpectrumY.prepareToWrite(static_cast<std::size_t>(std::max(count - start, 0)));

    int i = 0;
    for (int l = start; l < count; ++l) {
        // Trimmed before the copy (the later trim finds nothing more to cut at the ends the view
        // kept): a line of megabytes of blanks or NULs is never copied.
        readLine(app, table, trimmedView(table.lineView(l)));
        CleanHiddenCharacters(app);
        s.LineText.trimBlanksAndControls();
        splitFields(app);

        readyCommaNumber(app, s.XText);
        readyCommaNumber(app, s.YText);

        try {
            s.SpectrumX[i] = s.XText.toFloat(app.DecimalSeparator);
            s.SpectrumY[i] = s.YText.toFloat(app.DecimalSeparator);
        } catch (ConversionError& error) {
            error.setHint(tableLineHint(app, table.lineView(l), l));
            throw;
        }
        ++i;
    }

    s.TableCount = i;
    s.PointCount = i;
    app.controls.StaticText5.text = IntToStr(s.TableCount + 1);
    if (i > 0)
        rememberScan(app, table, i);
    return true;
}
