/*
 * Tests how a Picture records the commands drawn on it and how that record is replayed. assign()
 * starts a new Drawing whose first entry is a DrawBackground holding the raster. Line, pixel and
 * text calls then append DrawLine, DrawPixel and DrawText entries, which carry the pen and brush
 * state current when they were drawn. replayDrawing rebuilds a raster from such a sequence and
 * must give exactly the picture's own raster. drawTextOnto draws a single text command at a chosen
 * scale.
 */
#include "platform/picture.h"
#include "platform/plot_drawing.h"

#include <gtest/gtest.h>

#include <random>
#include <variant>

namespace {

// moveTo and the pen and brush setters add no entries of their own; their state appears in later
// commands, so the line carries Red and the text carries opaque false from setBrushSolid(false).
TEST(PlotDrawing, RecordsEveryCommandSinceTheBackgroundWasLoaded)
{
    Picture picture;
    picture.lineTo(5, 5); // before the new background: forgotten with it
    picture.assign(Raster::blank16Colour(40, 30));
    picture.setPenColour(colours::Red);
    picture.moveTo(1, 2);
    picture.lineTo(10, 2);
    picture.lineTo(10, 2); // no length: nothing drawn, nothing kept
    picture.setPixel(3, 4, colours::Blue);
    picture.setBrushSolid(false);
    picture.textOut(2, 8, "Ab");

    const Drawing& drawing = picture.drawing();
    ASSERT_EQ(drawing.size(), 4u);
    ASSERT_TRUE(std::holds_alternative<DrawBackground>(drawing[0]));
    EXPECT_EQ(std::get<DrawBackground>(drawing[0]).raster->width(), 40);
    const auto& line = std::get<DrawLine>(drawing[1]);
    EXPECT_EQ(line.x0, 1);
    EXPECT_EQ(line.y0, 2);
    EXPECT_EQ(line.x1, 10);
    EXPECT_EQ(line.colour, colours::Red);
    EXPECT_EQ(std::get<DrawPixel>(drawing[2]).colour, colours::Blue);
    const auto& text = std::get<DrawText>(drawing[3]);
    EXPECT_EQ(text.text, "Ab");
    EXPECT_FALSE(text.opaque);
}

// The raster is the drawing replayed: random commands, including ends far outside, on palette and
// true-colour pictures.
TEST(PlotDrawing, ReplayGivesTheRasterByteForByte)
{
    // The fixed seed 7 makes every run draw the same commands, so a failure repeats.
    std::mt19937 random(7);
    // About one coordinate in eight comes from almost the whole int range, so lines end far
    // outside the raster; the rest fall in -30..130, around and just past the 100 by 80 raster.
    const auto coordinate = [&random] {
        std::uniform_int_distribution<int> near(-30, 130);
        std::uniform_int_distribution<int> far(-2147483647, 2147483647);
        return random() % 8 == 0 ? far(random) : near(random);
    };
    for (const bool palette : {true, false}) {
        Picture picture;
        // The same command stream is tried on a 16-colour raster and on a 24-bit raster with an
        // empty palette argument.
        picture.assign(palette ? Raster::blank16Colour(100, 80) : Raster(100, 80, 24, {}));
        for (int i = 0; i < 400; ++i) {
            // Masking with 0xFFFFFF keeps each random colour within 24 bits.
            picture.setPenColour(static_cast<Colour>(random() & 0xFFFFFF));
            picture.setBrushColour(static_cast<Colour>(random() & 0xFFFFFF));
            picture.setBrushSolid(random() % 2 == 0);
            switch (random() % 4) {
            case 0:
                picture.moveTo(coordinate(), coordinate());
                break;
            case 1:
                picture.lineTo(coordinate(), coordinate());
                break;
            case 2:
                picture.setPixel(coordinate(), coordinate(), picture.penColour());
                break;
            default:
                // Besides letters and digits the text holds a comma, a blank and a byte above 127,
                // so these glyphs are replayed too.
                picture.textOut(coordinate(), coordinate(), "1,25 \xE9X");
                break;
            }
        }
        // The whole rasters are compared; the message says which of the two pictures differed.
        EXPECT_EQ(replayDrawing(picture.drawing()), picture.raster()) << (palette ? "palette" : "24-bit");
    }
}

TEST(PlotDrawing, ScaledTextMagnifiesEveryFontPixel)
{
    Raster once(20, 20, 24, {});
    Raster twice(40, 40, 24, {});
    // Both calls get their position as arguments, so the 0, 0 in the command itself plays no part
    // here.
    const DrawText text{0, 0, "7", true, colours::White};
    drawTextOnto(once, 1, 2, text, 1);
    // Doubling both the scale and the position means twice(x, y) must equal once(x / 2, y / 2);
    // for example twice(5, 7) is compared with once(2, 3).
    drawTextOnto(twice, 2, 4, text, 2);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(twice.pixel(x, y), once.pixel(x / 2, y / 2)) << "at " << x << "," << y;
}

// Both an empty drawing and one whose first entry is not a DrawBackground throw
// std::invalid_argument.
TEST(PlotDrawing, ADrawingWithoutBackgroundIsRefused)
{
    EXPECT_THROW(replayDrawing({}), std::invalid_argument);
    EXPECT_THROW(replayDrawing({DrawPixel{1, 1, colours::Black}}), std::invalid_argument);
}

} // namespace
