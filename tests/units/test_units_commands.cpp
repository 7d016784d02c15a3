/*
 * Drives the units panel through the test app as a user would. Each test imports a spectrum by
 * queueing an Open answer and clicking FileImport1. It then sets XUnit1, RestWavelength1,
 * VelocityConvention1 and FluxUnit1, and clicks ApplyUnits1, AirToVacuum1 or VacuumToAir1.
 * Afterwards it reads the reported lines, the state arrays, the Memo1 table, the SpectrumModel
 * part and the plot inputs. Reported lines pile up in the ProgramApp until takeSeen empties them,
 * so the helpers drain them before each check. Round trips must end on the imported table's exact
 * text, not on nearby numbers.
 */
#include "app/rooms.h"
#include "plot/draw_plot.h"
#include "spectrum/spectrum_model.h"
#include "support/fits_fixture.h"
#include "support/test_app.h"
#include "units/air_vacuum.h"
#include "units/units_commands.h"
#include "units/units_controls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Kind = QueuedAnswer::Kind;
using ProgramApp = FurnishedTestApp<RecordingUi, furnishApp>;

// Rooted at SPECDESK_SOURCE_DIR, so the path does not depend on the directory the tests run from;
// several tests open files here by name.
const fs::path SpectraFolder = fs::path(SPECDESK_SOURCE_DIR) / "tests/import/data/spectra";

// The Open answer is queued before the handler runs, so the handler's request for a file gets this
// path. The import's own reported lines are then drained, so later checks see only the command
// under test.
void import(ProgramApp& t, const fs::path& file)
{
    t.ui.queue({Kind::Open, file.string()});
    t.run(clickCommand("FileImport1")->handler);
    t.takeSeen();
}

// The control must have a registered command, since the result of clickCommand is dereferenced
// without a check.
void click(ProgramApp& t, const char* control)
{
    t.run(clickCommand(control)->handler);
}

// Drains every seen line and keeps only the last, which is the report of the command just run.
// Gives an empty string when nothing was seen.
std::string lastLine(ProgramApp& t)
{
    const std::vector<std::string> seen = t.takeSeen();
    return seen.empty() ? std::string() : seen.back();
}

// rfind starting at position 0 can only match at the start, so this is a prefix test that never
// scans the rest of the text.
bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

// Angstrom, km/s about Hα, nm, GHz and back to Angstrom: every step is made from the file's values, so the
// table ends with the import's bytes; each step writes the table, plots it in its unit and reports it.
TEST(UnitsCommands, SdssRoundTripEndsWithTheImportsTable)
{
    ProgramApp t;
    import(t, SpectraFolder / "spec-0266-51602-0031.fits");
    // Kept to compare after four conversions: the round trip must give back this exact text.
    const TableText imported = t.controls.Memo1.lines;
    // The first point before any change: its flux must not move when only X is converted, and its
    // X must come back exactly.
    const Extended firstX = t.state.SpectrumX[0];
    const Extended firstY = t.state.SpectrumY[0];

    // Optical velocity is c (λ - λ0) / λ0 about this rest value. For example, 4000 Angstrom gives
    // about -117000 km/s, so wavelengths well below 6564.61 put XStart far below zero.
    t.controls[XUnit1].text = "km/s";
    t.controls[RestWavelength1].text = "6564.61";
    click(t, "ApplyUnits1");
    // The first line is the units report: target unit, source unit, medium, convention, rest, flux
    // unit and point count, in that order.
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(startsWith(seen.front(), "units: x=km/s from=Angstrom medium=vacuum convention=optical "
                                         "rest=6564.61 flux=1E-17 erg/cm^2/s/Ang points=3620 by=units"))
        << seen.front();
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumX[0]),
                299792.458 * (static_cast<double>(firstX) - 6564.61) / 6564.61, 1e-6);
    EXPECT_EQ(t.state.SpectrumY[0], firstY) << "the flux stays as it was";
    const SpectrumModel& model = t.app->part<SpectrumModel>();
    EXPECT_EQ(model.spectralUnit, "km/s");
    EXPECT_EQ(plotInputs(*t.app).bottomTitle, "Velocity (optical, rest 6564.61 Angstrom) [km/s]");
    EXPECT_LT(t.state.XStart, -100000) << "the axes follow the new unit";
    // The model's table must hold the same text as Memo1, so the stored and displayed tables stay
    // in step.
    EXPECT_TRUE(model.table && *model.table == t.controls.Memo1.lines) << "the table stays the import's pipe";

    // Each click converts again without its report being read; the seen lines are left to pile up,
    // since only the final table is compared.
    for (const char* unit : {"nm", "GHz", "Angstrom"}) {
        t.controls[XUnit1].text = unit;
        click(t, "ApplyUnits1");
    }
    // Exact text equality: any rounding carried across the four steps would show here.
    EXPECT_EQ(t.controls.Memo1.lines.text(), imported.text());
    EXPECT_EQ(model.spectralUnit, "Angstrom");
    EXPECT_EQ(plotInputs(*t.app).bottomTitle, "Wavelength (vacuum) [Angstrom]");
    EXPECT_EQ(t.state.SpectrumX[0], firstX);
}

