#include "import/import_commands.h"

#include "import/fits_spectrum_reader.h"
#include "import/fits_spectrum_writer.h"
#include "import/text_spectrum_reader.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/number_conversions.h"
#include "plot/draw_plot.h"
#include "spectrum/export_name.h"
#include "spectrum/result_sigma.h"
#include "spectrum/spectrum_arrival.h"
#include "spectrum/spectrum_header.h"
#include "spectrum/spectrum_model.h"
#include "spectrum/spectrum_title.h"
#include "table/axis_ranging.h"
#include "table/right_table_text.h"
#include "table/two_column_table.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace {

/**
 * The largest spectrum file read: a spectrum of millions of points, far more than a table holds (a
 * longer one is windowed), so a file beyond it is not a spectrum.
 */
constexpr std::uint64_t MaxImportFileBytes = std::uint64_t{256} << 20;

std::string numberText(double value)
{
    return FloatToStr(value, '.');
}

/** The X of the `n`th kept point (from 0). */
double keptX(const ImportedSpectrum& spectrum, std::size_t n)
{
    for (std::size_t i = 0; i < spectrum.masked.size(); ++i)
        if (!spectrum.masked[i] && n-- == 0)
            return spectrum.x[i];
    return spectrum.x.back();
}

/**
 * Asks for a window of X until one holds between 1 and MaxPoints points, and picks its points (the
 * points are counted first, so that a window too wide is not copied); nothing if cancelled. The
 * spectrum's source then names the window.
 */
std::optional<KeptPoints> chooseWindow(App& app, const FilePath& file, ImportedSpectrum& spectrum)
{
    const std::string total = std::to_string(spectrum.keptCount());
    Form form("window", "", "Import a window of X");
    form.addNumber("from", "X from", keptX(spectrum, 0))
        .addNumber("to", "X to", keptX(spectrum, MaxPoints - 1));
    std::string problem;
    while (true) {
        form.setQuestion(problem + "\"" + file.shown + "\" has " + total + " points; a table holds " +
                         std::to_string(MaxPoints) + ". Import the points with X from ... to ...");
        const std::optional<Form> answer = app.ui.ask(form);
        if (!answer)
            return std::nullopt;
        const double from = answer->number("from");
        const double to = answer->number("to");
        const std::size_t count = keptCountBetween(spectrum, from, to);
        const std::string range = numberText(from) + " to " + numberText(to);
        if (count != 0 && count <= static_cast<std::size_t>(MaxPoints)) {
            spectrum.source = "with X from " + range + " (of " + total + " in the file) " + spectrum.source;
            return keptPoints(spectrum, from, to);
        }
        problem = count == 0 ? "No point has X from " + range + ". "
                             : "X from " + range + " holds " + std::to_string(count) + " points. ";
        // Asked again with the window just given.
        form = *answer;
    }
}

/**
 * The table holds X to 15 digits: X closer than that (a step of 1e-12 at 6500) would repeat in the
 * text, and the table read would be another spectrum than the file's.
 */
void requireDistinctTableX(const std::vector<double>& x)
{
    char previous[MaxFloatTextSpace];
    char current[MaxFloatTextSpace];
    char* previousEnd = previous;
    for (std::size_t i = 0; i < x.size(); ++i) {
        char* const end = writeFloatText(current, x[i], '.');
        if (i > 0 && std::string_view(previous, previousEnd) == std::string_view(current, end))
            throw SpectrumFormatError("X values of points " + std::to_string(i) + " and " +
                                      std::to_string(i + 1) + " are both written " +
                                      std::string(current, end) +
                                      " in the table (15 digits): the X step is finer than a table holds");
        std::copy(current, end, previous);
        previousEnd = previous + (end - current);
    }
}

// X and Y, and σ as a third column when the file gives it.
std::string tableText(const KeptPoints& points, char separator)
{
    const std::vector<Extended> x(points.x.begin(), points.x.end());
    const std::vector<Extended> y(points.y.begin(), points.y.end());
    if (points.sigma.empty())
        return formatTwoColumnTable(x, y, separator);
    const std::vector<Extended> sigma(points.sigma.begin(), points.sigma.end());
    return formatThreeColumnTable(x, y, sigma, separator);
}

// The file's points move over; the import's own copy is gone once the model has them.
SpectrumModel modelOf(ImportedSpectrum&& spectrum, const FilePath& file)
{
    SpectrumModel model;
    model.file = file.shown;
    model.x = std::move(spectrum.x);
    model.y = std::move(spectrum.y);
    if (!spectrum.sigma.empty())
        model.sigma = std::move(spectrum.sigma);
    model.masked = std::move(spectrum.masked);
    model.sigmaSource = spectrum.sigmaSource;
    model.spectralUnit = spectrum.spectralUnit;
    model.fluxUnit = spectrum.fluxUnit;
    model.medium = spectrum.medium;
    model.observation = observationOf(spectrum.header);
    model.header = std::move(spectrum.header);
    return model;
}

/** OBJECT of an export: the title the user typed, else the imported file's object, else the box's text. */
std::string exportedObject(const App& app)
{
    return titleOf(app.controls.Edit8.text, UntypedTopTitle, app.part<SpectrumModel>().observation.object);
}

