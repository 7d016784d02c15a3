/*
 * Builds the native spectrum of an import and answers whether it still belongs to the right table.
 * nativeOfImport runs after the import has written and read the table: it keeps the model's
 * unmasked points that match the table's X values and attaches the frame from frameOfModel and the
 * flux unit the file names. frameOfModel turns the model's unit, medium and header cards into an
 * AxisFrame, or into a reason why there is none. currentNative and shownAxis compare the recorded
 * table with Memo1's lines on every call, so other text in the table hides the stored spectrum
 * without clearing it.
 */
#include "units/native_spectrum.h"

#include "platform/number_conversions.h"
#include "platform/text_compare.h"
#include "spectrum/physical_constants.h"
#include "spectrum/spectrum_header.h"

#include <cmath>

namespace {

std::optional<double> cardNumber(const std::vector<HeaderCard>& header, std::string_view keyword)
{
    const HeaderCard* card = findCard(header, keyword);
    return card ? readCNumber(card->value) : std::nullopt;
}

std::string cardText(const std::vector<HeaderCard>& header, std::string_view keyword)
{
    const HeaderCard* card = findCard(header, keyword);
    return card == nullptr ? std::string() : std::string(trimmed(card->value, " "));
}

/** The rest wavelength in Angstrom (vacuum) the header gives, or none. */
std::optional<double> restOfHeader(const std::vector<HeaderCard>& header)
{
    // Frequency cards win over wavelength cards. SpeedOfLight is in m/s, so c / f gives metres and
    // 1e10 turns them into Angstrom: 1e9 Hz gives about 0.2998 m, which is 2.998e9 Angstrom. Zero
    // and negative values are skipped.
    for (const std::string_view keyword : {"RESTFRQ", "RESTFREQ"})
        if (const auto frequency = cardNumber(header, keyword); frequency && *frequency > 0)
            return SpeedOfLight / *frequency * 1e10;
    for (const std::string_view keyword : {"RESTWAV", "RESTWAVE"})
        if (const auto wavelength = cardNumber(header, keyword); wavelength && *wavelength > 0)
            return *wavelength * 1e10;
    return std::nullopt;
}

VelocityConvention conventionOfCtype(const std::string& ctype)
{
    // Only the first four characters count and anything after them is ignored; VOPT, any other
    // type and an empty CTYPE1 all give Optical.
    const std::string kind = ctype.substr(0, 4);
    if (kind == "VRAD")
        return VelocityConvention::Radio;
    if (kind == "VELO" || kind == "VREL")
        return VelocityConvention::Relativistic;
    return VelocityConvention::Optical;
}

bool sameNumber(double a, long double b)
{
    // The table holds 15 digits of the file's value.
    return std::abs(static_cast<long double>(a) - b) <= 1e-13L * std::abs(b) + 1e-300L;
}

} // namespace

std::pair<std::optional<AxisFrame>, std::string> frameOfModel(const SpectrumModel& model)
{
    if (model.spectralUnit.empty())
        return {std::nullopt, "the spectrum's X unit is unknown (the file gives none)"};
    const std::optional<SpectralUnit> unit = spectralUnitNamed(model.spectralUnit);
    if (!unit)
        return {std::nullopt,
                "the spectrum's X unit \"" + model.spectralUnit + "\" is not one the program knows"};
    AxisFrame frame{*unit, model.medium};
    if (unit->quantity != SpectralQuantity::Velocity)
        return {frame, {}};
    const std::optional<double> rest = restOfHeader(model.header);
    if (!rest)
        return {std::nullopt, "the spectrum's velocity axis has no rest frequency (RESTFRQ) in its header"};
    frame.convention = conventionOfCtype(cardText(model.header, "CTYPE1"));
    frame.restAngstrom = *rest;
    return {frame, {}};
}

std::optional<NativeSpectrum> nativeOfImport(const App& app)
{
    const SpectrumModel& model = app.part<SpectrumModel>();
    const AppState& s = app.state;
    if (!model.table || !(*model.table == app.controls.Memo1.lines) || s.PointCount <= 0)
        return std::nullopt;
    // These are the indices present in both x and y and not masked; a point with no mask entry
    // counts as unmasked.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < model.x.size() && i < model.y.size(); ++i)
        if (!(i < model.masked.size() && model.masked[i]))
            kept.push_back(i);
    const auto rows = static_cast<std::size_t>(s.PointCount);
    std::size_t first = 0;
    // The imported window may start after the first kept point. With kept {0, 2, 3, 4} and
    // SpectrumX[0] equal to x[2], first is 1 and the rows come from x[2], x[3] and x[4].
    while (first < kept.size() && !sameNumber(model.x[kept[first]], s.SpectrumX[0]))
        ++first;
    // The table's rows must follow as consecutive kept points; a mismatch in the loop also gives
    // none.
    if (first + rows > kept.size())
        return std::nullopt;
    NativeSpectrum native;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t i = kept[first + row];
        if (!sameNumber(model.x[i], s.SpectrumX[row]))
            return std::nullopt;
        native.x.push_back(model.x[i]);
        native.y.push_back(model.y[i]);
        if (model.sigma)
            native.sigma.push_back((*model.sigma)[i]);
    }
    // A spectrum with no known frame is still returned, carrying the reason, so that commands can
    // say why they refuse.
    std::tie(native.frame, native.unknownWhy) = frameOfModel(model);
    native.unitText = model.spectralUnit;
    native.fluxText = model.fluxUnit;
    native.flux = fluxUnitNamed(model.fluxUnit);
    return native;
}

const NativeSpectrum* currentNative(const App& app)
{
    const std::optional<NativeSpectrum>& native = app.part<UnitsSession>().native;
    const SpectrumModel& model = app.part<SpectrumModel>();
    if (!native || !model.table || !(*model.table == app.controls.Memo1.lines))
        return nullptr;
    // The pointer refers into UnitsSession and is only good until the session's native spectrum is
    // replaced.
    return &*native;
}

std::optional<AxisFrame> shownAxis(const App& app)
{
    if (currentNative(app) == nullptr)
        return std::nullopt;
    return app.part<UnitsSession>().shown;
}
