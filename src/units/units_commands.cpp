/*
 * Carries out the Units panel's commands (Apply Units, Air to Vacuum, Vacuum to Air) and the step
 * run on each import. Each conversion starts from the stored native spectrum rather than the
 * table. It builds the wanted frame and flux unit from the XUnit1, RestWavelength1,
 * VelocityConvention1 and FluxUnit1 boxes and converts every point in memory. Only then does it
 * rewrite the right table, update SpectrumModel and UnitsSession.shown, and redraw. A refused
 * conversion shows a message and changes nothing. unitsOnArrival must run after the import has
 * read the table, because nativeOfImport matches against it.
 */
#include "units/units_commands.h"

#include "platform/number_conversions.h"
#include "platform/text_compare.h"
#include "plot/draw_plot.h"
#include "plot/plot_controls.h"
#include "plot/plot_navigation.h"
#include "spectrum/spectrum_header.h"
#include "table/axis_ranging.h"
#include "table/right_table_text.h"
#include "table/two_column_table.h"
#include "units/air_vacuum.h"
#include "units/native_spectrum.h"
#include "units/units_controls.h"

namespace {

std::string number(double value)
{
    return FloatToStr(value, '.');
}

std::string trimmedText(const std::string& text)
{
    return std::string(trimmed(text, " "));
}

/** The native spectrum, or a message saying why there is none to convert. */
const NativeSpectrum* convertibleNative(App& app, const std::string& refusal)
{
    // No native spectrum means the table is not an import's, or no longer is. A native spectrum
    // without a frame carries the reason frameOfModel gave.
    const NativeSpectrum* native = currentNative(app);
    if (native == nullptr) {
        app.ui.showMessage(refusal + ": the spectrum on display is a plain table, so its X unit is unknown "
                                     "(File > Import reads a spectrum with its unit).");
        return nullptr;
    }
    if (!native->frame) {
        app.ui.showMessage(refusal + ": " + native->unknownWhy + ".");
        return nullptr;
    }
    return native;
}

/** The rest wavelength (Angstrom, in `medium`) for a velocity axis: RestWavelength1, else the file's. */
double restWavelengthOf(App& app, const NativeSpectrum& native, WavelengthMedium medium)
{
    // A typed rest wavelength is taken as it is, in the wanted medium. An empty box falls back to
    // the file's rest, which exists only for a velocity axis.
    const std::string typed = trimmedText(app.controls[RestWavelength1].text);
    if (typed.empty()) {
        if (native.frame->unit.quantity != SpectralQuantity::Velocity)
            throw UnitError("a velocity axis needs a rest wavelength: type it in Angstrom into "
                            "RestWavelength1");
        // The file's rest is moved into air only when air is asked for and the file's frame is not
        // already air; otherwise it is returned unchanged.
        const double rest = native.frame->restAngstrom;
        // The file's rest frequency is a vacuum wavelength.
        return medium == WavelengthMedium::Air && native.frame->medium != WavelengthMedium::Air
                   ? vacuumToAir(rest)
                   : rest;
    }
    const std::optional<double> rest = readCNumber(typed);
    if (!rest || !(*rest > 0))
        throw UnitError("the rest wavelength \"" + typed + "\" is not a number of Angstrom above zero");
    return *rest;
}

/** The frame the Units boxes ask for, in `medium`. */
AxisFrame wantedAxis(App& app, const NativeSpectrum& native, WavelengthMedium medium)
{
    // This starts from the file's frame, so an empty XUnit1 keeps the file's unit, while the
    // medium is always replaced by `medium`.
    const std::string typed = trimmedText(app.controls[XUnit1].text);
    AxisFrame frame = *native.frame;
    if (!typed.empty()) {
        const std::optional<SpectralUnit> unit = spectralUnitNamed(typed);
        if (!unit)
            throw UnitError("\"" + typed + "\" is not a unit the program knows (" +
                            offeredSpectralUnitNames() + ")");
        frame.unit = *unit;
    }
    frame.medium = medium;
    if (frame.unit.quantity != SpectralQuantity::Velocity)
        return frame;
    // With neither box typed, a velocity axis keeps the file's convention and rest; typing either
    // one makes the convention box required too.
    if (typed.empty() && trimmedText(app.controls[RestWavelength1].text).empty())
        return frame;
    const std::string conventionText = trimmedText(app.controls[VelocityConvention1].text);
    const std::optional<VelocityConvention> convention = conventionNamed(conventionText);
    if (!convention)
        throw UnitError("\"" + conventionText +
                        "\" is no velocity convention (optical, radio or relativistic)");
    frame.convention = *convention;
    frame.restAngstrom = restWavelengthOf(app, native, medium);
    return frame;
}

/** The flux unit FluxUnit1 asks for; none to keep the file's. */
std::optional<FluxUnit> wantedFlux(App& app, const NativeSpectrum& native)
{
    // An empty box keeps the flux as it is. A typed unit is checked before the file's unit, and a
    // known target on an unknown source flux is refused because no factor exists.
    const std::string typed = trimmedText(app.controls[FluxUnit1].text);
    if (typed.empty())
        return std::nullopt;
    const std::optional<FluxUnit> unit = fluxUnitNamed(typed);
    if (!unit)
        throw UnitError("\"" + typed + "\" is not a flux unit the program knows (" + offeredFluxUnitNames() +
                        ")");
    if (!native.flux)
        throw UnitError(native.fluxText.empty()
                            ? std::string("the spectrum's flux unit is unknown (the file gives none)")
                            : "the spectrum's flux unit \"" + native.fluxText +
                                  "\" is not a flux density the program knows");
    return unit;
}

struct Converted {
    AxisFrame axis;
    std::optional<FluxUnit> flux;
    std::vector<Extended> x;
    std::vector<Extended> y;
    std::vector<Extended> sigma;
};

Converted convertNative(const NativeSpectrum& native, const AxisFrame& axis,
                        const std::optional<FluxUnit>& flux)
{
    Converted converted{axis, flux, {}, {}, {}};
    // The axis is converted first, so a UnitError here stops before any flux work.
    const std::vector<double> x = convertAxis(native.x, *native.frame, axis);
    converted.x.assign(x.begin(), x.end());
    converted.y.assign(native.y.begin(), native.y.end());
    converted.sigma.assign(native.sigma.begin(), native.sigma.end());
    if (flux) {
        for (std::size_t i = 0; i < native.x.size(); ++i) {
            // The factor depends on wavelength, so it is taken per point from the native X in the
            // native frame, not from the converted values. Sigma gets the same factor as y.
            const double factor =
                fluxFactor(*native.flux, *flux, vacuumWavelengthOf(native.x[i], *native.frame));
            converted.y[i] *= factor;
            if (i < converted.sigma.size())
                converted.sigma[i] *= factor;
        }
    }
    return converted;
}

/** Writes the converted spectrum into the right table as the import does, reads and plots it. */
void showConverted(App& app, const Converted& converted, const NativeSpectrum& native)
{
    // The table is written first so that Memo1's new lines can be recorded in model.table; that
    // keeps currentNative treating this spectrum as the import's.
    showRightTableText(
        app, converted.sigma.empty()
                 ? formatTwoColumnTable(converted.x, converted.y, app.DecimalSeparator)
                 : formatThreeColumnTable(converted.x, converted.y, converted.sigma, app.DecimalSeparator));
    SpectrumModel& model = app.part<SpectrumModel>();
    model.table = app.controls.Memo1.lines;
    // Back in the file's own unit, the file's names stand.
    model.spectralUnit =
        converted.axis.unit == native.frame->unit ? native.unitText : std::string(converted.axis.unit.name);
    model.fluxUnit = converted.flux ? converted.flux->name : native.fluxText;
    // A medium the user stated (an air/vacuum command on a file that does not say) stays stated.
    model.medium = converted.axis.medium;
    // Wavelength axes leave axisTitle empty; other quantities get the full title, such as
    // "Frequency [GHz]".
    model.axisTitle = converted.axis.unit.quantity == SpectralQuantity::Wavelength
                          ? std::string()
                          : axisTitleOf(converted.axis);
    app.part<UnitsSession>().shown = converted.axis;
    // When this returns false nothing is fitted or drawn, though table, model and session already
    // hold the conversion.
    if (!preplotAndOfferStore(app))
        return;
    if (app.controls[FitNewSpectra1].checked)
        FitToData1Click(app);
    DrawPlot(app);
}

std::string unitsLine(const Converted& converted, const NativeSpectrum& native, std::string_view command)
{
    // The fields come in this order: x, from and medium; convention and rest, for velocity only;
    // flux (the new unit, the file's text or "unknown"); points and by; and first and last when
    // there are points.
    std::string line = "units: x=" + std::string(converted.axis.unit.name) +
                       " from=" + std::string(native.frame->unit.name) +
                       " medium=" + mediumName(converted.axis.medium);
    if (converted.axis.unit.quantity == SpectralQuantity::Velocity)
        line += " convention=" + std::string(conventionName(converted.axis.convention)) +
                " rest=" + number(converted.axis.restAngstrom);
    line += " flux=" + (converted.flux            ? converted.flux->name
                        : native.fluxText.empty() ? "unknown"
                                                  : native.fluxText);
    line += " points=" + std::to_string(converted.x.size()) + " by=" + std::string(command);
    if (!converted.x.empty())
        line += " first=" + number(static_cast<double>(converted.x.front())) +
                " last=" + number(static_cast<double>(converted.x.back()));
    return line;
}

/** Converts to the boxes' units in `medium`; false, with a message and nothing changed, when it cannot. */
bool showIn(App& app, WavelengthMedium medium, const std::string& refusal, std::string_view command)
{
    const NativeSpectrum* native = convertibleNative(app, refusal);
    if (native == nullptr)
        return false;
    // The wanted frame, the wanted flux and the conversion all run inside the try, so a bad box or
    // an unconvertible point leaves everything untouched.
    Converted converted;
    try {
        converted = convertNative(*native, wantedAxis(app, *native, medium), wantedFlux(app, *native));
    } catch (const UnitError& error) {
        app.ui.showMessage(refusal + ": " + error.what() + ".");
        return false;
    }
    showConverted(app, converted, *native);
    app.ui.reportResult(unitsLine(converted, *native, command));
    return true;
}

/** Shows the spectrum in `to`, the medium the spectrum is in now being `from` (unknown: as the command
 * says). */
void changeMedium(App& app, WavelengthMedium from, WavelengthMedium to, std::string_view command)
{
    const std::string refusal = "No " + mediumName(from) + " to " + mediumName(to) + " conversion";
    const NativeSpectrum* native = convertibleNative(app, refusal);
    if (native == nullptr)
        return;
    // A velocity or frequency axis (a radio spectrum) has no air wavelengths to speak of.
    const SpectralQuantity quantity = native->frame->unit.quantity;
    // Only a wavelength axis from the file can change medium; a frequency axis, for instance, is
    // refused whatever the boxes ask.
    if (quantity != SpectralQuantity::Wavelength) {
        app.ui.showMessage(refusal + ": the file's axis is a " + std::string(quantityName(quantity)) +
                           ", not a wavelength measured in air or in vacuum.");
        return;
    }
    UnitsSession& session = app.part<UnitsSession>();
    // This is checked against the frame now shown, not the file's, so a second air-to-vacuum after
    // a successful one is refused. An Unknown shown medium never matches.
    if (session.shown && session.shown->medium == to) {
        app.ui.showMessage(refusal + ": the wavelengths are in " + mediumName(to) +
                           " already; nothing changed.");
        return;
    }
    // An unknown medium is what the command says it is: the file's values become that medium's.
    AxisFrame& nativeFrame = *session.native->frame;
    const WavelengthMedium stated = nativeFrame.medium;
    if (stated == WavelengthMedium::Unknown)
        nativeFrame.medium = from;
    // A refused conversion restores Unknown; a successful one keeps the stated medium, so later
    // Apply Units calls treat the file as being in that medium.
    if (!showIn(app, to, refusal, command))
        nativeFrame.medium = stated;
}

} // namespace

