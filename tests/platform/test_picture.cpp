/*
 * Tests how Picture draws lines and text and how pictures share what they draw. Helpers build
 * white 24-bit or 16-colour pictures, collect the pixels of one colour, and walk a reference
 * Bresenham line outside Picture. Most tests draw with moveTo, lineTo or textOut, then compare the
 * whole raster or a pixel set with what the reference walk or the font glyphs give. Sharing tests
 * check that copies, backgrounds and loaded rasters are not changed by drawing on another picture,
 * and that heldBlocks reports the same blocks for a copy. The last tests check the font table and
 * that a plot frame survives drawing but not assign.
 */
#include "platform/picture.h"

#include "platform/default_font.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<int, int>;

/** A 24-bit picture of the given size, all white, so every drawn colour is kept as it is. */
Picture trueColourPicture(int width, int height)
{
    Raster raster(width, height, 24, {});
    // Each pixel is set to white one by one, so pixelsOfColour later finds only what a line or
    // text drew.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y, colours::White);
    Picture picture;
    // The raster goes in through assign, the same call the sharing test uses to load a raster.
    picture.assign(raster);
    return picture;
}

/** The same white picture with 16 colours, whose pixels are written without a bounds check. */
Picture paletteOrTrueColourPicture(bool palette, int width, int height)
{
    // Callers alternate both kinds, so every clipping comparison runs on both raster depths.
    if (!palette)
        return trueColourPicture(width, height);
    Picture picture;
    picture.assign(Raster::blank16Colour(width, height));
    return picture;
}

