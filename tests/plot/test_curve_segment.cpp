/*
 * Tests clipSegment, which cuts a segment between long-double plot points to the signed 32-bit
 * range. It truncates ends inside that range toward zero, keeps cut ends on the segment's line and
 * holds infinite or NaN coordinates at the limit. The tests also check that drawCurveSegment draws
 * the same pixels as clipping each segment and drawing a canvas line, and that it leaves the pen
 * on the end point's pixel.
 */
#include "plot/curve_segment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr Extended Huge = std::numeric_limits<Extended>::max();
constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
// Cut ends land on plus or minus this largest int32.
constexpr std::int32_t Limit = 2147483647;

TEST(ClipSegment, KeepsEndsWithinThirtyTwoBitsExactly)
{
    // 100.9 gives 100 and -2000000000.5 gives -2000000000: ends are truncated toward zero, not
    // rounded.
    const auto inside = clipSegment({100.9L, 200.2L}, {-2000000000.5L, 2100000000.7L});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->first, (Pixel{100, 200}));
    EXPECT_EQ(inside->second, (Pixel{-2000000000, 2100000000}));
}

TEST(ClipSegment, CutsAFarEndOnTheLine)
{
    // Slope 1/3 to a point a thousand times beyond 32 bits: the cut end lies on the same line.
    const auto inside = clipSegment({100, 100}, {100 + 3e12L, 100 + 1e12L});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->first, (Pixel{100, 100}));
    EXPECT_EQ(inside->second.x, Limit);
    // One pixel of tolerance covers truncating the cut y, which is 100 + (2147483647 - 100) / 3.
    EXPECT_NEAR(inside->second.y, 100 + (Limit - 100.0) / 3.0, 1.0);
}

TEST(ClipSegment, CutsBothEndsOfALineThroughThePicture)
{
    const auto inside = clipSegment({400 - 3e15L, 300 - 1e15L}, {400 + 3e15L, 300 + 1e15L});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->first.x, -Limit);
    EXPECT_EQ(inside->second.x, Limit);
    EXPECT_NEAR(inside->first.y, 300 - (Limit + 400.0) / 3.0, 1.0);
    EXPECT_NEAR(inside->second.y, 300 + (Limit - 400.0) / 3.0, 1.0);
}

TEST(ClipSegment, MissesWhenWhollyBeyondTheLimit)
{
    // The first segment lies wholly right of column Limit; the second is a vertical at -Huge, left
    // of -Limit.
    EXPECT_FALSE(clipSegment({3e9L, 0}, {4e9L, 100}));
    EXPECT_FALSE(clipSegment({-Huge, -Huge}, {-Huge, Huge}));
}

TEST(ClipSegment, TakesTheLargestValuesWithoutOverflow)
{
    // Huge - (-Huge) is beyond any finite Extended, yet both ends come out exactly at the limit.
    const auto inside = clipSegment({-Huge, 0}, {Huge, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->first, (Pixel{-Limit, 0}));
    EXPECT_EQ(inside->second, (Pixel{Limit, 0}));
}

TEST(ClipSegment, HoldsInfiniteAndNaNCoordinatesAtTheLimit)
{
    const auto toInfinity = clipSegment({10, 20}, {Inf, 20});
    ASSERT_TRUE(toInfinity);
    EXPECT_EQ(toInfinity->second, (Pixel{Limit, 20}));
    const auto toNaN = clipSegment({10, 20}, {10, NaN});
    ASSERT_TRUE(toNaN);
    // A NaN coordinate is held at Limit like an infinite one, not dropped.
    EXPECT_EQ(toNaN->second, (Pixel{10, Limit}));
}

// A curve drawn a segment at a time, near and far points mixed, is the polyline through the points'
// pixels where it lies inside the picture, and each step leaves the pen on its point's pixel.
TEST(DrawCurveSegment, JoinsThePixelsOfThePointsAndLeavesThePenOnTheLast)
{
    const PlotPoint points[] = {{10.7L, 20.2L},   {300.9L, 40.5L}, {5e12L, 100},   {400.2L, 500.8L},
                                {-7e15L, -3e14L}, {20, 580.4L},    {790.1L, 10.9L}};
    Picture bySegments;
    bySegments.assign(Raster::blank16Colour());
    const Pixel start = pixelOf(points[0]);
    bySegments.moveTo(start.x, start.y);
    for (std::size_t i = 1; i < std::size(points); ++i) {
        const Pixel end = drawCurveSegment(bySegments, points[i - 1], points[i]);
        EXPECT_EQ(end, pixelOf(points[i])) << i;
        EXPECT_EQ((Pixel{bySegments.penX(), bySegments.penY()}), end) << i;
    }

    Picture byLines;
    byLines.assign(Raster::blank16Colour());
    for (std::size_t i = 1; i < std::size(points); ++i) {
        const auto inside = clipSegment(points[i - 1], points[i]);
        // Each consecutive pair reaches the 32-bit range, so every segment clips to a pair.
        ASSERT_TRUE(inside) << i;
        byLines.moveTo(inside->first.x, inside->first.y);
        byLines.lineTo(inside->second.x, inside->second.y);
    }
    // The reference draws every clipped segment on its own, so equal rasters show that chaining
    // segments neither adds nor drops pixels.
    EXPECT_EQ(bySegments.raster(), byLines.raster());
}

} // namespace