void ApplyUnits1Click(App& app)
{
    // The medium shown now is kept, so units chosen after an air conversion stay in air; with
    // nothing shown the medium is Unknown.
    const std::optional<AxisFrame>& shown = app.part<UnitsSession>().shown;
    [[maybe_unused]] const bool shownIn =
        showIn(app, shown ? shown->medium : WavelengthMedium::Unknown, "No unit conversion", "units");
}

void AirToVacuum1Click(App& app)
{
    changeMedium(app, WavelengthMedium::Air, WavelengthMedium::Vacuum, "air-to-vacuum");
}

void VacuumToAir1Click(App& app)
{
    changeMedium(app, WavelengthMedium::Vacuum, WavelengthMedium::Air, "vacuum-to-air");
}

void unitsOnArrival(App& app)
{
    UnitsSession& session = app.part<UnitsSession>();
    // Every import replaces the native spectrum and forgets the last conversion, so shown starts
    // as the file's frame, or none.
    session.native = nativeOfImport(app);
    session.shown.reset();
    if (session.native && session.native->frame) {
        session.shown = session.native->frame;
        // Non-wavelength axes get a title naming the quantity, and for velocities the convention
        // and rest.
        if (session.native->frame->unit.quantity != SpectralQuantity::Wavelength)
            app.part<SpectrumModel>().axisTitle = axisTitleOf(*session.native->frame);
    }
    // Units already typed in the boxes are applied to each new import at once.
    if (!trimmedText(app.controls[XUnit1].text).empty() || !trimmedText(app.controls[FluxUnit1].text).empty())
        ApplyUnits1Click(app);
}
