/*
 * Checks each way the plot leaves the program: PNG bytes, the drawing replayed at a larger scale,
 * SVG text, the scale read from a file name, and the export commands. PNG output is decoded with
 * libpng's simplified reader into a DecodedPng. samePixels then compares it with the source Raster
 * at a given scale. The command test runs the handlers through ExportTestApp after
 * plotHalphaExample has drawn the example plot. Queued dialog answers supply the file names, and
 * takeSeen clears the record of what the user was shown.
 */
#include "export/export_commands.h"
#include "export/export_room.h"
#include "export/plot_svg.h"
#include "export/png_file.h"
#include "export/scaled_replay.h"
#include "plot/navigation_fixture.h"
#include "plot/plot_controls.h"
#include "plot/plot_room.h"

#include "platform/atomic_file.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using ExportTestApp = FurnishedTestApp<RecordingUi, plotRoom, exportRoom>;

namespace {

// Holds a decoded image as 8-bit RGB, three bytes per pixel, rows packed one after another with no
// padding.
struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    Colour pixel(int x, int y) const
    {
        // The index is computed in std::size_t so width times height cannot overflow int. For
        // example, pixel (2, 1) of a 3-wide image starts at byte (1 * 3 + 2) * 3 = 15.
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        // Red goes into the low byte, green into the next and blue into the third. The
        // pixel-for-pixel comparisons rely on Raster's Colour values using this same order.
        return static_cast<Colour>(p[0] | (p[1] << 8) | (p[2] << 16));
    }
};

/** Decodes PNG bytes with libpng's simplified reader, as a viewer would. */
DecodedPng decodePng(const std::string& bytes)
{
    png_image image;
    // libpng's simplified API needs the png_image zeroed and its version set before begin_read.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // EXPECT rather than ASSERT because the function returns a value. On failure the test reports
    // libpng's own message and carries on with an empty image.
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << image.message;
    // Asking for PNG_FORMAT_RGB after the header is read makes libpng convert whatever the file
    // stores into 8-bit RGB.
    image.format = PNG_FORMAT_RGB;
    DecodedPng decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, matching the indexing in pixel().
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) << image.message;
    return decoded;
}

::testing::AssertionResult samePixels(const DecodedPng& png, const Raster& raster, int scale)
{
    // The PNG must be exactly the raster's size times the scale. For example, an 800 x 600 raster
    // at scale 3 must decode to 2400 x 1800.
    if (png.width != raster.width() * scale || png.height != raster.height() * scale)
        return ::testing::AssertionFailure() << "size " << png.width << " x " << png.height;
    // Only one pixel per scale-by-scale block is sampled: its top-left corner. The loop returns at
    // the first mismatch, naming its PNG coordinates.
    for (int y = 0; y < png.height; y += scale)
        for (int x = 0; x < png.width; x += scale)
            if (png.pixel(x, y) != raster.pixel(x / scale, y / scale))
                return ::testing::AssertionFailure() << "differs at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

TEST(PlotExport, PngHoldsThePictureLosslessly)
{
    ExportTestApp t;
    // Round-trips the full example plot through encodePng and decodePng.
    plotHalphaExample(t);
    const Raster& raster = t.controls.Image1.picture.raster();
    EXPECT_TRUE(samePixels(decodePng(encodePng(raster)), raster, 1));
    // A tiny raster with two distinct colours at opposite corners. It catches swapped channels or
    // rows that a mostly black-and-white plot could hide.
    Raster colours(3, 2, 24, {});
    colours.setPixel(0, 0, 0x123456);
    colours.setPixel(2, 1, 0xFEDCBA);
    EXPECT_TRUE(samePixels(decodePng(encodePng(colours)), colours, 1));
}

// At scale 1 the scaled replay is the reference replay; at 2x and 3x every picture pixel that is not
// a line's becomes a block of its colour (the plot's lines stay one pixel wide, so only text, dots,
// background and marks are compared block by block at the block's top-left corner).
TEST(PlotExport, ScaledReplayMatchesThePicture)
{
    ExportTestApp t;
    plotHalphaExample(t);
    const Picture& picture = t.controls.Image1.picture;
    // At scale 1 every pixel must equal the picture's own raster, so the replay and the live
    // drawing cannot drift apart.
    const Raster once = replayScaled(picture.drawing(), 1);
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x)
            ASSERT_EQ(once.pixel(x, y), picture.raster().pixel(x, y)) << x << "," << y;
    const Raster twice = replayScaled(picture.drawing(), 2);
    // The 800 x 600 picture doubles to 1600 x 1200.
    EXPECT_EQ(twice.width(), 1600);
    EXPECT_EQ(twice.height(), 1200);
    // The label "6460" under the origin (text at column 40, row 500): its ink magnified.
    for (int y = 500; y < 513; ++y)
        for (int x = 40; x < 64; ++x)
            ASSERT_EQ(twice.pixel(2 * x + 1, 2 * y + 1), picture.raster().pixel(x, y)) << x << "," << y;
    // The X axis is one pixel wide through the centre of its doubled row.
    EXPECT_EQ(twice.pixel(700, 961), colours::Black);
    EXPECT_EQ(twice.pixel(700, 960), colours::White);
    // A scale of 5 is refused with std::invalid_argument instead of producing an image.
    EXPECT_THROW(replayScaled(picture.drawing(), 5), std::invalid_argument);
}

