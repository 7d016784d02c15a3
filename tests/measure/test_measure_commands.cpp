/*
 * Drives line measurement, the Gaussian fit, region statistics and the measurement snapshot
 * through an app with the continuum, measure and plot rooms. `MeasureApp` writes unit pixels
 * straight into the app state and sets the axis state of a plot already drawn. `releaseOverPlot`
 * turns data coordinates into a click on the plot through `column` and `row`, and `measure` is key
 * E followed by two such clicks. Each result is checked against up to five things: the recorded
 * lines, the CSV log on the temporary drive, the records of `MeasureSession`, the raster's pixels,
 * and the snapshot JSON.
 */
#include "app/snapshot.h"
#include "continuum/continuum_room.h"
#include "core/command_runner.h"
#include "measure/measure_commands.h"
#include "measure/measure_controls.h"
#include "measure/measure_room.h"
#include "measure/measure_session.h"
#include "measure/measurement_record.h"
#include "platform/colour.h"
#include "plot/axis_settings.h"
#include "plot/draw_plot.h"
#include "plot/plot_controls.h"
#include "plot/plot_release.h"
#include "plot/plot_room.h"
#include "script/json_reader.h"
#include "spectrum/spectrum_model.h"
#include "support/axis_setup.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using MeasureTestApp = FurnishedTestApp<RecordingUi, continuumRoom, measureRoom, plotRoom>;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The plot as the last rendering left it: X 0..10 over columns 50..750 (70 pixels a unit), Y 0..2
// over rows 480..30 (225 pixels a unit).
constexpr int column(double x)
{
    // Truncates toward zero: column(2) = 190 and column(5.2) = 414.
    return static_cast<int>(50 + 70 * x);
}
constexpr int row(double y)
{
    // Rows grow downward: y = 1 gives row 255 and y = 0.5 gives 367.5, which truncates to 367.
    return static_cast<int>(480 - 225 * y);
}

// The log's path as the app names it; `drive.native` maps it onto the temporary drive.
const char* const LinesCsv = "C://VELK//KOLDAR//lines.csv";
// 18 columns. The Gaussian fields stay empty on direct rows, and the note column holds a reason
// for a missing W.
const std::string CsvHeader = "kind,x1,x2,centre,continuum,flux,ew,fwhm,peak,sigma,amplitude,rms,centre_err,"
                              "sigma_err,amplitude_err,fwhm_err,flux_err,note\r\n";

struct MeasureApp : MeasureTestApp {
    /** Unit pixels at 0..`last` with intensity `f`, on the plot above. */
    explicit MeasureApp(const std::function<double(double)>& f = box, int last = 10,
                        TempDrive::Layout layout = TempDrive::Layout::Installed)
        : MeasureTestApp(layout)
    {
        // Fills indices 0..last with X = i, so `PointCount` is last + 1 (11 by default).
        for (int i = 0; i <= last; ++i) {
            state.SpectrumX[i] = i;
            state.SpectrumY[i] = f(i);
        }
        state.PointCount = last + 1;
        // Sets the axis state without drawing; NeedsADrawnPlot breaks it by making the X end equal
        // the X start.
        state.XStart = 0;
        state.XAxisEnd = 10;
        state.XAxisEndPixel = 750;
        state.YStart = 0;
        state.YAxisEnd = 2;
        state.YAxisEndPixel = 30;
    }

    /** A box line 0.5 deep at x = 4..6 on a continuum of 1. */
    static double box(double x) { return x > 3.5 && x < 6.5 ? 0.5 : 1; }

    void key(std::string_view name)
    {
        // Runs the first measure-room command with this key; an unknown key only records a failure
        // in the calling test.
        for (const Command& command : measureRoom().commands)
            if (command.key == name)
                return run(command.handler);
        FAIL() << "line measurement has no key " << name;
    }
    void releaseOverPlot(double x, double y)
    {
        const int px = column(x);
        const int py = row(y);
        // The press and release points are the same, so the release is a left click without a
        // drag.
        runCommand(*app, [px, py](App& a) { releaseOnPlot(a, {px, py, px, py, MouseButton::Left}); });
    }
    /** "Measure line", then the two marks. */
    void measure(double x1, double y1, double x2, double y2)
    {
        key("E");
        releaseOverPlot(x1, y1);
        releaseOverPlot(x2, y2);
    }
    // Tests expect "<missing>" here while no measurement has been written.
    std::string log() const { return readFileBytes(drive.native(LinesCsv)); }
};