// The radio spectrum's axis is VRAD in km/s about RESTFRQ 14.488479 GHz: in GHz ν = ν0 (1 - v/c), in km/s
// with the optical convention v = c (ν0/ν - 1).
TEST(UnitsCommands, TheRadioSpectrumInGigahertzAndOpticalVelocity)
{
    ProgramApp t;
    import(t, SpectraFolder / "gbt_1d.fits");
    // The rest frequency is shown as a wavelength: c / 14.488479 GHz is about 0.0207 m, that is
    // 206917826 Angstrom.
    EXPECT_EQ(plotInputs(*t.app).bottomTitle, "Velocity (radio, rest 206917826.225928 Angstrom) [km/s]");
    const double v = static_cast<double>(t.state.SpectrumX[0]);
    // RESTFRQ in Hz, repeated here to recompute the expected values independently of the code
    // under test.
    const double rest = 1.4488479e10;
    t.controls[XUnit1].text = "GHz";
    click(t, "ApplyUnits1");
    t.takeSeen();
    // An XStart of 14.46 shows the axis limits are refitted to GHz rather than kept from the km/s
    // axis.
    EXPECT_NEAR(static_cast<double>(t.state.XStart), 14.46, 1e-9) << "the axes fit the new values";
    // Radio convention: ν = ν0 (1 - v/c), divided by 1e9 for GHz.
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumX[0]), rest * (1 - v / 299792.458) / 1e9, 1e-12);
    EXPECT_EQ(plotInputs(*t.app).bottomTitle, "Frequency [GHz]");
    t.controls[XUnit1].text = "km/s";
    click(t, "ApplyUnits1");
    // Back in km/s the default convention is optical, so the value is c (ν0/ν - 1), not the file's
    // v. The two conventions differ for the same ν.
    const double nu = rest * (1 - v / 299792.458);
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumX[0]), 299792.458 * (rest / nu - 1), 1e-7);
    // Switching to the radio convention must give back the file's own velocity to 1e-9 km/s.
    t.controls[VelocityConvention1].text = "radio";
    click(t, "ApplyUnits1");
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumX[0]), v, 1e-9);
}

// Bad input is said and changes nothing: not the table, not the axes, not the units.
TEST(UnitsCommands, BadInputIsRefusedWithNothingChanged)
{
    // Each case sets all four controls, and its own fresh app, so nothing from an earlier case
    // leaks in. The cases are an unknown unit, a rest value of zero or below, a missing rest, an
    // unknown convention and an unknown flux unit.
    const struct {
        const char* name;
        const char* unit;
        const char* convention;
        const char* rest;
        const char* flux;
        const char* message;
    } cases[] = {
        {"unknown unit", "furlong", "optical", "", "",
         "No unit conversion: \"furlong\" is not a unit the program knows (Angstrom, nm, um, Hz, GHz, cm-1, "
         "eV, km/s)."},
        {"rest not above zero", "km/s", "optical", "-3", "",
         "No unit conversion: the rest wavelength \"-3\" is not a number of Angstrom above zero."},
        {"no rest", "km/s", "optical", "", "",
         "No unit conversion: a velocity axis needs a rest wavelength: type it in Angstrom into "
         "RestWavelength1."},
        {"unknown convention", "km/s", "sideways", "6564.61", "",
         "No unit conversion: \"sideways\" is no velocity convention (optical, radio or relativistic)."},
        {"unknown flux unit", "", "optical", "", "furlong/s",
         "No unit conversion: \"furlong/s\" is not a flux unit the program knows (erg/s/cm2/Angstrom, "
         "erg/s/cm2/Hz, Jy, mJy)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramApp t;
        import(t, SpectraFolder / "L5g_0355+11_Cruz09.fits");
        const TableText before = t.controls.Memo1.lines;
        const Extended xStart = t.state.XStart;
        t.controls[XUnit1].text = c.unit;
        t.controls[VelocityConvention1].text = c.convention;
        t.controls[RestWavelength1].text = c.rest;
        t.controls[FluxUnit1].text = c.flux;
        click(t, "ApplyUnits1");
        // Exactly one seen line, the message: a refusal reports no units line at all.
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{std::string("message: ") + c.message});
        EXPECT_EQ(t.controls.Memo1.lines.text(), before.text());
        EXPECT_EQ(t.state.XStart, xStart);
        // The file's unit is spelled "Angstroms" and must remain as read.
        EXPECT_EQ(t.app->part<SpectrumModel>().spectralUnit, "Angstroms");
    }
}

