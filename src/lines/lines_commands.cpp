/*
 * Handles the redshift controls and the line-list toggle. It loads the bundled line list merged
 * with the user's file into the session, steps z, derives z from the latest line measurement, and
 * draws the ticks over the plot. sessionList loads the list on first need, and switching the
 * toggle on reloads it. paintLineTicks draws only when the toggle is checked, the list is loaded
 * and Redshift1 holds a valid z. Each handler reports through reportResult, and visibleTicksNote
 * adds how many ticks the current frame shows.
 */
#include "lines/lines_commands.h"

#include "lines/line_ticks.h"
#include "lines/lines_controls.h"
#include "lines/lines_session.h"
#include "lines/redshift.h"
#include "measure/measure_session.h"
#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/form.h"
#include "platform/number_conversions.h"
#include "spectrum/spectrum_header.h"
#include "units/native_spectrum.h"

#include <algorithm>
#include <filesystem>

namespace {

// The size limit passed to readWholeFile for the user's line list: 1 << 20 bytes.
constexpr std::uint64_t MaxLineListBytes = 1 << 20;
// The nearest lines the form's question names.
constexpr std::size_t NamedCandidates = 6;

// Numbers for controls and reports always use '.', whatever the locale.
std::string number(double value)
{
    return FloatToStr(value, '.');
}

/** The list of the session, read when there is none yet. */
const std::vector<SpectralLine>& sessionList(App& app)
{
    // Filling the session's optional here caches the list, so later calls do not read the files
    // again.
    std::optional<std::vector<SpectralLine>>& list = app.part<LinesSession>().list;
    if (!list)
        list = readLineList(app);
    return *list;
}

/** The medium the spectrum is shown in (unknown counts as vacuum). */
WavelengthMedium shownMedium(const App& app)
{
    const std::optional<AxisFrame> axis = shownAxis(app);
    // The shown axis's medium when an axis is shown, else the spectrum model's.
    return axis ? axis->medium : app.part<SpectrumModel>().medium;
}

std::string visibleTicksNote(App& app)
{
    // Empty when Redshift1 is no valid z or no frame has been drawn yet.
    const std::optional<double> z = redshiftOfText(app.controls[Redshift1].text);
    const std::optional<PlotFrame>& frame = app.controls.Image1.picture.frame();
    if (!z || !frame)
        return {};
    const std::vector<LineTick> ticks =
        lineTicks(sessionList(app), *z, shownAxis(app), shownMedium(app), frame->x);
    return " visible=" + std::to_string(ticks.size());
}

void stepRedshift(App& app, int direction)
{
    const std::string& zText = app.controls[Redshift1].text;
    const std::string& stepText = app.controls[RedshiftStep1].text;
    const std::optional<double> z = redshiftOfText(zText);
    const std::optional<double> step = readCNumber(stepText);
    // The negated comparison also refuses a NaN step.
    if (!z || !step || !(*step > 0)) {
        app.ui.showMessage(!z ? "No redshift step: Redshift1 holds \"" + zText + "\", not a z above -1."
                              : "No redshift step: RedshiftStep1 holds \"" + stepText +
                                    "\", not a step above zero.");
        return;
    }
    // For example, z = 0.1 with step 0.01 and direction -1 gives 0.09.
    const double next = *z + direction * *step;
    // Wavelengths scale by 1 + z, so at z of -1 or below they would be zero or negative.
    if (!(next > -1)) {
        app.ui.showMessage("No redshift step: z would be " + number(next) + ", which is not above -1.");
        return;
    }
    // The text is set before visibleTicksNote reads Redshift1 back, so the count is taken at the
    // new z.
    app.controls[Redshift1].text = number(next);
    app.ui.reportResult("redshift: z=" + number(next) + " from=step" + visibleTicksNote(app));
}

/** The centre of a measurement (in the shown unit) as a wavelength in Angstrom in `medium`, with its error.
 */
std::pair<double, std::optional<double>> centreWavelength(const App& app, const MeasurementRecord& record)
{
    const std::optional<AxisFrame> axis = shownAxis(app);
    // Without a shown axis, or on a plain Angstrom wavelength axis, the record's values are
    // already wavelengths.
    if (!axis || (axis->unit.quantity == SpectralQuantity::Wavelength && axis->unit.scale == 1))
        return {record.centre, record.centreError};
    const double centre = wavelengthInMedium(record.centre, *axis);
    if (!record.centreError)
        return {centre, std::nullopt};
    // The error through the slope of the conversion at the centre.
    const double high = wavelengthInMedium(record.centre + *record.centreError, *axis);
    const double low = wavelengthInMedium(record.centre - *record.centreError, *axis);
    return {centre, std::abs(high - low) / 2};
}

} // namespace

std::vector<SpectralLine> readLineList(App& app)
{
    std::vector<SpectralLine> list = parseLineList(bundledLineList());
    const FilePath user = app.path(UserLineListFile);
    std::error_code error;
    // With the error_code overload, a failed existence check counts as no user file, and the
    // bundled list alone is returned.
    if (!std::filesystem::exists(user.native, error))
        return list;
    try {
        // User lines replace bundled lines of the same name, and the others are appended.
        return mergedLineList(std::move(list), parseLineList(readWholeFile(user, MaxLineListBytes)));
    } catch (const LineListError& fault) {
        app.ui.showMessage("The line list \"" + user.shown + "\" is not read: " + fault.what() +
                           "; the bundled list is used.");
    } catch (const FileError& fault) {
        app.ui.showMessage(std::string(fault.what()) + " The bundled line list is used.");
    }
    // Reached only after a failure was shown; the bundled list stands.
    return list;
}