TEST(MeasureLine, TwoMarksMeasureTheLineAndRecordIt)
{
    MeasureApp t;
    t.key("E");
    EXPECT_TRUE(t.controls[MeasureLine1].checked);
    t.releaseOverPlot(2, 1);
    // One mark alone reports nothing and writes no log.
    EXPECT_TRUE(t.takeSeen().empty());
    EXPECT_EQ(t.log(), "<missing>");
    t.releaseOverPlot(8, 1);

    // Crossings of half depth at 3.5 and 6.5; three pixels 0.5 deep.
    EXPECT_THAT(
        t.takeSeen(),
        ElementsAre("measure: kind=direct x1=2 x2=8 centre=5 continuum=1 flux=-1.5 ew=1.5 fwhm=3 peak=-0.5"));
    // flux = -0.5 × 3 pixels = -1.5, and W = -flux / C = 1.5 on a continuum of 1.
    EXPECT_EQ(t.log(), CsvHeader + "direct,2,8,5,1,-1.5,1.5,3,-0.5,,,,,,,,,\r\n");
    ASSERT_EQ(t.app->part<MeasureSession>().records.size(), 1u);
    EXPECT_TRUE(t.controls[Measurements1].visible);
    // Marking is over; the marks are not continuum points.
    EXPECT_FALSE(t.controls[MeasureLine1].checked);
    // The marks do not become pick points, unlike clicks while the tool is off
    // (ReleasesPickPoints).
    EXPECT_EQ(t.state.PickCount, 0);
    EXPECT_EQ(t.controls.Label9.text, "X=");
    // Red marks at both clicks and the continuum between them.
    const Raster& r = t.controls.Image1.picture.raster();
    // The marks are checked 2 pixels inward from each click, and the continuum at the midpoint
    // column(5), row(1).
    EXPECT_EQ(r.pixel(column(2) + 2, row(1) + 2), colours::Red);
    EXPECT_EQ(r.pixel(column(8) - 2, row(1) + 2), colours::Red);
    EXPECT_EQ(r.pixel(column(5), row(1)), colours::Red);
}

TEST(MeasureLine, EveryMeasurementAppendsOneRow)
{
    MeasureApp t;
    t.measure(2, 1, 8, 1);
    // The marks are given from 8 to 3, yet the record keeps the smaller X first. The flux is
    // unchanged because pixel 3 lies on the continuum.
    t.measure(8, 1, 3, 1); // right to left: the same range order in the record
    EXPECT_EQ(t.log(), CsvHeader + "direct,2,8,5,1,-1.5,1.5,3,-0.5,,,,,,,,,\r\n" +
                           "direct,3,8,5,1,-1.5,1.5,3,-0.5,,,,,,,,,\r\n");
    EXPECT_EQ(t.app->part<MeasureSession>().records.size(), 2u);
}

TEST(MeasureLine, SwitchingOffForgetsAFirstMark)
{
    MeasureApp t;
    t.key("E");
    t.releaseOverPlot(1, 1);
    // Toggling off discards the mark at 1, so the next measurement starts from x1 = 2.
    t.key("E");
    EXPECT_FALSE(t.controls[MeasureLine1].checked);
    t.measure(2, 1, 8, 1);
    ASSERT_EQ(t.app->part<MeasureSession>().records.size(), 1u);
    EXPECT_EQ(t.app->part<MeasureSession>().records[0].x1, 2);
}

