/*
 * Checks formatResultTable, which turns the first count points of two SpectrumArrays, plus an
 * optional sigma column, into lines of values joined by four spaces and ended with CR LF. Under
 * both separators tested, the output uses a dot, up to 15 significant digits and E exponents.
 */
#include "continuum/result_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Four points, the last past the count of three.
struct ResultArrays {
    // The fourth point lies past the count of three used below, so it must not appear in any
    // table.
    ResultArrays()
    {
        (*x)[0] = 4000;
        (*y)[0] = 1.5;
        (*x)[1] = -0.25;
        (*y)[1] = 1e15L;
        (*x)[2] = 1.0L / 3;
        (*y)[2] = 0;
        (*x)[3] = 99;
    }
    std::unique_ptr<SpectrumArray> x = std::make_unique<SpectrumArray>();
    std::unique_ptr<SpectrumArray> y = std::make_unique<SpectrumArray>();
};

TEST(ResultTable, OneDotSeparatedLinePerPointUnderEitherSeparator)
{
    const ResultArrays r;
    const char* const want = "4000    1.5\r\n-0.25    1E15\r\n0.333333333333333    0\r\n";
    EXPECT_EQ(formatResultTable(*r.x, *r.y, 3, ','), want);
    EXPECT_EQ(formatResultTable(*r.x, *r.y, 3, '.'), want);
    EXPECT_EQ(formatResultTable(*r.x, *r.y, 0, ','), "");
}

TEST(ResultTable, SigmaIsAThirdColumnWrittenAsTheOthers)
{
    const ResultArrays r;
    const std::vector<Extended> sigma{1.0L / 3, 2.5e-17L, 99};
    const char* const want = "4000    1.5    0.333333333333333\r\n-0.25    1E15    2.5E-17\r\n";
    EXPECT_EQ(formatResultTable(*r.x, *r.y, 2, ',', sigma), want);
    EXPECT_EQ(formatResultTable(*r.x, *r.y, 2, '.', sigma), want);
    EXPECT_EQ(formatResultTable(*r.x, *r.y, 0, '.', sigma), "");
    // A count past the three sigma values throws std::logic_error.
    EXPECT_THROW(formatResultTable(*r.x, *r.y, 4, '.', sigma), std::logic_error) << "fewer sigma than points";
}

} // namespace
