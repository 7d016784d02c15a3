/*
 * Runs the line-list and redshift commands through a furnished test app whose UI records what it
 * shows: each test sets control text, clicks commands by control name, queues the answers the
 * dialogs will take, and then checks the recorded lines, the controls and the exported files.
 * `plotTable` gives a test a plotted spectrum, and `takeSeen` empties the record between steps so
 * that each check sees only the output of its own step.
 */
#include "app/rooms.h"
#include "export/png_file.h"
#include "lines/lines_commands.h"
#include "lines/lines_controls.h"
#include "measure/measure_session.h"
#include "platform/number_conversions.h"
#include "plot/plot_overlay.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Kind = QueuedAnswer::Kind;
using ProgramApp = FurnishedTestApp<RecordingUi, furnishApp>;

// Looks up the command bound to the named control and runs its handler through the app, the same
// way a click would.
void click(ProgramApp& t, const char* control)
{
    t.run(clickCommand(control)->handler);
}

/** A plain table from 6400 to 6800 Angstrom, read and plotted. */
void plotTable(ProgramApp& t)
{
    std::string table;
    // Builds 41 rows, from 6400 to 6800 in steps of 10, each with intensity 1 and CRLF line ends.
    for (int x = 6400; x <= 6800; x += 10)
        table += std::to_string(x) + " 1\r\n";
    t.controls.Memo1.lines.setText(table);
    click(t, "Button1");
    click(t, "Button11");
    // Drops what reading and plotting reported, so callers start from an empty record.
    t.takeSeen();
}

std::string readBytes(const fs::path& file)
{
    // If the file does not exist the stream fails and the iterator range is empty, so the result
    // is "".
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The ticks are a view over the plot: the picture's raster keeps its pixels, the PNG export shows them.
TEST(LinesCommands, TheLineListIsDrawnOverThePlotAndIntoThePngNotIntoThePicture)
{
    ProgramApp t;
    plotTable(t);
    // Captured before the list is shown, so that it can be compared both with the plain PNG and
    // with the raster after the toggle.
    const Raster before = t.controls.Image1.picture.raster();
    // The export's save dialog takes this queued answer as its file name.
    t.ui.queue({Kind::Save, (t.drive.root() / "plain.png").string()});
    click(t, "PlotExportPng1");
    EXPECT_EQ(readBytes(t.drive.root() / "plain.png"), encodePng(before)) << "no list: the raster as it is";
    t.takeSeen();

    // z is typed before the toggle so the report carries z=0.0234.
    t.controls[Redshift1].text = "0.0234";
    click(t, "LineList1");
    EXPECT_TRUE(t.controls[LineList1].checked);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1U) << seen.back();
    // `rfind` from position 0 returning 0 is a starts-with check.
    EXPECT_EQ(seen[0].rfind("redshift: z=0.0234 lines=on list=", 0), 0U) << seen[0];
    EXPECT_TRUE(t.controls.Image1.picture.raster() == before);

    const Drawing overlay = plotOverlayDrawing(*t.app);
    const PlotFrame& frame = *t.controls.Image1.picture.frame();
    // Maps a wavelength linearly onto the plot frame: `frame.x.start` falls on column 50 and
    // `frame.x.end` on `frame.x.endPixel`.
    const auto columnOf = [&](double wavelength) {
        return 50 + (wavelength - static_cast<double>(frame.x.start)) /
                        static_cast<double>(frame.x.end - frame.x.start) * (frame.x.endPixel - 50);
    };
    std::vector<std::int32_t> columns;
    // Each `DrawLine` in the overlay is taken as one tick, and its `x0` is its column; their count
    // must match the report's visible= figure.
    for (const DrawOperation& operation : overlay)
        if (const auto* tick = std::get_if<DrawLine>(&operation))
            columns.push_back(tick->x0);
    EXPECT_NE(seen[0].find(" visible=" + std::to_string(columns.size())), std::string::npos) << seen[0];
    // The observed wavelength is the rest wavelength times (1 + z): 6564.61 × 1.0234 ≈ 6718.22.
    const double halpha = columnOf(6564.61 * 1.0234);
    // Half a pixel allows for the tick's column being a whole number.
    EXPECT_TRUE(std::any_of(columns.begin(), columns.end(),
                            [&](std::int32_t c) { return std::abs(c - halpha) <= 0.5; }))
        << "H-alpha at z = 0.0234 is at column " << halpha;

    t.ui.queue({Kind::Save, (t.drive.root() / "lines.png").string()});
    click(t, "PlotExportPng1");
    // With the list on, the PNG no longer equals the untouched raster, so the ticks are drawn into
    // the export.
    EXPECT_NE(readBytes(t.drive.root() / "lines.png"), encodePng(before));
    t.ui.queue({Kind::Save, (t.drive.root() / "lines.svg").string()});
    click(t, "PlotExportSvg1");
    EXPECT_NE(readBytes(t.drive.root() / "lines.svg").find("H-alpha"), std::string::npos);

    // A second click switches the list off and leaves no overlay to draw.
    click(t, "LineList1");
    EXPECT_FALSE(t.controls[LineList1].checked);
    EXPECT_TRUE(plotOverlayDrawing(*t.app).empty());
}

