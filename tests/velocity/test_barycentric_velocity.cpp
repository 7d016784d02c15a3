#include "velocity/barycentric_velocity.h"
#include "velocity/observatories.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// astropy's SkyCoord.radial_velocity_correction with UT1 = UTC (make_barycentric_golden.py).
TEST(ObserverVelocity, AgreesWithAstropyToACentimetrePerSecond)
{
    std::ifstream golden(SPECDESK_TEST_DATA "/barycentric_golden.txt");
    ASSERT_TRUE(golden) << "barycentric_golden.txt";
    std::string line;
    int cases = 0;
    while (std::getline(golden, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, time;
        double ra = 0, dec = 0, lat = 0, lon = 0, height = 0, bary = 0, helio = 0;
        fields >> name >> ra >> dec >> time >> lat >> lon >> height >> bary >> helio;
        const auto utc = utcFromIso(time);
        ASSERT_TRUE(utc) << name;
        const ObserverVelocity v = observerVelocity(ra, dec, *utc, {lat, lon, height});
        EXPECT_NEAR(v.barycentric, bary, 0.01) << name;
        // astropy's heliocentric value is first order only, as ours.
        EXPECT_NEAR(v.heliocentric, helio, 0.01) << name;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(ObserverVelocity, TimesFromTheUsualCards)
{
    // SDSS spec-0266-51602-0031: TAI = 4458436689.74 s since MJD 0 (astropy: 2000-02-28T06:37:37.740 UTC).
    EXPECT_EQ(isoFromUtc(utcFromTaiSeconds(4458436689.74)), "2000-02-28T06:37:37.740");
    EXPECT_EQ(isoFromUtc(utcFromMjd(51602.25)), "2000-02-28T06:00:00.000");
    EXPECT_EQ(isoFromUtc(addSeconds(*utcFromIso("2016-12-31T23:59:30"), 40)), "2017-01-01T00:00:09.000")
        << "a leap second lies between";
}

TEST(ObserverVelocity, ReadsIsoTimes)
{
    const struct {
        const char* text;
        const char* iso; // nullptr: refused
    } cases[] = {
        {"2019-12-01T03:00:00.000", "2019-12-01T03:00:00.000"},
        {"2019-12-01 03:00:00.5", "2019-12-01T03:00:00.500"},
        {" 2019-12-01T03:00 ", "2019-12-01T03:00:00.000"},
        {"2019-12-01", "2019-12-01T00:00:00.000"},
        {"2019-13-01T00:00:00", nullptr},
        {"2019-12-01T03", nullptr},
        {"2019/12/01", nullptr},
        {"03:00:00", nullptr},
        {"", nullptr},
        {"2019-12-01T03:00:00x", nullptr},
    };
    for (const auto& c : cases) {
        const auto utc = utcFromIso(c.text);
        if (c.iso)
            EXPECT_EQ(utc ? isoFromUtc(*utc) : "refused", c.iso) << c.text;
        else
            EXPECT_FALSE(utc) << c.text;
    }
}

TEST(Observatories, FoundByAnyOfTheirNamesInAnyCase)
{
    const struct {
        const char* name;
        const char* found; // nullptr: unknown
    } cases[] = {
        {"SDSS 2.5-M", "apo"},
        {"apo", "apo"},
        {"  Kitt Peak ", "kpno"},
        {"gemini-south", "gemini-south"},
        {"ESO-VLT-U2", "paranal"},
        {"Mars", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto observatory = findObservatory(c.name);
        if (c.found)
            EXPECT_EQ(observatory ? observatory->name : "none", c.found) << c.name;
        else
            EXPECT_FALSE(observatory) << c.name;
    }
    const auto apo = findObservatory("APO");
    ASSERT_TRUE(apo);
    EXPECT_DOUBLE_EQ(apo->site.latitude, 32.78);
    EXPECT_DOUBLE_EQ(apo->site.longitude, -105.82);
    EXPECT_DOUBLE_EQ(apo->site.height, 2798);
}

} // namespace
