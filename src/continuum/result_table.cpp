#include "continuum/result_table.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/number_conversions.h"
#include "table/table_format.h"
#include "table/two_column_table.h"

#include <algorithm>
#include <utility>

std::string formatResultTable(const SpectrumArray& x, const SpectrumArray& y, int count, char separator)
{
    const auto points = static_cast<std::size_t>(count > 0 ? count : 0);
    return formatTwoColumnTable(std::span(x.data(), points), std::span(y.data(), points), separator);
}

bool publishResultTable(App& app, std::string_view programPath, const std::string& failureMessage)
{
    const FilePath file = app.path(programPath);
    std::string text =
        formatResultTable(app.state.ResultX, app.state.ResultY, app.state.PointCount, app.DecimalSeparator);
    try {
        replaceFileWhole(file, text);
    } catch (const FileError&) {
        // The one write failure the command reports itself, with the program's own message.
        app.ui.showMessage(failureMessage);
        return false;
    }
    // The left table shows the file just written: its bytes are handed on rather than read back.
    app.controls.Memo2.lines.adoptText(std::move(text));
    app.ui.showMessage("LOADED LEFT TABLE");
    return true;
}