TEST(LinesCommands, AUsersFileExtendsTheListAndABadOneIsSaid)
{
    ProgramApp t;
    const fs::path user = t.drive.native(UserLineListFile);
    // The H-alpha row adds no entry to the count; only "My line" does, and it comes last.
    std::ofstream(user, std::ios::binary) << "H-alpha,6563,air,emission\r\nMy line,6600,vacuum,emission\r\n";
    const std::vector<SpectralLine> list = readLineList(*t.app);
    const std::size_t bundled = parseLineList(bundledLineList()).size();
    EXPECT_EQ(list.size(), bundled + 1);
    EXPECT_EQ(list.back().name, "My line");
    EXPECT_TRUE(t.takeSeen().empty());

    // `ofstream` truncates the file, so the file now holds only this three-field row.
    std::ofstream(user, std::ios::binary) << "My line,6600,vacuum\r\n";
    // A file with a bad row is dropped as a whole, not row by row, and one message says so.
    EXPECT_EQ(readLineList(*t.app).size(), bundled);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(
        seen[0].find("is not read: line 1 (\"My line,6600,vacuum\") is not name,wavelength,medium,kind; "
                     "the bundled list is used."),
        std::string::npos)
        << seen[0];
}

TEST(LinesCommands, ArrowStepsMoveZAndRefuseWhatIsNotAz)
{
    const struct {
        const char* name;
        const char* z;
        const char* step;
        const char* command;
        const char* after;
        const char* seen;
    } cases[] = {
        {"up", "0.01", "0.005", "RedshiftUp1", "0.015", "redshift: z=0.015 from=step"},
        {"down", "0.01", "0.005", "RedshiftDown1", "0.005", "redshift: z=0.005 from=step"},
        {"not a z", "red", "0.005", "RedshiftUp1", "red",
         "message: No redshift step: Redshift1 holds \"red\", not a z above -1."},
        {"no step", "0.01", "0", "RedshiftUp1", "0.01",
         "message: No redshift step: RedshiftStep1 holds \"0\", not a step above zero."},
        {"to -1", "-0.5", "0.5", "RedshiftDown1", "-0.5",
         "message: No redshift step: z would be -1, which is not above -1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh app for each case, so neither the boxes nor the record carry over from one case
        // to the next.
        ProgramApp t;
        t.controls[Redshift1].text = c.z;
        t.controls[RedshiftStep1].text = c.step;
        click(t, c.command);
        EXPECT_EQ(t.controls[Redshift1].text, c.after);
        EXPECT_EQ(t.takeSeen(), std::vector<std::string>{c.seen});
    }
    // The ] and [ keys of the plot scope run the same handlers as the arrow buttons.
    EXPECT_EQ(keyCommand("]", KeyScope::Plot)->handler, &RedshiftUp1Click);
    EXPECT_EQ(keyCommand("[", KeyScope::Plot)->handler, &RedshiftDown1Click);
}

// The last measurement's centre named as H-alpha gives z and its error into the line list's box and the
// box "Z for red shift", which "Red shift" then divides by.
TEST(LinesCommands, ZFromALineSetsBothBoxesAndRedShiftUsesIt)
{
    ProgramApp t;
    plotTable(t);
    MeasurementRecord record;
    record.kind = "gaussian";
    // 6564.61 × 1.01 = 6630.2561, so naming this centre H-alpha gives z = 0.01.
    record.centre = 6630.2561;
    record.centreError = 0.5;
    t.app->part<MeasureSession>().records.push_back(record);
    // The form answer fills its "line" field with H-alpha.
    t.ui.queue({Kind::Form, "", {{"line", "H-alpha"}}});
    click(t, "RedshiftFromLine1");
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_NE(seen[0].find("identify: Which line is the one measured at 6630.2561 Angstrom (unknown)? The "
                           "nearest at the present z: [N II] 6583 6585.27, H-alpha 6564.61"),
              std::string::npos)
        << seen[0];
    // The z error is 0.5 / 6564.61 ≈ 7.6166e-5; the report starts with these digits.
    EXPECT_EQ(seen[1].rfind("redshift: z=0.01 error=7.6165987012", 0), 0U) << seen[1];
    EXPECT_NE(seen[1].find(" line=H-alpha rest=6564.61 centre=6630.2561 medium=unknown from=line"),
              std::string::npos)
        << seen[1];
    EXPECT_EQ(t.controls[Redshift1].text, "0.01");
    // Edit10 receives the same z, formatted with the app's decimal separator.
    EXPECT_EQ(t.controls.Edit10.text, FloatToStr(0.01, t.app->DecimalSeparator));
    click(t, "Button23");
    // "Red shift" divides X by 1 + z: 6400 / 1.01 ≈ 6336.63.
    EXPECT_NEAR(static_cast<double>(t.state.ResultX[0]), 6400 / 1.01, 1e-3);
}

TEST(LinesCommands, ZFromALineNeedsAMeasurementAndAnAnswer)
{
    ProgramApp none;
    click(none, "RedshiftFromLine1");
    EXPECT_EQ(none.takeSeen(),
              std::vector<std::string>{
                  "message: No z from a line: measure a line first (Measure line or Fit Gaussian)."});

    ProgramApp cancelled;
    // A default record with only its centre set is enough to reach the question.
    cancelled.app->part<MeasureSession>().records.push_back({});
    cancelled.app->part<MeasureSession>().records.back().centre = 5000;
    cancelled.ui.queue({Kind::Cancel, ""});
    click(cancelled, "RedshiftFromLine1");
    EXPECT_EQ(cancelled.takeSeen().back(), "message: No z from a line: no line was chosen.");
    // Cancelling leaves both boxes at their starting text.
    EXPECT_EQ(cancelled.controls[Redshift1].text, "0");
    EXPECT_EQ(cancelled.controls.Edit10.text, "Z for red shift");
}

} // namespace
