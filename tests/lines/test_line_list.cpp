/*
 * Tests the spectral line list and its uses. It covers parsing name, wavelength, medium and kind
 * with the refusal messages, and air/vacuum conversion of the bundled list. It also covers merging
 * a user's list over it, redshift from a measured line with its error, and ordering candidates by
 * nearness. Line ticks are checked twice: the columns they get on a plotted axis, and the drawing
 * items that appendLineTicks emits, with colours and label rows.
 */
#include "lines/line_list.h"
#include "lines/line_ticks.h"
#include "lines/redshift.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Returns the first line whose name matches exactly, or nullptr when none does.
const SpectralLine* named(const std::vector<SpectralLine>& list, const std::string& name)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const SpectralLine& line) { return line.name == name; });
    return found == list.end() ? nullptr : &*found;
}

// Comment and blank lines are skipped, CRLF endings accepted and fields trimmed of spaces; a name
// may hold spaces and brackets.
TEST(LineList, ReadsNamesWavelengthsMediaAndKinds)
{
    const std::vector<SpectralLine> lines = parseLineList("# a comment\r\n"
                                                          "\r\n"
                                                          " H-alpha , 6564.61 , vacuum , emission\r\n"
                                                          "sky [O I] 5577,5577.339,air,sky");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], (SpectralLine{"H-alpha", 6564.61, WavelengthMedium::Vacuum, "emission"}));
    EXPECT_EQ(lines[1], (SpectralLine{"sky [O I] 5577", 5577.339, WavelengthMedium::Air, "sky"}));
    EXPECT_TRUE(parseLineList("").empty());
}