TEST(MeasureLine, ReleasesPickPointsWhileItIsOff)
{
    MeasureApp t;
    t.releaseOverPlot(2, 1);
    // With the tool off, a release adds a pick point and shows its X.
    EXPECT_EQ(t.state.PickCount, 1);
    EXPECT_EQ(t.controls.Label9.text, "X=2");
    EXPECT_TRUE(t.app->part<MeasureSession>().records.empty());
}

struct BadMarks {
    const char* name;
    std::function<double(double)> spectrum;
    double x1, y1, x2, y2;
    const char* message;
};

const BadMarks badMarks[] = {
    {"SameX", MeasureApp::box, 4, 1, 4, 1.5, "Both marks have the same X (4)"},
    {"OutsideTheSpectrum", MeasureApp::box, 2, 1, 10.75, 1,
     "must lie on the spectrum, between X=-0.5 and X=10.5"},
    {"NoPointBetween", MeasureApp::box, 4.2, 1, 4.8, 1, "no point of the spectrum between the marks"},
    {"NaNBetween", [](double x) { return x == 5 ? NAN : 1.0; }, 2, 1, 8, 1, "not a finite number at X=5"},
    {"InfinityBetween", [](double x) { return x == 4 ? INFINITY : 1.0; }, 2, 1, 8, 1,
     "not a finite number at X=4"},
};

class MeasureLineBadMarks : public ::testing::TestWithParam<BadMarks> {};

TEST_P(MeasureLineBadMarks, SayWhyAndRecordNothing)
{
    const BadMarks& c = GetParam();
    MeasureApp t(c.spectrum);
    t.measure(c.x1, c.y1, c.x2, c.y2);
    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_THAT(seen[0], HasSubstr("message: "));
    EXPECT_THAT(seen[0], HasSubstr(c.message));
    EXPECT_EQ(t.log(), "<missing>");
    EXPECT_TRUE(t.app->part<MeasureSession>().records.empty());
    // No marks are kept after a refusal, so a later fit would ask for marks again.
    EXPECT_FALSE(t.app->part<MeasureSession>().marks) << "no marks for a later fit";
    // A refusal also ends the marking mode.
    EXPECT_FALSE(t.controls[MeasureLine1].checked);
}

