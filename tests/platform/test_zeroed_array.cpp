#include "platform/zeroed_array.h"

#include <gtest/gtest.h>

namespace {

TEST(ZeroedArray, StartsZeroAndCopiesDeeply)
{
    ZeroedArray<long double, 30000> values;
    for (long double value : values)
        ASSERT_EQ(value, 0.0L);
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
    for (std::size_t i = 0; i < 1000; ++i)
        ASSERT_EQ(values[i], static_cast<long double>(i) + 0.5L) << i;
    for (std::size_t i = 1000; i < values.size(); ++i)
        ASSERT_EQ(values[i], 0.0L) << i;
}

} // namespace