void LineList1Click(App& app)
{
    Control& toggle = app.controls[LineList1];
    toggle.checked = !toggle.checked;
    // Switching on rereads the files, so edits to the user's list take effect; switching off keeps
    // the cached list.
    if (toggle.checked)
        app.part<LinesSession>().list = readLineList(app);
    const std::string& zText = app.controls[Redshift1].text;
    const std::optional<double> z = redshiftOfText(zText);
    if (toggle.checked && !z)
        app.ui.showMessage("The line list shows no ticks while Redshift1 holds \"" + zText +
                           "\", which is not a z above -1.");
    // The raw text is reported when it holds no valid z.
    app.ui.reportResult("redshift: z=" + (z ? number(*z) : zText) + " lines=" +
                        (toggle.checked ? "on" : "off") + " list=" + std::to_string(sessionList(app).size()) +
                        (toggle.checked ? visibleTicksNote(app) : std::string()));
}

void RedshiftUp1Click(App& app)
{
    stepRedshift(app, 1);
}

void RedshiftDown1Click(App& app)
{
    stepRedshift(app, -1);
}

void RedshiftFromLine1Click(App& app)
{
    const std::vector<MeasurementRecord>& records = app.part<MeasureSession>().records;
    if (records.empty()) {
        app.ui.showMessage("No z from a line: measure a line first (Measure line or Fit Gaussian).");
        return;
    }
    const MeasurementRecord& record = records.back();
    const WavelengthMedium medium = shownMedium(app);
    std::pair<double, std::optional<double>> centre;
    try {
        centre = centreWavelength(app, record);
    } catch (const UnitError& error) {
        app.ui.showMessage(std::string("No z from a line: the centre has no wavelength: ") + error.what() +
                           ".");
        return;
    }
    // The search uses the present z, or 0 when Redshift1 holds no valid z.
    const std::vector<SpectralLine> candidates = nearestLines(
        sessionList(app), centre.first, redshiftOfText(app.controls[Redshift1].text).value_or(0), medium);
    if (candidates.empty()) {
        app.ui.showMessage("No z from a line: the line list is empty.");
        return;
    }
    std::vector<std::string> names;
    std::string nearest;
    for (const SpectralLine& line : candidates) {
        names.push_back(line.name);
        // Only the first NamedCandidates lines go into the question text, but every candidate is
        // offered as a choice.
        if (names.size() <= NamedCandidates)
            nearest +=
                (nearest.empty() ? "" : ", ") + line.name + " " + number(restWavelengthIn(line, medium));
    }
    Form form("identify",
              "Which line is the one measured at " + number(centre.first) + " Angstrom (" +
                  mediumName(medium) + ")? The nearest at the present z: " + nearest + ".",
              "z from a line");
    form.addChoice("line", "Line", names, names.front());
    const std::optional<Form> answer = app.ui.ask(form);
    if (!answer) {
        app.ui.showMessage("No z from a line: no line was chosen.");
        return;
    }
    const std::string& chosen = answer->choice("line");
    // When names repeat, the first candidate of that name is taken.
    const SpectralLine& line = *std::find_if(candidates.begin(), candidates.end(),
                                             [&](const SpectralLine& l) { return l.name == chosen; });
    const double rest = restWavelengthIn(line, medium);
    const RedshiftValue z = redshiftFromLine(centre.first, centre.second, rest);
    if (!(z.z > -1)) {
        app.ui.showMessage("No z from a line: z = " + number(z.z) + " is not above -1.");
        return;
    }
    // Redshift1 keeps '.' while Edit10 gets the application's decimal separator.
    app.controls[Redshift1].text = number(z.z);
    app.controls.Edit10.text = FloatToStr(z.z, app.DecimalSeparator);
    app.ui.reportResult("redshift: z=" + number(z.z) + " error=" + (z.error ? number(*z.error) : "none") +
                        " line=" + line.name + " rest=" + number(rest) + " centre=" + number(centre.first) +
                        " medium=" + mediumName(medium) + " from=line" + visibleTicksNote(app));
}

void paintLineTicks(const App& app, const PlotFrame& frame, Drawing& overlay)
{
    // Being const, this never loads the list; ticks appear only once a handler has loaded it.
    if (!app.controls[LineList1].checked)
        return;
    const std::optional<double> z = redshiftOfText(app.controls[Redshift1].text);
    const std::optional<std::vector<SpectralLine>>& list = app.part<LinesSession>().list;
    if (!z || !list)
        return;
    const std::vector<LineTick> ticks = lineTicks(*list, *z, shownAxis(app), shownMedium(app), frame.x);
    // The frame's Y end pixel serves as the top row of the axes, where the ticks hang down from.
    appendLineTicks(overlay, ticks, frame.y.endPixel);
}
