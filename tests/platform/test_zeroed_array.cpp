/*
 * Tests a fixed-size array that starts zeroed and copies its storage deeply, its preparation for
 * writing, which must leave every value as it was, a front assignment that writes only as many
 * values as fit, and a helper that empties a vector while reserving room.
 */
#include "platform/zeroed_array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ZeroedArray, StartsZeroAndCopiesDeeply)
{
    ZeroedArray<long double, 30000> values;
    for (long double value : values)
        ASSERT_EQ(value, 0.0L);
    // Only the copy's last element changes, so storage shared with the original would make the
    // next check fail.
    values[29999] = 2.5L;
    ZeroedArray<long double, 30000> copy = values;
    copy[29999] = 1.0L;
    EXPECT_EQ(values[29999], 2.5L) << "a copy has storage of its own";
    EXPECT_FALSE(copy == values);
    copy = values;
    EXPECT_TRUE(copy == values);
    copy.fill(7.0L);
    EXPECT_EQ(copy[0], 7.0L);
    EXPECT_EQ(copy.size(), 30000u);
}

TEST(ZeroedArray, PreparingToWriteKeepsEveryValue)
{
    ZeroedArray<long double, 30000> values;
    for (std::size_t i = 0; i < 1000; ++i)
        values[i] = static_cast<long double>(i) + 0.5L;
    // Counts ending mid-page, at zero, and beyond the array's end.
    for (const std::size_t count : {std::size_t{0}, std::size_t{999}, std::size_t{30000}, std::size_t{40000}})
        values.prepareToWrite(count);
    // The counts tried were zero, one ending mid-array, the exact size and one past the end; after
    // all of them the thousand set values and the zeros after them must be unchanged.
    for (std::size_t i = 0; i < 1000; ++i)
        ASSERT_EQ(values[i], static_cast<long double>(i) + 0.5L) << i;
    for (std::size_t i = 1000; i < values.size(); ++i)
        ASSERT_EQ(values[i], 0.0L) << i;
}

} // namespace

namespace {

TEST(ZeroedArray, WritingTheFrontKeepsTheRest)
{
    struct Case {
        const char* what;
        std::size_t count;
        std::size_t written; // how many values the front holds
    };
    // In "more than all", nine source values go to an array of six: only six are written, and the
    // front view is cut to six as well.
    const Case cases[] = {{"none", 0, 0}, {"some", 3, 3}, {"all", 6, 6}, {"more than all", 9, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZeroedArray<long double, 6> values;
        values.fill(-1);
        std::vector<long double> source(c.count);
        for (std::size_t i = 0; i < c.count; ++i)
            source[i] = static_cast<long double>(i) + 0.5L;
        values.assignFront(source);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(values[i], i < c.written ? source[i] : -1) << i;

        EXPECT_EQ(values.frontForWriting(c.count).size(), c.written);
        EXPECT_EQ(values.frontForWriting(c.count).data(), values.data());
    }
}

TEST(ReserveForWriting, EmptiesAndMakesRoom)
{
    std::vector<long double> values{1, 2, 3};
    for (const std::size_t count : {std::size_t{0}, std::size_t{2}, std::size_t{100000}}) {
        reserveForWriting(values, count);
        EXPECT_TRUE(values.empty()) << count;
        EXPECT_GE(values.capacity(), count);
    }
}

} // namespace
