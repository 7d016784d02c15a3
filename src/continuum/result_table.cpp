/*
 * Keeps a command's result in the state and publishes it. keepResult stores X, Y and σ and notes
 * the result's length. publishResultTable formats the stored result as two or three columns,
 * replaces the working file with that text and hands the same text to the left table.
 * publishResult runs the two in that order.
 */
#include "continuum/result_table.h"

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/number_conversions.h"
#include "spectrum/result_sigma.h"
#include "table/table_format.h"
#include "table/two_column_table.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

std::string formatResultTable(const SpectrumArray& x, const SpectrumArray& y, int count, char separator,
                              std::span<const Extended> sigma)
{
    // A negative count gives an empty table instead of a huge size from the cast.
    const auto points = static_cast<std::size_t>(count > 0 ? count : 0);
    const std::span<const Extended> xs(x.data(), points);
    const std::span<const Extended> ys(y.data(), points);
    // σ is either absent or covers every point; any σ past `count` is cut off.
    if (!sigma.empty() && sigma.size() < points)
        throw std::logic_error("a result table with fewer sigma than points");
    return formatThreeColumnTable(xs, ys, sigma.first(std::min(sigma.size(), points)), separator);
}

void keepResult(App& app, std::span<const Extended> x, std::span<const Extended> y,
                std::vector<Extended> sigma, ResultLength length)
{
    app.state.ResultX.assignFront(x);
    app.state.ResultY.assignFront(y);
    ResultSigma& kept = app.part<ResultSigma>();
    kept.sigma = std::move(sigma);
    // Own records how many pairs were kept, the shorter of x and y; OfSpectrum leaves the count
    // empty, so the spectrum's PointCount applies.
    kept.count = length == ResultLength::Own
                     ? std::optional<std::int32_t>(static_cast<std::int32_t>(std::min(y.size(), x.size())))
                     : std::nullopt;
}

bool publishResultTable(App& app, std::string_view programPath, const std::string& failureMessage)
{
    const FilePath file = app.path(programPath);
    std::string text = formatResultTable(app.state.ResultX, app.state.ResultY, resultCountOf(app),
                                         app.DecimalSeparator, app.part<ResultSigma>().sigma);
    try {
        // Only FileError is caught here; any other exception from the write passes to the caller.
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

bool publishResult(App& app, std::span<const Extended> x, std::span<const Extended> y,
                   std::vector<Extended> sigma, std::string_view programPath,
                   const std::string& failureMessage, ResultLength length)
{
    keepResult(app, x, y, std::move(sigma), length);
    return publishResultTable(app, programPath, failureMessage);
}
