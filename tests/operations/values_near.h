#pragma once

#include "platform/extended.h"

#include <gtest/gtest.h>

#include <vector>

/** Every value within `tolerance` of the one expected, the failures naming `what` and the index. */
inline void expectNear(const std::vector<Extended>& got, const std::vector<Extended>& expected,
                       Extended tolerance, const char* what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(static_cast<double>(got[i]), static_cast<double>(expected[i]),
                    static_cast<double>(tolerance))
            << what << " [" << i << "]";
}