TEST(PlotExport, SvgIsTheDrawingAsPlainXml)
{
    Picture picture;
    picture.assign(Raster::blank16Colour(80, 60));
    picture.setPenColour(colours::Red);
    picture.moveTo(10, 10);
    picture.lineTo(20, 10);
    picture.lineTo(20, 30); // joined on: the same path
    picture.setPenColour(colours::Blue);
    picture.lineTo(-2000000000, 2000000000); // clipped near the picture
    picture.setPixel(5, 6, colours::Black);
    picture.textOut(1, 40, "a<b&\xE9\x01");
    const std::string svg = plotSvg(picture.drawing());

    // rfind with position 0 is a starts-with test. The file must begin with the XML declaration,
    // CR LF, and then the svg element.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"80\" height=\"60\" viewBox=\"0 0 80 60\""), std::string::npos);
    EXPECT_NE(svg.find("<image x=\"0\" y=\"0\" width=\"80\" height=\"60\""), std::string::npos);
    // Coordinates gain 0.5 so strokes run through pixel centres, e.g. pixel 10 becomes 10.5. Both
    // lineTo calls join the first moveTo into one path.
    EXPECT_NE(svg.find("<path stroke=\"#ff0000\" d=\"M10.5 10.5 L20.5 10.5 L20.5 30.5\"/>"),
              std::string::npos)
        << svg;
    // A pen colour change starts a new path at the current pen position, (20, 30), which becomes
    // 20.5 30.5.
    const std::size_t blue = svg.find("<path stroke=\"#0000ff\" d=\"M20.5 30.5 L");
    ASSERT_NE(blue, std::string::npos);
    EXPECT_EQ(svg.find("2000000000"), std::string::npos) << "far ends are clipped";
    EXPECT_NE(svg.find("<rect x=\"5\" y=\"6\" width=\"1\" height=\"1\" fill=\"#000000\"/>"),
              std::string::npos);
    // Text is drawn over a filled white rectangle. It is 36 wide for the six bytes of the string
    // at six pixels each, and 13 high, as with the label in the scaled replay test.
    EXPECT_NE(svg.find("<rect x=\"1\" y=\"40\" width=\"36\" height=\"13\" fill=\"#ffffff\"/>"),
              std::string::npos);
    // Markup characters become entities, byte 0xE9 becomes its numeric reference &#233;, and the
    // control byte 0x01 comes out as '?'.
    EXPECT_NE(svg.find(">a&lt;b&amp;&#233;?</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("textLength=\"36\""), std::string::npos);
    // The last 14 characters close the group and the svg element, each line ending in CR LF.
    EXPECT_EQ(svg.substr(svg.size() - 14), "</g>\r\n</svg>\r\n");
    // Each LF must have a CR before it. Reading svg[at - 1] is in range because the XML
    // declaration precedes the first LF.
    for (std::size_t at = svg.find('\n'); at != std::string::npos; at = svg.find('\n', at + 1))
        ASSERT_EQ(svg[at - 1], '\r') << "line ends are CR LF";
}

TEST(PlotExport, TheScaleComesFromTheName)
{
    const struct {
        const char* name;
        int scale;
    } cases[] = {
        {"plot.png", 1}, {"plot@2x.png", 2}, {"PLOT@3X.PNG", 3}, {"plot@4x.png", 1}, {"@2x.png.bak", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(exportScaleOf(c.name), c.scale) << c.name;
}

TEST(PlotExport, CommandsWriteWholeFilesOrReport)
{
    ExportTestApp t;
    plotHalphaExample(t);
    // The queued Save answer is the path the save dialog hands back to the command. The @3x in the
    // name picks scale 3.
    t.ui.queue({QueuedAnswer::Kind::Save, "C://VELK//plot@3x.png"});
    t.run(PlotExportPng1Click);
    // The written file is read back (up to MaxTableFileBytes) and decoded. Its width of 2400 is
    // the 800-pixel plot times 3.
    const DecodedPng png = decodePng(readWholeFile(t.app->path("C://VELK//plot@3x.png"), MaxTableFileBytes));
    EXPECT_EQ(png.width, 2400);
    EXPECT_EQ(t.controls[StatusBar1].text, "Plot saved as PNG (3x): C://VELK//plot@3x.png");

    t.ui.queue({QueuedAnswer::Kind::Save, "C://VELK//plot.svg"});
    t.run(PlotExportSvg1Click);
    // The saved SVG must be byte for byte what plotSvg makes from the current drawing.
    EXPECT_EQ(readWholeFile(t.app->path("C://VELK//plot.svg"), MaxTableFileBytes),
              plotSvg(t.controls.Image1.picture.drawing()));

    // Clears what the user has seen so far, so the count below covers only the next two runs.
    t.takeSeen();
    t.ui.queue({QueuedAnswer::Kind::Cancel, ""});
    t.run(PlotExportSvg1Click);
    t.ui.queue({QueuedAnswer::Kind::Save, "C://NOWHERE//plot.svg"});
    t.run(PlotExportSvg1Click);
    const auto seen = t.takeSeen();
    // Three records for the two runs. The third, seen[2], is the error for the folder that cannot
    // be written; the cancelled dialog adds no error.
    ASSERT_EQ(seen.size(), 3u);
    // The message names the real folder the program's path stands for.
    const std::string realPath = t.app->path("C://NOWHERE//plot.svg").native.string();
    EXPECT_EQ(seen[2].rfind("error: Cannot create file \"" + realPath + "\".", 0), 0u) << seen[2];
}

} // namespace
