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

/** Asks for a window of X until one holds between 1 and MaxPoints points; nothing if cancelled. */
std::optional<ImportedSpectrum> chooseWindow(App& app, const FilePath& file, const ImportedSpectrum& spectrum)
{
    const std::string total = std::to_string(spectrum.x.size());
    Form form("window", "", "Import a window of X");
    form.addNumber("from", "X from", spectrum.x.front()).addNumber("to", "X to", spectrum.x[MaxPoints - 1]);
    std::string problem;
    while (true) {
        form.setQuestion(problem + "\"" + file.shown + "\" has " + total + " points; a table holds " +
                         std::to_string(MaxPoints) + ". Import the points with X from ... to ...");
        const std::optional<Form> answer = app.ui.ask(form);
        if (!answer)
            return std::nullopt;
        const double from = answer->number("from");
        const double to = answer->number("to");
        ImportedSpectrum window = pointsInWindow(spectrum, from, to);
        const std::string range = numberText(from) + " to " + numberText(to);
        if (!window.x.empty() && window.x.size() <= static_cast<std::size_t>(MaxPoints)) {
            window.source = "with X from " + range + " (of " + total + " in the file) " + spectrum.source;
            return window;
        }
        problem = window.x.empty()
                      ? "No point has X from " + range + ". "
                      : "X from " + range + " holds " + std::to_string(window.x.size()) + " points. ";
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
std::string tableText(const ImportedSpectrum& spectrum, char separator)
{
    const std::vector<Extended> x(spectrum.x.begin(), spectrum.x.end());
    const std::vector<Extended> y(spectrum.y.begin(), spectrum.y.end());
    if (spectrum.sigma.empty())
        return formatTwoColumnTable(x, y, separator);
    const std::vector<Extended> sigma(spectrum.sigma.begin(), spectrum.sigma.end());
    return formatThreeColumnTable(x, y, sigma, separator);
}

SpectrumModel modelOf(ImportedSpectrum&& spectrum, const FilePath& file)
{
    SpectrumModel model;
    model.file = file.shown;
    model.x = std::move(spectrum.fileX);
    model.y = std::move(spectrum.fileY);
    if (!spectrum.sigma.empty())
        model.sigma = std::move(spectrum.fileSigma);
    model.masked = std::move(spectrum.fileMasked);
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

/** An import of the bytes read from `file`; true when it loaded a spectrum. */
bool importSpectrumBytes(App& app, const FilePath& file, std::string bytes)
{
    const auto refusal = [&](const SpectrumFormatError& error) {
        return AppError("Cannot import \"" + file.native.string() + "\": " + error.what());
    };
    ImportedSpectrum spectrum;
    try {
        spectrum = startsLikeFits(bytes) ? readFitsSpectrum(std::move(bytes)) : readTextSpectrum(bytes);
    } catch (const SpectrumFormatError& error) {
        throw refusal(error);
    }
    if (spectrum.x.size() > static_cast<std::size_t>(MaxPoints)) {
        std::optional<ImportedSpectrum> window = chooseWindow(app, file, spectrum);
        if (!window)
            return false;
        window->fileX = std::move(spectrum.fileX);
        window->fileY = std::move(spectrum.fileY);
        window->fileSigma = std::move(spectrum.fileSigma);
        window->fileMasked = std::move(spectrum.fileMasked);
        spectrum = std::move(*window);
    }
    try {
        requireDistinctTableX(spectrum.x);
    } catch (const SpectrumFormatError& error) {
        throw refusal(error);
    }
    const bool withSigma = !spectrum.sigma.empty();
    showRightTableText(app, tableText(spectrum, app.DecimalSeparator));
    // The column mode that takes Y from the second field is the one captioned "Y= thrird column"
    // (RadioButton6; the captions are crossed); the table reading then takes σ from the third.
    if (withSigma)
        app.controls.selectRadio(app.controls.RadioButton6);
    const std::string message = importSummary(spectrum) + ". " + sigmaSummary(spectrum, file.shown);
    SpectrumModel& model = app.part<SpectrumModel>();
    model = modelOf(std::move(spectrum), file);
    model.table = app.controls.Memo1.lines;
    if (preplotAndOfferStore(app))
        DrawPlot(app);
    app.ui.showMessage(message);
    spectrumArrived(app);
    return true;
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
