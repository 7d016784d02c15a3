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

} // namespace