// A plain table, a file without a unit, a flux unit the file does not give, and a velocity axis beyond c:
// each conversion says why it cannot be made.
TEST(UnitsCommands, ASpectrumWhoseUnitIsUnknownIsNotConverted)
{
    // A table typed into Memo1 and drawn with Button1 has no file behind it, so no command may
    // assume a unit for it.
    ProgramApp plain;
    plain.controls.Memo1.lines.setText("6500 1\r\n6510 2\r\n6520 3\r\n");
    click(plain, "Button1");
    plain.takeSeen();
    plain.controls[XUnit1].text = "nm";
    // Only the shared tail is searched, because each command's message opens with its own wording.
    for (const char* command : {"ApplyUnits1", "AirToVacuum1"}) {
        click(plain, command);
        const std::string line = lastLine(plain);
        EXPECT_NE(line.find(": the spectrum on display is a plain table, so its X unit is unknown"),
                  std::string::npos)
            << line;
    }
    // The typed table is left byte for byte, CR LF endings included.
    EXPECT_EQ(plain.controls.Memo1.lines.text(), "6500 1\r\n6510 2\r\n6520 3\r\n");

    // Each case writes a small FITS image with the given cards, so one missing card at a time
    // shows its own message. In the beyond-c case, CRVAL1 299000 and CDELT1 1000 at CRPIX1 1 put
    // point 2 at 300000 km/s, the first value not below c.
    const struct {
        const char* name;
        std::vector<std::string> cards;
        std::vector<double> y;
        const char* flux;
        const char* message;
    } files[] = {
        {"no unit",
         {},
         {1, 2, 3},
         "",
         "No unit conversion: the spectrum's X unit is unknown (the file gives none)."},
        {"no flux unit",
         {fitsfixture::card("CUNIT1", "'Angstrom'")},
         {1, 2, 3},
         "Jy",
         "No unit conversion: the spectrum's flux unit is unknown (the file gives none)."},
        {"no rest frequency",
         {fitsfixture::card("CTYPE1", "'VRAD'"), fitsfixture::card("CUNIT1", "'km/s'")},
         {1, 2, 3},
         "",
         "No unit conversion: the spectrum's velocity axis has no rest frequency (RESTFRQ) in its header."},
        {"beyond c",
         {fitsfixture::card("CTYPE1", "'VRAD'"), fitsfixture::card("CUNIT1", "'km/s'"),
          fitsfixture::card("CRVAL1", "299000"), fitsfixture::card("CDELT1", "1000"),
          fitsfixture::card("CRPIX1", "1"), fitsfixture::card("RESTFRQ", "1.4E9")},
         {1, 2, 3},
         "",
         "No unit conversion: point 2: the velocity 300000 km/s is not below c (299792.458 km/s), the radio "
         "convention's limit."},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ProgramApp t;
        const fs::path file = t.drive.root() / "fixture.fits";
        // Opened in binary, so the FITS bytes reach the file unchanged.
        std::ofstream(file, std::ios::binary) << fitsfixture::image(f.y, f.cards);
        import(t, file);
        const TableText before = t.controls.Memo1.lines;
        t.controls[XUnit1].text = "nm";
        t.controls[FluxUnit1].text = f.flux;
        click(t, "ApplyUnits1");
        // lastLine drains what ApplyUnits1 reported; its last line must be the refusal.
        EXPECT_EQ(lastLine(t), std::string("message: ") + f.message);
        EXPECT_EQ(t.controls.Memo1.lines.text(), before.text());
    }
}

