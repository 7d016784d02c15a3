/*
 * Drives the plot, save and picture commands through a TestApp and checks their effects on the
 * state, the messages seen and the rendered raster. Each test builds a fresh TestApp, sets example
 * axes or a table, and runs the button handlers in the order a user would press them. It then
 * reads back takeSeen() for the messages, and Image1's raster or the written file for the output.
 * The save tests queue a dialog answer before FileSave1Execute runs, because the dialog takes its
 * answer from that queue.
 */
#include "picture_checks.h"

#include "platform/bitmap_file.h"
#include "plot/axis_settings.h"
#include "plot/plot_commands.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

/** X ticks are at exactly these columns: black below the axis, nothing between them (right of the
 * Y labels). */
::testing::AssertionResult xTicksAt(const Raster& p, const std::vector<int>& columns)
{
    // Scans row 485, just under the X axis, from column 40 to the right edge. A black pixel off
    // the list or a white pixel on it fails the check, so both a missing tick and a stray one show
    // up.
    for (int x = 40; x < p.width(); ++x) {
        const bool tick = std::find(columns.begin(), columns.end(), x) != columns.end();
        if (auto r = pixelIs(p, x, 485, tick ? colours::Black : colours::White); !r)
            return r << (tick ? " (tick expected)" : " (no tick expected)");
    }
    return ::testing::AssertionSuccess();
}

TEST(PlotButton, WithoutAutoCalibrateUsesTheSettingsAsTheyAre)
{
    TestApp t;
    setExampleAxes(t.state);
    t.controls.Edit3.text = "5";
    t.run(Button4Click);
    t.run(Button11Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
    // Five steps over columns 50 to 750 give 700 / 5 = 140 pixels per step, so the ticks fall at
    // 50, 190, 330, 470, 610 and 750.
    EXPECT_TRUE(xTicksAt(t.controls.Image1.picture.raster(), {50, 190, 330, 470, 610, 750}));
    EXPECT_FALSE(t.controls.Button10.visible);
}

TEST(PlotButton, AutoCalibrateReadsAndRangesFirst)
{
    TestApp t;
    setExampleAxes(t.state);
    t.setTable(t.controls.Memo1, "4000 1\r\n4500 2\r\n5000 3\r\n");
    t.controls.Edit3.text = "5";
    t.run(Button4Click);
    // With this box ticked, the plot reads the table and ranges it first. The three points from
    // 4000 to 5000 end up with ten steps of 70 pixels each (50 + 70 × 10 = 750), not the five
    // steps typed just before.
    t.controls.CheckBox12.checked = true;
    t.run(Button11Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{});
    EXPECT_EQ(t.state.PointCount, 3);
    EXPECT_EQ(t.state.XSteps, 10);
    EXPECT_EQ(t.state.XPixelsPerStep, 70);
    EXPECT_TRUE(t.controls.Button10.visible);
    std::vector<int> columns;
    for (int i = 0; i <= 10; ++i)
        columns.push_back(50 + 70 * i);
    EXPECT_TRUE(xTicksAt(t.controls.Image1.picture.raster(), columns));
}

TEST(PlotButton, AFailedReadDrawsNothing)
{
    TestApp t;
    setExampleAxes(t.state);
    t.setTable(t.controls.Memo1, "4000 1\r\nnot a number\r\n");
    t.controls.CheckBox12.checked = true;
    t.run(Button11Click);
    const std::vector<std::string> seen = t.takeSeen();
    // Two messages are seen, the error and then the hint that names the table line where reading
    // stopped.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].rfind("error: ", 0), 0u) << seen[0];
    EXPECT_EQ(seen[1].rfind("hint: Reading stopped at line 2 of the right table: \"not a number\".", 0), 0u)
        << seen[1];
    // The picture is still the blank 16-colour raster the app starts with.
    EXPECT_EQ(t.controls.Image1.picture.raster(), Raster::blank16Colour());
}

class SaveCommand : public ::testing::Test {
  protected:
    // Builds the full path of a file in the test drive's root, in the form the save dialog would
    // return it.
    std::string chosen(const char* name) const { return (t.drive.root() / name).string(); }
    TestApp t;
};

TEST_F(SaveCommand, WritesThePictureAsABitmapWhateverTheName)
{
    setExampleAxes(t.state);
    t.run(Button11Click);
    t.controls.Edit8.text = "mark";
    t.run(Button13Click); // drawn on the picture since the rendering: saved with it
    t.takeSeen();
    const std::string path = chosen("plot.txt");
    // The answer has to be queued before the command runs, because the save dialog takes it from
    // the UI's queue.
    t.ui.queue({QueuedAnswer::Kind::Save, path});
    t.run(FileSave1Execute);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"save-dialog: [GRAPHIC - BMP] [*.BMP] -> " + path});
    EXPECT_EQ(readFileBytes(path), encodeBitmap(t.controls.Image1.picture.raster()));
}

TEST_F(SaveCommand, BeforeAnyRenderingSavesTheBlankPicture)
{
    const std::string path = chosen("blank.bmp");
    writeFileBytes(path, "an older file, replaced without a question");
    t.ui.queue({QueuedAnswer::Kind::Save, path});
    t.run(FileSave1Execute);
    // The old content is fully replaced by the blank raster's bitmap encoding.
    EXPECT_EQ(readFileBytes(path), encodeBitmap(Raster::blank16Colour()));
}

TEST_F(SaveCommand, CancelWritesNothing)
{
    t.ui.queue({QueuedAnswer::Kind::Cancel, ""});
    t.run(FileSave1Execute);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{"save-dialog: [GRAPHIC - BMP] [*.BMP] -> cancel"});
    // The drive root starts with exactly one entry, so a count of one means no file was added.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.drive.root()),
                            std::filesystem::directory_iterator()),
              1)
        << "only VELK";
}

TEST_F(SaveCommand, AnUnwritableNameIsReported)
{
    const std::string path = chosen("no such folder/plot.bmp");
    t.ui.queue({QueuedAnswer::Kind::Save, path});
    t.run(FileSave1Execute);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2u);
    // The first message is the save-dialog line, and the second is the error.
    EXPECT_EQ(seen[1].rfind("error: ", 0), 0u) << seen[1];
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