INSTANTIATE_TEST_SUITE_P(Marks, MeasureLineBadMarks, ::testing::ValuesIn(badMarks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeasureLine, RefusesAValueBeyondTheRangeOfDoubles)
{
    MeasureApp t;
    // The value fits a long double but lies beyond the range of a double, and the refusal names X
    // = 5.
    t.state.SpectrumY[5] = 1e4000L;
    t.measure(2, 1, 8, 1);
    EXPECT_THAT(t.takeSeen(), ElementsAre(HasSubstr("not a finite number at X=5")));
    EXPECT_TRUE(t.app->part<MeasureSession>().records.empty());
}

TEST(MeasureLine, AContinuumOfZeroRecordsFluxAndCentreAndSaysWhyWIsMissing)
{
    // The continuum is 0 at both marks, so W is undefined while flux, centre and FWHM are still
    // recorded; the reason goes into the note column.
    MeasureApp t([](double x) { return x > 3.5 && x < 6.5 ? 0.5 : 0.0; });
    t.measure(2, 0, 8, 0);
    EXPECT_THAT(
        t.takeSeen(),
        ElementsAre(
            "measure: kind=direct x1=2 x2=8 centre=5 continuum=0 flux=1.5 ew=undefined fwhm=3 peak=0.5",
            "message: W is undefined: the continuum is 0 at a mark."));
    EXPECT_EQ(t.log(),
              CsvHeader +
                  "direct,2,8,5,0,1.5,,3,0.5,,,,,,,,,W is undefined: the continuum is 0 at a mark.\r\n");
}

TEST(MeasureLine, NeedsADrawnPlot)
{
    MeasureApp t;
    // An X end equal to the X start counts as no drawn plot, so each of the two clicks gives the
    // message.
    t.state.XAxisEnd = t.state.XStart;
    t.measure(2, 1, 8, 1);
    EXPECT_THAT(t.takeSeen(), ElementsAre("message: Draw the plot before marking a line.",
                                          "message: Draw the plot before marking a line."));
    EXPECT_TRUE(t.app->part<MeasureSession>().records.empty());
}

TEST(MeasureLine, ALogThatCannotBeWrittenRecordsNothing)
{
    // On an empty drive the log cannot be created, so nothing is kept and the panel stays hidden.
    MeasureApp t(MeasureApp::box, 10, TempDrive::Layout::Empty);
    t.measure(2, 1, 8, 1);
    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_THAT(seen[0], HasSubstr("message: The measurement was not recorded: Cannot create file"));
    EXPECT_TRUE(t.app->part<MeasureSession>().records.empty());
    EXPECT_FALSE(t.controls[Measurements1].visible);
}

// A Gaussian of amplitude -0.5, centre 5.2 and sigma 1 on a continuum of 1, at unit pixels 0..10.
double gaussianLine(double x)
{
    // Amplitude -0.5, centre 5.2, sigma 1.
    return 1 - 0.5 * std::exp(-(x - 5.2) * (x - 5.2) / 2);
}

TEST(FitGaussian, FitsOverTheLastMarksAndDrawsTheProfile)
{
    MeasureApp t(gaussianLine);
    t.measure(0, 1, 10, 1);
    t.takeSeen();
    const Raster before = t.controls.Image1.picture.raster();
    // K fits over the marks of the last measurement, so the session ends with two records: direct,
    // then Gaussian.
    t.key("K");

    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_THAT(seen[0], HasSubstr("measure: kind=gaussian x1=0 x2=10 centre=5.2"));
    EXPECT_THAT(seen[0], HasSubstr(" sigma=1 amplitude=-0.5"));
    ASSERT_EQ(t.app->part<MeasureSession>().records.size(), 2u);
    const MeasurementRecord& fit = t.app->part<MeasureSession>().records[1];
    EXPECT_NEAR(*fit.sigma, 1, 1e-6);
    EXPECT_NEAR(*fit.amplitude, -0.5, 1e-6);
    EXPECT_NEAR(fit.centre, 5.2, 1e-6);
    // The profile's deepest point, 0.5 at 5.2, is red now.
    const int y = row(0.5);
    // The profile is drawn over the raster: the pixel at its deepest point was not red before the
    // fit.
    EXPECT_NE(before.pixel(column(5.2), y), colours::Red);
    EXPECT_EQ(t.controls.Image1.picture.raster().pixel(column(5.2), y), colours::Red);
    EXPECT_THAT(t.log(), HasSubstr("\r\ngaussian,0,10,5.2"));
}

TEST(FitGaussian, WarnsOfAGaussianWiderThanItsMarksAndKeepsIt)
{
    // A line of sigma 3 (FWHM 7.06) marked on its continuum inside its wings, 5 apart.
    MeasureApp t([](double x) {
        const double d = (x - 5) / 3;
        return 1 - 0.5 * std::exp(-d * d / 2);
    });
    t.measure(2.5, 1, 7.5, 1);
    t.takeSeen();
    t.key("K");
    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0], HasSubstr("measure: kind=gaussian x1=2.5 x2=7.5"));
    EXPECT_THAT(seen[1], ::testing::StartsWith("warning: the Gaussian's FWHM=7.06"));
    EXPECT_THAT(seen[1], HasSubstr(" is wider than its marks from X=2.5 to X=7.5: its wings reach past"));
    // The status bar shows the warning with "Warning: " in place of the 9-character "warning: "
    // prefix.
    EXPECT_EQ(t.controls[StatusBar1].text, "Warning: " + seen[1].substr(9));
    EXPECT_EQ(t.app->part<MeasureSession>().records.size(), 2u) << "the fit is kept";
}

TEST(FitGaussian, AsksForMarksFirst)
{
    MeasureApp t(gaussianLine);
    // Runs the fit directly, with no measurement and so no marks.
    t.run(FitGaussian1Click);
    EXPECT_THAT(t.takeSeen(), ElementsAre(HasSubstr("message: Mark the line first")));
    EXPECT_EQ(t.log(), "<missing>");
}