// L5g says nothing of its medium: "Air to vacuum" takes it to be air, "Vacuum to air" brings back the file's
// own values, and a second step the same way is refused.
TEST(UnitsCommands, AirAndVacuumFromAFileThatDoesNotSay)
{
    ProgramApp t;
    import(t, SpectraFolder / "L5g_0355+11_Cruz09.fits");
    const std::string imported = t.controls.Memo1.lines.text();
    // With no medium in the file, the values are taken as air, so the first point, 6100, becomes
    // about 6101.69 in vacuum.
    click(t, "AirToVacuum1");
    EXPECT_TRUE(startsWith(lastLine(t), "units: x=Angstrom from=Angstrom medium=vacuum flux=erg/cm2/s/A "
                                        "points=3020 by=air-to-vacuum first=6101.68870013248"));
    // Ties the command to the same airToVacuum formula the test can call directly.
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumX[0]), airToVacuum(6100), 1e-10);
    EXPECT_EQ(plotInputs(*t.app).bottomTitle, "Wavelength (vacuum) [Angstroms]");
    // Refused because the model now records vacuum.
    click(t, "AirToVacuum1");
    EXPECT_EQ(lastLine(t), "message: No air to vacuum conversion: the wavelengths are in vacuum already; "
                           "nothing changed.");
    click(t, "VacuumToAir1");
    // Compared as text, so the inverse must land on the very values the file gave, not merely near
    // them.
    EXPECT_EQ(t.controls.Memo1.lines.text(), imported);
    EXPECT_EQ(t.app->part<SpectrumModel>().medium, WavelengthMedium::Air);

    ProgramApp radio;
    import(radio, SpectraFolder / "gbt_1d.fits");
    // The radio file's axis is a velocity, so no medium applies to it.
    click(radio, "AirToVacuum1");
    EXPECT_EQ(lastLine(radio), "message: No air to vacuum conversion: the file's axis is a velocity, not a "
                               "wavelength measured in air or in vacuum.");
}

// fλ to fν: f_ν = f_λ λ² / c, σ with it; back to the file's unit gives the file's values.
TEST(UnitsCommands, FluxDensityPerWavelengthToPerFrequencyWithSigma)
{
    ProgramApp t;
    import(t, SpectraFolder / "spec-0266-51602-0031.fits");
    const std::string imported = t.controls.Memo1.lines.text();
    const Extended firstX = t.state.SpectrumX[0];
    const double x = static_cast<double>(firstX);
    const double y = static_cast<double>(t.state.SpectrumY[0]);
    const double sigma = static_cast<double>(t.app->part<SpectrumSigma>().sigma.at(0));
    t.controls[FluxUnit1].text = "mJy";
    click(t, "ApplyUnits1");
    // The file's flux is in units of 1e-17 erg/cm^2/s/Angstrom. Multiplying by λ² / c (c in
    // Angstrom/s) gives per Hz, and 1 mJy is 1e-26 erg/cm^2/s/Hz. At λ = 5000 the factor is 1e-17
    // · 2.5e7 / 3e18 / 1e-26 ≈ 8.3e-3.
    const double factor = 1e-17 * x * x / 2.99792458e18 / 1e-26;
    // Compared as a ratio, so the tolerance is relative whatever the flux's size.
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumY[0]) / (y * factor), 1, 1e-13);
    // σ is scaled by the same factor as its intensity, point by point.
    EXPECT_NEAR(static_cast<double>(t.app->part<SpectrumSigma>().sigma.at(0)) / (sigma * factor), 1, 1e-13);
    EXPECT_EQ(t.state.SpectrumX[0], firstX);
    EXPECT_EQ(t.app->part<SpectrumModel>().fluxUnit, "mJy");
    // An empty FluxUnit1 returns to the file's own flux unit; the text must then match the import
    // exactly.
    t.controls[FluxUnit1].text = "";
    click(t, "ApplyUnits1");
    EXPECT_EQ(t.controls.Memo1.lines.text(), imported);
}

// With a unit in the panel a new import opens in it; the designed table path is untouched without one.
TEST(UnitsCommands, AnImportOpensInThePanelsUnit)
{
    ProgramApp t;
    // The unit is set before the import, so the import itself converts: 6100 Angstrom becomes 0.61
    // um.
    t.controls[XUnit1].text = "um";
    t.ui.queue({Kind::Open, (SpectraFolder / "L5g_0355+11_Cruz09.fits").string()});
    click(t, "FileImport1");
    EXPECT_NEAR(static_cast<double>(t.state.SpectrumX[0]), 0.61, 1e-15);
    EXPECT_EQ(t.app->part<SpectrumModel>().spectralUnit, "um");

    // A typed table drawn with Button1 and no unit in the panel: its text must stay as typed.
    ProgramApp plain;
    plain.controls.Memo1.lines.setText("6500 1\r\n6510 2\r\n");
    click(plain, "Button1");
    EXPECT_EQ(plain.controls.Memo1.lines.text(), "6500 1\r\n6510 2\r\n");
}

} // namespace