/** An import of the spectrum that `read` gives of `file`; true when it loaded a spectrum. */
bool importSpectrum(App& app, const FilePath& file, const std::function<ImportedSpectrum()>& read)
{
    const auto refusal = [&](const SpectrumFormatError& error) {
        return AppError("Cannot import \"" + file.native.string() + "\": " + error.what());
    };
    ImportedSpectrum spectrum;
    try {
        spectrum = read();
    } catch (const SpectrumFormatError& error) {
        throw refusal(error);
    }
    KeptPoints shown;
    if (spectrum.keptCount() > static_cast<std::size_t>(MaxPoints)) {
        std::optional<KeptPoints> window = chooseWindow(app, file, spectrum);
        if (!window)
            return false;
        shown = std::move(*window);
    } else {
        shown = keptPoints(spectrum);
    }
    try {
        requireDistinctTableX(shown.x);
    } catch (const SpectrumFormatError& error) {
        throw refusal(error);
    }
    const bool withSigma = !shown.sigma.empty();
    showRightTableText(app, tableText(shown, app.DecimalSeparator));
    // The column mode that takes Y from the second field is the one captioned "Y= thrird column"
    // (RadioButton6; the captions are crossed); the table reading then takes σ from the third.
    if (withSigma)
        app.controls.selectRadio(app.controls.RadioButton6);
    const std::string message =
        importSummary(spectrum, shown.x.size()) + ". " + sigmaSummary(spectrum, file.shown);
    SpectrumModel& model = app.part<SpectrumModel>();
    model = modelOf(std::move(spectrum), file);
    model.table = app.controls.Memo1.lines;
    if (preplotAndOfferStore(app))
        DrawPlot(app);
    app.ui.showMessage(message);
    spectrumArrived(app);
    return true;
}

/** An import of the bytes read from `file`, FITS or a text table as they begin. */
bool importSpectrumBytes(App& app, const FilePath& file, std::string bytes)
{
    return importSpectrum(app, file, [&bytes] {
        return startsLikeFits(bytes) ? readFitsSpectrum(std::move(bytes)) : readTextSpectrum(bytes);
    });
}

/**
 * The size of `file` when it is a FITS file that cfitsio can read from the disk (see
 * fitsReadableFromDisk) within the import limit; nothing for any other file, which is read whole, and so
 * refused, when it must be, in the usual words.
 */
std::optional<std::uint64_t> fitsSizeOnDisk(const FilePath& file)
{
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file.native, error);
    if (error || size > MaxImportFileBytes)
        return std::nullopt;
    if (!fitsReadableFromDisk(file.native, readFileStart(file, FitsFirstBytesLooked), size))
        return std::nullopt;
    return size;
}

} // namespace

bool isFitsFile(const FilePath& file)
{
    constexpr std::size_t FitsSignature = 30;
    const std::string first = readFileStart(file, FitsSignature);
    return first.size() == FitsSignature && startsLikeFits(first);
}

bool importSpectrumFile(App& app, const FilePath& file)
{
    // A large FITS file is not held beside the millions of points it gives.
    if (const std::optional<std::uint64_t> size = fitsSizeOnDisk(file))
        return importSpectrum(app, file, [&] { return readFitsSpectrumFile(file.native, *size); });
    return importSpectrumBytes(app, file, readWholeFile(file, MaxImportFileBytes));
}

bool showTableFileOrImport(App& app, const FilePath& file, std::uint64_t maxBytes)
{
    std::string bytes = readWholeFile(file, maxBytes);
    if (startsLikeFits(bytes)) {
        importSpectrumBytes(app, file, std::move(bytes));
        return true;
    }
    showRightTableText(app, std::move(bytes));
    return false;
}

void FileImport1Click(App& app)
{
    const std::optional<std::string> chosen =
        app.ui.openDialog({"", "", "Spectra (*.fits *.fit *.fts *.txt *.dat *.csv *.ecsv)"});
    if (!chosen)
        return;
    importSpectrumFile(app, app.path(*chosen));
}

void FileExportFits1Click(App& app)
{
    const int count = app.state.PointCount;
    if (count <= 0) {
        app.ui.showMessage("There is no spectrum on display to export");
        return;
    }
    const std::optional<std::string> chosen = app.ui.saveDialog(
        {"fits", exportFileName(app.part<SpectrumModel>(), "*", "fits"), "FITS files (*.fits *.fit *.fts)"});
    if (!chosen)
        return;
    const FilePath file = app.path(*chosen);
    const auto points = static_cast<std::size_t>(count);
    const SpectrumModel& model = app.part<SpectrumModel>();
    FitsExportExtras extras;
    extras.sigma = spectrumSigmaOf(app);
    extras.header = model.header;
    extras.spectralUnit = model.spectralUnit;
    extras.fluxUnit = model.fluxUnit;
    extras.medium = model.medium;
    FitsExport written;
    try {
        written =
            writeFitsSpectrum(std::span(app.state.SpectrumX.data(), points),
                              std::span(app.state.SpectrumY.data(), points), exportedObject(app), extras);
    } catch (const SpectrumFormatError& error) {
        throw AppError("Cannot export to \"" + file.native.string() + "\": " + error.what());
    }
    replaceFileWhole(file, written.bytes, SaveKind::User);
    app.ui.showMessage("Exported " + countOf(static_cast<std::size_t>(count), "point") + " to \"" +
                       file.shown + "\" as " + written.layout +
                       (written.cardsLeftOut == 0
                            ? ""
                            : ", " + std::to_string(written.cardsLeftOut) +
                                  " header cards of the import left out (not valid FITS)"));
}