TEST(LineList, ABadLineIsRefusedByItsNumber)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"H-alpha,6564.61,vacuum", "line 1 (\"H-alpha,6564.61,vacuum\") is not name,wavelength,medium,kind"},
        {"#\n,6564.61,vacuum,emission",
         "line 2 (\",6564.61,vacuum,emission\") is not name,wavelength,medium,kind"},
        {"H-alpha,red,vacuum,emission",
         "line 1 (\"H-alpha,red,vacuum,emission\") has no wavelength above zero"},
        {"H-alpha,-1,vacuum,emission",
         "line 1 (\"H-alpha,-1,vacuum,emission\") has no wavelength above zero"},
        {"H-alpha,6564.61,water,emission",
         "line 1 (\"H-alpha,6564.61,water,emission\") gives the medium \"water\", not vacuum or air"},
    };
    for (const auto& c : cases) {
        try {
            parseLineList(c.text);
            ADD_FAILURE() << c.text;
        } catch (const LineListError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// The bundled list's vacuum wavelengths, taken to air by the IAU formula, are the standard air wavelengths
// astronomers quote (to 0.02 Angstrom); its air lines come back to vacuum the same way.
TEST(LineList, TheBundledListGivesTheStandardAirWavelengths)
{
    // Each bundled line converted to air must lie within 0.02 Angstrom of its quoted air
    // wavelength.
    const std::vector<SpectralLine> list = parseLineList(bundledLineList());
    const struct {
        const char* name;
        double air;
    } cases[] = {
        {"H-alpha", 6562.80},         {"H-beta", 4861.33}, {"[O III] 5007", 5006.84},
        {"[N II] 6583", 6583.45},     {"Na D2", 5889.95},  {"Ca K", 3933.66},
        {"[S II] 6716", 6716.44},     {"Mg II", 2798.29},  {"Ly-alpha", 1215.67},
        {"sky [O I] 5577", 5577.339},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SpectralLine* line = named(list, c.name);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(restWavelengthIn(*line, WavelengthMedium::Air), c.air, 0.02);
    }
    // The sky line is stored in air, so asking for vacuum raises it to about 5578.887; an Unknown
    // medium gives the same value as vacuum.
    const SpectralLine* sky = named(list, "sky [O I] 5577");
    EXPECT_NEAR(restWavelengthIn(*sky, WavelengthMedium::Vacuum), 5578.887, 0.01);
    EXPECT_EQ(restWavelengthIn(*sky, WavelengthMedium::Unknown),
              restWavelengthIn(*sky, WavelengthMedium::Vacuum));
}

TEST(LineList, AUsersLineReplacesTheOneOfItsNameAndOthersAreAdded)
{
    // B from the second list replaces B at its place (index 1), and C, which is new, is appended
    // after the first list's lines.
    const std::vector<SpectralLine> merged =
        mergedLineList(parseLineList("A,1000,vacuum,emission\nB,2000,vacuum,emission"),
                       parseLineList("B,2100,air,absorption\nC,3000,vacuum,sky"));
    ASSERT_EQ(merged.size(), 3U);
    EXPECT_EQ(merged[1], (SpectralLine{"B", 2100, WavelengthMedium::Air, "absorption"}));
    EXPECT_EQ(merged[2].name, "C");
}

TEST(Redshift, FromALineWithItsErrorAndTheNearestCandidatesFirst)
{
    // z = 6630.2561 / 6564.61 - 1 = 0.01, and the error is the measurement error over the rest
    // wavelength, 0.5 / 6564.61.
    const RedshiftValue z = redshiftFromLine(6630.2561, 0.5, 6564.61);
    EXPECT_NEAR(z.z, 0.01, 1e-12);
    ASSERT_TRUE(z.error);
    EXPECT_NEAR(*z.error, 0.5 / 6564.61, 1e-15);
    EXPECT_FALSE(redshiftFromLine(6630, std::nullopt, 6564.61).error);

    const std::vector<SpectralLine> list =
        parseLineList("[N II] 6548,6549.86,vacuum,emission\nH-alpha,6564.61,vacuum,emission\n"
                      "[N II] 6583,6585.27,vacuum,emission\nH-beta,4862.68,vacuum,emission");
    std::vector<std::string> names;
    // At z = 0.01, H-alpha lands at 6630.26, nearest to 6630, and [N II] 6548 and 6583 land at
    // 6615.36 and 6651.12. They follow in that order because they are 14.6 and 21.1 away, and
    // H-beta comes last.
    for (const SpectralLine& line : nearestLines(list, 6630, 0.01, WavelengthMedium::Vacuum))
        names.push_back(line.name);
    EXPECT_EQ(names, (std::vector<std::string>{"H-alpha", "[N II] 6548", "[N II] 6583", "H-beta"}));

    // Empty, non-numeric and negative texts give no redshift; spaces around a number are accepted.
    for (const char* bad : {"", "red", "-1", "-2"})
        EXPECT_FALSE(redshiftOfText(bad)) << bad;
    EXPECT_EQ(redshiftOfText(" 0.0234 "), 0.0234);
}

// The ticks land where the curves would: column 50 + (x - start) / (end - start) * (endPixel - 50).
TEST(LineTicks, ColumnsFollowTheAxisTheRedshiftAndTheMedium)
{
    const std::vector<SpectralLine> list =
        parseLineList("H-alpha,6564.61,vacuum,emission\nH-beta,4862.68,vacuum,emission");
    // Worked by the formula above, with start 6000, end 7000 and end pixel 650: H-alpha gives 50 +
    // 564.61 / 1000 * 600 = 388.8, rounded to 389. Redshifted to 6630.26 it gives 428, and in air
    // (6562.80) it gives 388.
    const FrameAxis angstrom{6000, 100, 10, 60, 650, 7000};
    const auto columns = [&](double z, const std::optional<AxisFrame>& axis, WavelengthMedium medium,
                             const FrameAxis& x) {
        std::vector<std::int32_t> found;
        for (const LineTick& tick : lineTicks(list, z, axis, medium, x))
            found.push_back(tick.column);
        return found;
    };
    const AxisFrame nm{*spectralUnitNamed("nm"), WavelengthMedium::Vacuum};
    const AxisFrame velocity{*spectralUnitNamed("km/s"), WavelengthMedium::Vacuum,
                             VelocityConvention::Optical, 6564.61};
    // The nm axis 600..700 puts H-alpha at 656.46, again column 389. Velocity 0 sits midway on
    // -1000..1000, at column 350. At z = 0.35 H-beta moves to 6564.6 (column 163) and H-alpha to
    // 8862.2 (column 622). An axis whose start equals its end yields no ticks.
    const struct {
        const char* name;
        double z;
        std::optional<AxisFrame> axis;
        WavelengthMedium medium;
        FrameAxis x;
        std::vector<std::int32_t> columns;
    } cases[] = {
        {"Angstrom (a plain table)", 0, std::nullopt, WavelengthMedium::Unknown, angstrom, {389}},
        {"redshifted", 0.01, std::nullopt, WavelengthMedium::Vacuum, angstrom, {428}},
        {"in air", 0, std::nullopt, WavelengthMedium::Air, angstrom, {388}},
        {"in nm", 0, nm, WavelengthMedium::Vacuum, {600, 10, 10, 60, 650, 700}, {389}},
        {"velocity", 0, velocity, WavelengthMedium::Vacuum, {-1000, 200, 10, 60, 650, 1000}, {350}},
        {"both at z = 0.35",
         0.35,
         std::nullopt,
         WavelengthMedium::Vacuum,
         {6000, 100, 10, 60, 650, 9000},
         {163, 622}},
        {"axis without span", 0, std::nullopt, WavelengthMedium::Vacuum, {6000, 0, 10, 60, 650, 6000}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(columns(c.z, c.axis, c.medium, c.x), c.columns);
    }
}

// Each tick adds a line and then its label, so three ticks make six items. Emission is drawn blue,
// absorption red and telluric green. B at column 110 would overlap A's label at 100, so it drops
// one 13-pixel row; C at 200 stays in the first row.
TEST(LineTicks, TicksAreColouredByKindAndLabelsTakeTheFirstFreeRow)
{
    const std::vector<LineTick> ticks{
        {100, {"A", 1, WavelengthMedium::Vacuum, "emission"}},
        {110, {"B", 1, WavelengthMedium::Vacuum, "absorption"}},
        {200, {"C", 1, WavelengthMedium::Vacuum, "telluric"}},
    };
    Drawing drawing;
    appendLineTicks(drawing, ticks, 30);
    ASSERT_EQ(drawing.size(), 6U);
    const auto& first = std::get<DrawLine>(drawing[0]);
    EXPECT_EQ(first.x0, 100);
    EXPECT_EQ(first.y0, 30);
    EXPECT_EQ(first.y1, 30 + LineTickLength);
    EXPECT_EQ(first.colour, colours::Blue);
    EXPECT_EQ(std::get<DrawText>(drawing[1]).y, 30 + LineTickLength + 1);
    EXPECT_EQ(std::get<DrawLine>(drawing[2]).colour, colours::Red);
    EXPECT_EQ(std::get<DrawText>(drawing[3]).y, 30 + LineTickLength + 1 + 13)
        << "B would overlap A: next row";
    EXPECT_EQ(std::get<DrawLine>(drawing[4]).colour, colours::Green);
    EXPECT_EQ(std::get<DrawText>(drawing[5]).y, 30 + LineTickLength + 1) << "C is clear of A";
}

} // namespace