// A std::set holds the result, so visiting order does not matter and it compares directly with an
// expected set.
std::set<Point> pixelsOfColour(const Raster& raster, Colour colour)
{
    std::set<Point> found;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

/**
 * The textbook all-octant Bresenham line, walked pixel by pixel from end to end with no clipping;
 * pixels outside the raster are dropped by setPixel. The end pixel is not drawn.
 */
void bruteForceLine(Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                    Colour colour)
{
    // Both differences are 64-bit because ends can be INT_MIN and INT_MAX, whose distance of 2^32
    // - 1 does not fit in int.
    const std::int64_t dx = std::llabs(x1 - x0);
    // dy is kept negative so that one error term serves both axes: adding dy pays for an x step,
    // adding dx pays for a y step.
    const std::int64_t dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Worked case (0,0) to (5,2): dx 5, dy -2, error 3, giving pixels (0,0), (1,0), (2,1), (3,1),
    // (4,2), then the loop stops at (5,2) without drawing it.
    std::int64_t error = dx + dy;
    // The pixel is drawn before stepping and the test is on arrival, so the end pixel is never
    // drawn and a zero-length line draws nothing.
    while (x0 != x1 || y0 != y1) {
        if (x0 >= INT_MIN && x0 <= INT_MAX && y0 >= INT_MIN && y0 <= INT_MAX)
            raster.setPixel(static_cast<int>(x0), static_cast<int>(y0), colour);
        // Both branches can fire in one pass, which moves diagonally.
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Pictures start from one blank picture and share a loaded one with their drawing's background until
// they draw: what one picture draws must never show in another, nor in a background.
TEST(PictureSharing, DrawingChangesOnlyThePictureDrawnOn)
{
    const Raster blank = Raster::blank16Colour();
    Picture first;
    Picture second;
    first.moveTo(0, 0);
    first.lineTo(10, 0);
    EXPECT_EQ(first.raster().pixel(5, 0), colours::Black);
    EXPECT_EQ(second.raster(), blank) << "a picture started later is still blank";
    EXPECT_EQ(Picture().raster(), blank) << "a new picture is blank";
    // The first drawing operation is the background; it still equals the blank raster, so the line
    // went into the picture's own raster only.
    EXPECT_EQ(*std::get<DrawBackground>(first.drawing().front()).raster, blank) << "the background is kept";

    // The copy is taken after the first line, so it holds that line, but its own line must not
    // reach first.
    Picture copy = first;
    copy.moveTo(0, 1);
    copy.lineTo(10, 1);
    EXPECT_EQ(first.raster().pixel(5, 1), colours::White) << "a copy draws on its own raster";
    EXPECT_EQ(copy.raster().pixel(5, 0), colours::Black) << "a copy starts from what was drawn";

    Raster loaded = Raster::blank16Colour(20, 20);
    loaded.setPixel(1, 1, colours::Red);
    first.assign(loaded);
    EXPECT_EQ(first.raster(), loaded);
    first.setPixel(2, 2, colours::Blue);
    // After assign the loaded raster is the background, and setPixel on the picture must leave it
    // unchanged while the picture shows both the red and the blue pixel.
    EXPECT_EQ(*std::get<DrawBackground>(first.drawing().front()).raster, loaded);
    EXPECT_EQ(first.raster().pixel(2, 2), colours::Blue);
    EXPECT_EQ(first.raster().pixel(1, 1), colours::Red);
}

// A copy of a picture (an undo step keeps one) shares its drawing until one of them draws; whether two
// pictures still show the same is told without comparing pixels.
TEST(PictureSharing, ACopySharesTheDrawingUntilOneOfThemDraws)
{
    Picture first;
    first.moveTo(0, 0);
    first.lineTo(10, 0);
    Picture kept = first;
    EXPECT_TRUE(kept.sharesDrawingWith(first));
    // The operation count is taken before first diverges, to show later that the kept copy gained
    // nothing.
    const std::size_t operations = first.drawing().size();

    // This one pixel adds exactly one operation to first, stops the sharing, and leaves (3,3)
    // white in kept.
    first.setPixel(3, 3, colours::Red);
    EXPECT_FALSE(kept.sharesDrawingWith(first));
    EXPECT_EQ(kept.drawing().size(), operations) << "the copy's drawing is not drawn on";
    EXPECT_EQ(kept.raster().pixel(3, 3), colours::White);
    EXPECT_EQ(first.drawing().size(), operations + 1);

    // Only the pen moves and no pixel changes, yet sharing is reported false, so the pen position
    // is part of the comparison.
    Picture moved = first;
    moved.moveTo(5, 5);
    EXPECT_FALSE(moved.sharesDrawingWith(first)) << "the pen is part of what a picture is";
    EXPECT_TRUE(Picture().sharesDrawingWith(Picture())) << "blank pictures show the same";
}

TEST(PictureSharing, HeldBlocksNameWhatCopiesShare)
{
    // A blank picture reports no blocks at all.
    EXPECT_TRUE(Picture().heldBlocks().empty()) << "the blank start picture is no picture's own";
    Picture first;
    first.setPixel(1, 1, colours::Red);
    const Picture copy = first;
    const std::vector<HeldBlock> blocks = first.heldBlocks();
    // The blocks come in the order raster, background, drawing; the raster block is reported as
    // 800 * 600 bytes.
    ASSERT_EQ(blocks.size(), 3u) << "raster, background, drawing";
    EXPECT_EQ(blocks[0].bytes, 800u * 600u);
    // Each block of the copy has the same identity as the original's, so copying did not duplicate
    // any of the three.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(copy.heldBlocks()[i].identity, blocks[i].identity);
}

// A label, the pen's start and end, and the exact set of pixels the line must colour.
struct LineCase {
    const char* what;
    Point from, to;
    std::set<Point> expected;
};

TEST(PictureLine, DrawsTheStartPixelButNotTheEndPixel)
{
    // Forward and backward versions of one line differ only at the ends: each includes its own
    // start and excludes its end, as in shallow (0,0) versus shallow backwards (5,2).
    const LineCase cases[] = {
        {"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"shallow backwards", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"steep", {1, 1}, {2, 4}, {{1, 1}, {1, 2}, {2, 3}}},
        {"diagonal", {3, 3}, {0, 6}, {{3, 3}, {2, 4}, {1, 5}}},
        {"horizontal", {2, 4}, {6, 4}, {{2, 4}, {3, 4}, {4, 4}, {5, 4}}},
        {"horizontal leftwards", {6, 4}, {2, 4}, {{6, 4}, {5, 4}, {4, 4}, {3, 4}}},
        {"vertical", {7, 1}, {7, 4}, {{7, 1}, {7, 2}, {7, 3}}},
        {"vertical upwards", {7, 4}, {7, 1}, {{7, 4}, {7, 3}, {7, 2}}},
        {"one pixel long", {4, 4}, {5, 4}, {{4, 4}}},
        {"zero length draws nothing", {4, 4}, {4, 4}, {}},
    };
    for (const auto& c : cases) {
        Picture picture = trueColourPicture(10, 8);
        picture.setPenColour(colours::Red);
        picture.moveTo(c.from.first, c.from.second);
        picture.lineTo(c.to.first, c.to.second);
        EXPECT_EQ(pixelsOfColour(picture.raster(), colours::Red), c.expected) << c.what;
        // The pen ends on the target even though the target pixel itself is not drawn.
        EXPECT_EQ(picture.penX(), c.to.first) << c.what;
        EXPECT_EQ(picture.penY(), c.to.second) << c.what;
    }
}

TEST(PictureLine, EveryOctantMirrorsTheFirst)
{
    // Lines from the centre to (±a, ±b) and (±b, ±a) are mirror images of the line to (a, b).
    const int a = 7;
    const int b = 3;
    const int centre = 10;
    Picture first = trueColourPicture(21, 21);
    first.moveTo(centre, centre);
    first.lineTo(centre + a, centre + b);
    const std::set<Point> reference = pixelsOfColour(first.raster(), colours::Black);
    // The line to (7,3) is x-major, so it draws one pixel per column from 10 to 16, seven pixels,
    // with the end column left out.
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(a));

    // The eight combinations cover every octant: swap picks an x-major or y-major line, and sx and
    // sy flip the signs.
    for (const bool swap : {false, true})
        for (const int sx : {1, -1})
            for (const int sy : {1, -1}) {
                // Signs are applied before the axes are swapped. For example, swap with sx -1 and
                // sy 1 maps the target (7,3) to (3,-7) and the reference offset (1,0) to (0,-1).
                const auto mirror = [&](int u, int v) {
                    return swap ? Point{v * sy, u * sx} : Point{u * sx, v * sy};
                };
                std::set<Point> expected;
                for (const auto& [x, y] : reference) {
                    const Point m = mirror(x - centre, y - centre);
                    expected.insert({centre + m.first, centre + m.second});
                }
                const Point target = mirror(a, b);
                Picture picture = trueColourPicture(21, 21);
                picture.moveTo(centre, centre);
                picture.lineTo(centre + target.first, centre + target.second);
                EXPECT_EQ(pixelsOfColour(picture.raster(), colours::Black), expected)
                    << "line to offset " << target.first << ", " << target.second;
            }
}

TEST(PictureLine, ConnectedSegmentsShareTheirJoints)
{
    Picture picture = trueColourPicture(20, 20);
    picture.moveTo(2, 2);
    picture.lineTo(12, 2);
    picture.lineTo(12, 12);
    picture.lineTo(2, 2);
    const std::set<Point> drawn = pixelsOfColour(picture.raster(), colours::Black);
    // The three segments are each 10 steps long and draw their start but not their end, so 10 + 10
    // + 10 pixels with no overlap: (2,2) comes from the first segment, (12,2) from the second and
    // (12,12) from the third.
    EXPECT_EQ(drawn.size(), 30u) << "each joint is drawn once, by the segment it starts";
    EXPECT_TRUE(drawn.count({12, 2}) && drawn.count({12, 12}) && drawn.count({2, 2}));
}

TEST(PictureLine, PenColourIsDrawnAsItsPaletteEntry)
{
    Picture picture;
    picture.setPenColour(0x0000C0); // nearest entry: red
    picture.moveTo(0, 0);
    picture.lineTo(4, 0);
    EXPECT_EQ(picture.raster().pixel(0, 0), colours::Red);
    EXPECT_EQ(picture.raster().pixel(3, 0), colours::Red);
    // (4,0) is the end of the line, so it stays white.
    EXPECT_EQ(picture.raster().pixel(4, 0), colours::White);
}

TEST(PictureLine, ClippedLinesMatchTheUnclippedLineInside)
{
    // A fixed seed makes every failing round reproducible.
    std::mt19937 random(20261211);
    // Returns a value spread evenly over [-range, range], for example -60 to 60 when range is 60.
    const auto coordinate = [&](int range) { return static_cast<int>(random() % (2u * range + 1)) - range; };
    for (int round = 0; round < 3000; ++round) {
        // Ends mostly near the picture, often far beyond it, sometimes inside it.
        const int range = round % 3 == 0 ? 60 : 3000;
        const int x0 = coordinate(range), y0 = coordinate(range);
        const int x1 = coordinate(range), y1 = coordinate(range);
        // Even rounds use the 16-colour picture and odd rounds the 24-bit one.
        Picture picture = paletteOrTrueColourPicture(round % 2 == 0, 53, 37);
        // The expected raster is copied before drawing and the reference walk draws into it.
        // Comparing whole rasters checks the pixels inside and also that nothing else changed.
        Raster expected = picture.raster();
        picture.moveTo(x0, y0);
        picture.lineTo(x1, y1);
        bruteForceLine(expected, x0, y0, x1, y1, colours::Black);
        ASSERT_EQ(picture.raster(), expected)
            << "line from " << x0 << ", " << y0 << " to " << x1 << ", " << y1;
    }
}

TEST(PictureLine, LinesAlongAndAcrossTheEdges)
{
    // The picture is 53 by 37, so these lines run along column 0 or 52 and row 0 or 36, cross
    // corners, or start or end just beyond an edge.
    const std::pair<Point, Point> lines[] = {
        {{-5, 0}, {60, 0}},     {{0, -5}, {0, 50}},    {{52, -3}, {52, 40}},  {{-3, 36}, {70, 36}},
        {{-10, -10}, {60, 60}}, {{-1, 37}, {53, -1}},  {{53, 10}, {-1, 11}},  {{26, -100}, {27, 200}},
        {{-40, 18}, {93, 19}},  {{52, 36}, {1000, 0}}, {{0, 0}, {-1000, -1}}, {{-1, -1}, {-2, -2}},
    };
    for (const bool palette : {false, true})
        for (const auto& [from, to] : lines) {
            Picture picture = paletteOrTrueColourPicture(palette, 53, 37);
            Raster expected = picture.raster();
            picture.moveTo(from.first, from.second);
            picture.lineTo(to.first, to.second);
            bruteForceLine(expected, from.first, from.second, to.first, to.second, colours::Black);
            EXPECT_EQ(picture.raster(), expected) << "line from " << from.first << ", " << from.second
                                                  << " to " << to.first << ", " << to.second;
        }
}

TEST(PictureLine, FarOutPointsAreClippedExactly)
{
    struct Case {
        const char* what;
        Point from, to;
        std::set<Point> expected;
    };
    const int lo = INT_MIN;
    const int hi = INT_MAX;
    std::set<Point> row1;
    std::set<Point> row2;
    std::set<Point> diagonal;
    for (int x = 0; x < 8; ++x) {
        row1.insert({x, 1});
        row2.insert({x, 2});
    }
    for (int i = 0; i < 5; ++i)
        diagonal.insert({i, i});
    // Both ends of the first three cases lie at the limits of int. The others cover a line that
    // never enters, one that stays left of the picture, and lines with one end inside and the
    // other far out.
    const Case cases[] = {
        {"whole row across the integer range", {lo, 2}, {hi, 2}, row2},
        {"diagonal through the corner", {lo, lo}, {hi, hi}, diagonal},
        // dx = 2^32 - 1, dy = 1: the line steps down where x passes 0.
        {"one step down exactly at column 0", {lo, 0}, {hi, 1}, row1},
        {"passing above the picture", {lo, -1}, {hi, -2}, {}},
        {"far left to far left", {lo, 3}, {-1000000, hi}, {}},
        {"into the picture from far away", {-2000000000, 3}, {3, 3}, {{0, 3}, {1, 3}, {2, 3}}},
        {"out of the picture to far away", {3, 3}, {3, hi}, {{3, 3}, {3, 4}}},
    };
    for (const bool palette : {false, true})
        for (const auto& c : cases) {
            Picture picture = paletteOrTrueColourPicture(palette, 8, 5);
            picture.moveTo(c.from.first, c.from.second);
            picture.lineTo(c.to.first, c.to.second);
            EXPECT_EQ(pixelsOfColour(picture.raster(), colours::Black), c.expected) << c.what;
            // The pen reaches the far end exactly, even when that end is INT_MIN or INT_MAX.
            EXPECT_EQ(picture.penX(), c.to.first) << c.what;
            EXPECT_EQ(picture.penY(), c.to.second) << c.what;
        }
}

TEST(PictureLine, FarOutSteepLineMatchesItsScaledUnclippedLine)
{
    // Ends a million pixels out: the entry point is computed, not walked to, yet the pixels inside
    // are those of the brute-force walk, which is still affordable at that length.
    const std::pair<Point, Point> lines[] = {
        {{-999999, 5}, {1000003, 17}},
        {{7, -1000000}, {9, 1000000}},
        {{1000000, -999999}, {-999999, 1000000}},
    };
    for (const auto& [from, to] : lines) {
        // Each line is about two million steps long for the reference walk, and only the 16-colour
        // picture is used.
        Picture picture = paletteOrTrueColourPicture(true, 40, 30);
        Raster expected = picture.raster();
        picture.moveTo(from.first, from.second);
        picture.lineTo(to.first, to.second);
        bruteForceLine(expected, from.first, from.second, to.first, to.second, colours::Black);
        EXPECT_EQ(picture.raster(), expected) << from.first << ", " << from.second;
    }
}

// --- Text ---

TEST(PictureText, BoxIsSixPixelsACharacterAndThirteenHigh)
{
    // The width is six pixels per byte, so "TITLE" gives 30 and the empty string 0.
    const std::pair<std::string_view, int> cases[] = {{"", 0}, {"A", 6}, {"TITLE", 30}, {"4100", 24}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(Picture::textWidth(text), width) << text;
    // The height is 13 whatever the text.
    EXPECT_EQ(Picture::textHeight(), 13);
}

TEST(PictureText, GlyphsAreBlackOnTheBrushBoxAndNothingElseChanges)
{
    struct Case {
        const char* what;
        int x, y;
        std::string_view text;
    };
    // Bytes 0x01, 0x7F and 0x90 are ones the font test requires to have no ink, so they must still
    // paint the brush box. The Latin-1 bytes check codes above 0x7F.
    const Case cases[] = {
        {"inside", 10, 20, "Ab4,"},
        {"at the origin", 0, 0, "X"},
        {"bytes without glyph", 5, 5, std::string_view("\x01\x7F\x90", 3)},
        {"Latin-1", 30, 2, "\xE9\xC4"},
    };
    for (const auto& c : cases) {
        Picture picture;
        picture.setBrushColour(0x00FFFF); // yellow box on the white picture
        picture.textOut(c.x, c.y, c.text);
        const Raster& raster = picture.raster();
        const int right = c.x + Picture::textWidth(c.text);
        const int bottom = c.y + Picture::textHeight();
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x) {
                Colour expected = colours::White;
                // Inside the box, (x - c.x) / 6 picks the character and (x - c.x) % 6 its column;
                // for example x = c.x + 13 is column 1 of the third character. Ink must be black
                // and the rest brush-coloured, and everything outside the box must stay white.
                if (x >= c.x && x < right && y >= c.y && y < bottom) {
                    // Converting through unsigned char keeps bytes above 0x7F positive on
                    // platforms where char is signed.
                    const auto byte =
                        static_cast<unsigned char>(c.text[static_cast<std::size_t>((x - c.x) / 6)]);
                    const bool ink = default_font::inkAt(default_font::glyphOf(byte), (x - c.x) % 6, y - c.y);
                    expected = ink ? colours::Black : 0x00FFFF;
                }
                ASSERT_EQ(raster.pixel(x, y), expected) << c.what << " at " << x << ", " << y;
            }
    }
}

TEST(PictureText, KnownGlyphPixels)
{
    // 'A' of the 6x13 font: apex at column 2 of row 2, the bar across row 7, legs down to row 10.
    Picture picture;
    picture.textOut(100, 50, "A");
    const Raster& raster = picture.raster();
    EXPECT_EQ(raster.pixel(102, 52), colours::Black);
    EXPECT_EQ(raster.pixel(101, 52), colours::White);
    for (int x = 100; x <= 104; ++x)
        EXPECT_EQ(raster.pixel(x, 57), colours::Black) << x;
    EXPECT_EQ(raster.pixel(100, 60), colours::Black);
    EXPECT_EQ(raster.pixel(104, 60), colours::Black);
    EXPECT_EQ(raster.pixel(105, 57), colours::White) << "the sixth column is the gap between letters";
    EXPECT_EQ(pixelsOfColour(raster, colours::Black).size(), 20u);
}

TEST(PictureText, ClearBrushLeavesTheBackground)
{
    // Each pixel gets its own colour from its coordinates, so any pixel overwritten by a box would
    // differ from the copy taken before.
    Picture picture = trueColourPicture(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, static_cast<Colour>(0x10000 * x + 0x100 * y + 7));
    const Raster before = picture.raster();
    // With the brush not solid, its red colour must not appear; only the glyph ink is drawn.
    picture.setBrushSolid(false);
    picture.setBrushColour(colours::Red);
    picture.textOut(3, 4, "Hi");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // Two characters make the box 12 wide, from x 3 to 14, and 13 high, from y 4 to 16;
            // columns below 9 belong to 'H'.
            const bool inBox = x >= 3 && x < 15 && y >= 4 && y < 17;
            const bool ink =
                inBox && default_font::inkAt(default_font::glyphOf(x < 9 ? 'H' : 'i'), (x - 3) % 6, y - 4);
            EXPECT_EQ(picture.raster().pixel(x, y), ink ? colours::Black : before.pixel(x, y))
                << x << ", " << y;
        }
}

TEST(PictureText, TextCutByTheEdgesMatchesTheSameTextFullyInside)
{
    // These places cut the text at the left, top, right and bottom edges: for example, at (28, 12)
    // the 24-wide, 13-high box extends past 40 and 20.
    const Point places[] = {{-4, -5}, {-13, 3}, {28, 12}, {35, -12}, {-6, 0}};
    const std::string_view text = "W1 g";
    for (const auto& [x, y] : places) {
        Picture small = trueColourPicture(40, 20);
        small.setBrushColour(colours::Green);
        small.textOut(x, y, text);
        // The 120 by 100 picture holds every placement shifted by 40 fully inside, so the small
        // picture must equal the matching window of it pixel for pixel.
        Picture large = trueColourPicture(120, 100);
        large.setBrushColour(colours::Green);
        large.textOut(x + 40, y + 40, text);
        for (int py = 0; py < 20; ++py)
            for (int px = 0; px < 40; ++px)
                ASSERT_EQ(small.raster().pixel(px, py), large.raster().pixel(px + 40, py + 40))
                    << "text at " << x << ", " << y << ", pixel " << px << ", " << py;
    }
}

TEST(PictureText, TextFarOutsideDrawsNothing)
{
    // The first four sit at the limits of int, where x plus the 24-pixel width would exceed
    // INT_MAX. The rest put the box exactly beyond an edge: it starts at 800 or 600, or ends at 0
    // because -24 + 24 and -13 + 13 are 0.
    const Point places[] = {{INT_MAX - 3, 0}, {INT_MIN, 0}, {0, INT_MAX}, {0, INT_MIN},
                            {800, 0},         {0, 600},     {-24, 0},     {0, -13}};
    for (const auto& [x, y] : places) {
        Picture picture;
        picture.setBrushColour(colours::Red);
        picture.textOut(x, y, "TEXT");
        EXPECT_EQ(picture.raster(), Raster::blank16Colour()) << x << ", " << y;
    }
}

TEST(DefaultFont, GlyphsFitTheirCellAndPrintableAsciiHasInk)
{
    // Codes from FirstCode to 0xFF must have a glyph that fits its cell.
    for (int code = default_font::FirstCode; code <= 0xFF; ++code) {
        const auto& glyph = default_font::glyphOf(static_cast<unsigned char>(code));
        int ink = 0;
        for (const auto row : glyph) {
            // The message says the low two bits of a row lie past the sixth column, so they must
            // be clear.
            EXPECT_EQ(row & 0x03, 0) << "glyph 0x" << std::hex << code << " reaches past column 6";
            ink += row != 0;
        }
        // Printable ASCII, 0x21 to 0x7E, must have at least one row with ink.
        if (code > 0x20 && code < 0x7F) {
            EXPECT_GT(ink, 0) << "glyph 0x" << std::hex << code;
        }
        // Space and 0x7F to 0x9F must be blank.
        if (code == 0x20 || (code >= 0x7F && code <= 0x9F)) {
            EXPECT_EQ(ink, 0) << "glyph 0x" << std::hex << code;
        }
    }
    // Codes below FirstCode give an empty glyph.
    for (int code = 0; code < default_font::FirstCode; ++code)
        EXPECT_EQ(default_font::glyphOf(static_cast<unsigned char>(code)), default_font::Glyph{}) << code;
}

} // namespace

namespace {

TEST(PictureFrame, KeptWhileDrawnOverGoneWithANewRaster)
{
    const PlotFrame frame{{6460, 30, 10, 70, 750, 6760}, {0, 0.5L, 6, 75, 30, 3}};
    Picture picture;
    EXPECT_FALSE(picture.frame()) << "a blank picture shows no plot";
    // The frame is set before a line, a pixel and text are drawn, and it must stay unchanged
    // through all three.
    picture.setFrame(frame);
    picture.moveTo(10, 10);
    picture.lineTo(20, 20);
    picture.setPixel(5, 5, colours::Red);
    picture.textOut(0, 0, "mark");
    ASSERT_TRUE(picture.frame()) << "drawing over the plot keeps its frame";
    EXPECT_TRUE(*picture.frame() == frame);

    // A copy keeps the frame.
    const Picture copy = picture;
    ASSERT_TRUE(copy.frame());
    EXPECT_TRUE(*copy.frame() == frame);

    // Assigning a raster drops the frame from this picture only; the copy taken earlier still has
    // its own.
    picture.assign(Raster::blank16Colour());
    EXPECT_FALSE(picture.frame()) << "a loaded picture is not the plot";
    EXPECT_TRUE(copy.frame());
}

} // namespace