TEST(FitGaussian, RefusesFewerThanFourPixelsAndRecordsNothing)
{
    MeasureApp t(gaussianLine);
    // The marks 3.6 and 6.4 hold only pixels 4, 5 and 6.
    t.measure(3.6, 1, 6.4, 1);
    t.takeSeen();
    t.key("K");
    EXPECT_THAT(t.takeSeen(),
                ElementsAre("message: A Gaussian is fitted to at least 4 pixels between the marks; "
                            "there are 3."));
    // The refused fit adds nothing; only the direct record remains.
    EXPECT_EQ(t.app->part<MeasureSession>().records.size(), 1u);
}

TEST(MeasureControls, StartHiddenAndToggled)
{
    MeasureApp t;
    EXPECT_FALSE(t.controls[Measurements1].visible) << "the panel shows with the first measurement";
    EXPECT_TRUE(t.controls[MeasureLine1].checkable);
}

TEST(MeasureSnapshot, ListsTheMeasurementsAndTheToggle)
{
    MeasureApp t(MeasureApp::box);
    t.key("E");
    // The snapshot taken while the tool is on reports it checked and lists no measurements.
    const JsonValue on = JsonReader::parse(snapshotJson(*t.app, false));
    EXPECT_EQ(on["controls"]["MeasureLine1"]["checked"].boolean, true);
    EXPECT_TRUE(on["measurements"].items.empty());
    t.releaseOverPlot(2, 1);
    t.releaseOverPlot(8, 1);

    const JsonValue json = JsonReader::parse(snapshotJson(*t.app, false));
    const JsonValue& list = json["measurements"];
    ASSERT_EQ(list.items.size(), 1u);
    const JsonValue& m = list.items[0];
    EXPECT_EQ(m["kind"].text, "direct");
    EXPECT_EQ(m["x1"].text, "2");
    EXPECT_EQ(m["flux"].text, "-1.5");
    EXPECT_EQ(m["ew"].text, "1.5");
    EXPECT_EQ(m["fwhm"].text, "3");
    // The Gaussian-only fields are null for a direct record.
    EXPECT_EQ(m["sigma"].type, JsonValue::Type::Null);
    EXPECT_EQ(json["controls"]["Measurements1"]["visible"].boolean, true);
    EXPECT_EQ(json["controls"]["MeasureLine1"]["checked"].boolean, false);
}

} // namespace

namespace {

/** The plot of MeasureApp drawn, then (with `typedStart`) "X start value" 3 typed and confirmed without
 * drawing again, then a line measured between the marks at X 2 and 8. */
void measureOnDrawnPlot(MeasureApp& t, bool typedStart)
{
    AppState& s = t.state;
    // X 0..10 at 70 pixels a unit and Y 0..2 at 225 pixels a unit, the same frame that `column`
    // and `row` assume.
    setAxisSettings(s, {.start = 0, .step = 1, .steps = 10, .pixelsPerStep = 70},
                    {.start = 0, .step = 1, .steps = 2, .pixelsPerStep = 225});
    t.run(DrawPlot);
    if (typedStart) {
        t.controls.Edit2.text = "3";
        // Confirms the typed X start of 3 without drawing again, so the state and the picture on
        // display now differ.
        t.run(Button3Click);
        ASSERT_EQ(s.XStart, 3);
    }
    t.measure(2, 1, 8, 1);
}

// The marks are the values the picture on display shows at the clicks, and the continuum is drawn
// over it where they are, whatever the axis settings were changed to since it was drawn.
TEST(MeasureLine, MarksReadThePictureOnDisplay)
{
    MeasureApp plain;
    measureOnDrawnPlot(plain, false);
    MeasureApp typed;
    measureOnDrawnPlot(typed, true);

    // Both the log and the picture match the untyped run, because the marks are read through the
    // frame of the picture on display rather than through the changed state.
    EXPECT_EQ(typed.log(), CsvHeader + "direct,2,8,5,1,-1.5,1.5,3,-0.5,,,,,,,,,\r\n");
    EXPECT_EQ(typed.takeSeen(), plain.takeSeen());
    EXPECT_EQ(typed.controls.Image1.picture.raster(), plain.controls.Image1.picture.raster());
}

} // namespace

