#include "continuum/result_table.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/number_conversions.h"
#include "table/table_format.h"

#include <algorithm>

std::string formatResultTable(const SpectrumArray& x, const SpectrumArray& y, int count, char separator)
{
    const auto points = static_cast<std::size_t>(count > 0 ? count : 0);
    return formatTwoColumnTable(std::span(x.data(), points), std::span(y.data(), points), separator);
}

std::string formatTwoColumnTable(std::span<const Extended> x, std::span<const Extended> y, char separator)
{
    // Two numbers of at most 23 characters, four blanks and CR LF: about 50 bytes a line.
    const std::size_t count = std::min(x.size(), y.size());
    std::string text;
    text.reserve(count * 50);
    for (std::size_t i = 0; i < count; ++i) {
        text += FloatToStr(x[i], separator);
        text += "    ";
        text += FloatToStr(y[i], separator);
        text += "\r\n";
    }
    // Line ends hold no comma, so one pass over the whole text puts each line through CommaToDot.
    return CommaToDot(text);
}

void publishResultTable(App& app, std::string_view programPath, const std::string& failureMessage)
{
    const FilePath file = app.path(programPath);
    const std::string text =
        formatResultTable(app.state.ResultX, app.state.ResultY, app.state.PointCount, app.DecimalSeparator);
    try {
        replaceFileWhole(file, text);
    } catch (const FileError&) {
        // The one write failure the command reports itself, with the program's own message.
        app.ui.showMessage(failureMessage);
        return;
    }
    app.controls.Memo2.lines.loadFromFile(file);
    app.ui.showMessage("LOADED LEFT TABLE");
}