namespace {

// With errors the log gains ew_err and errors: 20 columns, so 19 commas a row.
const std::string CsvErrorHeader =
    "kind,x1,x2,centre,continuum,flux,ew,fwhm,peak,sigma,amplitude,rms,centre_err,"
    "sigma_err,amplitude_err,fwhm_err,flux_err,note,ew_err,errors\r\n";

/** σ of every point of the spectrum on display, as reading a table with σ leaves it. */
void giveSigma(MeasureApp& t, Extended sigma, int count = 11)
{
    // One σ for each of `count` points; the default of 11 matches MeasureApp's points.
    t.app->part<SpectrumSigma>().sigma.assign(static_cast<std::size_t>(count), sigma);
}

TEST(MeasureWithSigma, TheLineAndTheLogCarryTheErrors)
{
    MeasureApp t;
    giveSigma(t, 0.125);
    t.measure(2, 1, 8, 1);
    // Widths 0.5, 1, 1, 1, 1, 1, 0.5 (Σ w² = 5.5) on a continuum of 1; Σ (w (x - 5))² = 14.5 over Σ |I - C| w
    // = 1.5.
    const std::string flux = resultNumber(0.125 * std::sqrt(5.5));
    const std::string centre = resultNumber(0.125 * std::sqrt(14.5) / 1.5);
    EXPECT_THAT(t.takeSeen(),
                ElementsAre("measure: kind=direct x1=2 x2=8 centre=5 continuum=1 flux=-1.5 ew=1.5 "
                            "fwhm=3 peak=-0.5 centre_err=" +
                            centre + " flux_err=" + flux + " ew_err=" + flux + " errors=sigma"));
    EXPECT_EQ(t.log(), CsvErrorHeader + "direct,2,8,5,1,-1.5,1.5,3,-0.5,,,," + centre + ",,,," + flux + ",," +
                           flux + ",sigma\r\n");
}

TEST(MeasureWithSigma, SigmaThatDoesNotMatchThePointsIsNone)
{
    MeasureApp t;
    // 10 σ values for 11 points are ignored, so the row and the header stay without error columns.
    giveSigma(t, 0.125, 10);
    t.measure(2, 1, 8, 1);
    EXPECT_THAT(
        t.takeSeen(),
        ElementsAre("measure: kind=direct x1=2 x2=8 centre=5 continuum=1 flux=-1.5 ew=1.5 fwhm=3 peak=-0.5"));
    EXPECT_EQ(t.log(), CsvHeader + "direct,2,8,5,1,-1.5,1.5,3,-0.5,,,,,,,,,\r\n");
}

TEST(MeasureWithSigma, TheGaussianSaysWhereItsErrorsComeFrom)
{
    struct Case {
        const char* name;
        bool sigma;
        const char* errors;
    };
    for (const Case c :
         {Case{"with sigma", true, " errors=sigma"}, Case{"without", false, " errors=residuals"}}) {
        SCOPED_TRACE(c.name);
        MeasureApp t(gaussianLine);
        if (c.sigma)
            giveSigma(t, 0.01);
        t.measure(0, 1, 10, 1);
        t.takeSeen();
        t.key("K");
        const auto seen = t.takeSeen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_THAT(seen[0], ::testing::EndsWith(c.errors));
        EXPECT_THAT(seen[0], HasSubstr(" ew_err="));
        // The direct row before, without errors when there is no σ, gains the error columns' empty cells:
        // every line has the header's cells.
        const std::string log = t.log();
        EXPECT_TRUE(log.starts_with(CsvErrorHeader)) << log;
        std::size_t lines = 0;
        // Splits the log at each CRLF and requires 19 commas on every line. The 3 lines are the
        // header, the rewritten direct row and the Gaussian row.
        for (std::size_t start = 0; start < log.size(); ++lines) {
            const std::size_t end = log.find("\r\n", start);
            ASSERT_NE(end, std::string::npos);
            EXPECT_EQ(std::count(log.begin() + static_cast<std::ptrdiff_t>(start),
                                 log.begin() + static_cast<std::ptrdiff_t>(end), ','),
                      19)
                << log.substr(start, end - start);
            start = end + 2;
        }
        EXPECT_EQ(lines, 3u);
        // substr(8) drops " errors=", leaving "sigma" or "residuals".
        EXPECT_EQ(t.app->part<MeasureSession>().records[1].errors, std::string(c.errors).substr(8));
    }
}

TEST(Statistics, TwoClicksReportTheRegion)
{
    MeasureApp t;
    t.key("E");
    // Statistics takes the plot from line measurement, so only one tool is checked at a time.
    t.key("M");
    EXPECT_TRUE(t.controls[Statistics1].checked);
    EXPECT_FALSE(t.controls[MeasureLine1].checked) << "one tool holds the plot";
    EXPECT_EQ(t.controls[StatusBar1].text, "Statistics: click both ends of the region");
    // The ends are given from 8 to 2, yet the report orders them as x1=2, x2=8.
    t.releaseOverPlot(8, 1.2);
    EXPECT_TRUE(t.takeSeen().empty());
    t.releaseOverPlot(2, 0.3);
    // 1, 1, 0.5, 0.5, 0.5, 1, 1: mean 11/14, Σ (I - mean)² = 3/7 over 6.
    const std::string line = "statistics: x1=2 x2=8 n=7 mean=" + resultNumber(11.0 / 14) +
                             " rms=" + resultNumber(std::sqrt(1.0 / 14)) +
                             " snr=" + resultNumber(11.0 / 14 / std::sqrt(1.0 / 14));
    EXPECT_THAT(t.takeSeen(), ElementsAre(line));
    // The status bar rounds to 6 digits for a glance.
    EXPECT_EQ(t.controls[StatusBar1].text, "X 2 to 8: 7 points, mean 0.785714, rms 0.267261, S/N 2.93987");
    EXPECT_FALSE(t.controls[Statistics1].checked);
    EXPECT_EQ(t.state.PickCount, 0) << "the clicks are not continuum points";
    EXPECT_TRUE(t.app->part<MeasureSession>().records.empty()) << "nothing is recorded";
    EXPECT_EQ(t.log(), "<missing>");
}

TEST(Statistics, WithSigmaTheSignalToNoiseIsTheMedian)
{
    MeasureApp t;
    giveSigma(t, 0.25);
    t.key("M");
    t.releaseOverPlot(2, 1);
    t.releaseOverPlot(8, 1);
    // I/σ = 4, 4, 2, 2, 2, 4, 4.
    const auto seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_THAT(seen[0], ::testing::EndsWith(" snr=4"));
    EXPECT_THAT(t.controls[StatusBar1].text, ::testing::EndsWith(", median S/N 4"));
}

TEST(Statistics, SaysWhyWhenThereIsNothingToSum)
{
    MeasureApp t;
    t.key("M");
    // The range 2.5..2.8 contains no pixel centre, so there is nothing to sum.
    t.releaseOverPlot(2.5, 1);
    t.releaseOverPlot(2.8, 1);
    EXPECT_THAT(t.takeSeen(), ElementsAre(::testing::StartsWith(
                                  "message: There is no point of the spectrum between X=2.5 and X=2.")));
    EXPECT_FALSE(t.controls[Statistics1].checked);
}

TEST(Statistics, TurningItOffForgetsTheFirstEnd)
{
    MeasureApp t;
    t.key("M");
    // Turning statistics off forgets the end at 2; after switching on again, the click at 4 is a
    // first end and reports nothing.
    t.releaseOverPlot(2, 1);
    t.key("M");
    t.key("M");
    t.releaseOverPlot(4, 1);
    EXPECT_TRUE(t.takeSeen().empty());
}

} // namespace
