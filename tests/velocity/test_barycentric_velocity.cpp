/*
 * Checks the observer-velocity routines against stored reference values. astropyCases reads one
 * GoldenCase per line of barycentric_golden.txt. ours parses that case's ISO time with utcFromIso
 * and calls observerVelocity. Two tests compare the barycentric and heliocentric results with the
 * astropy and rvcorrect tables. The rest pin the time conversions, the forms the ISO parser
 * accepts and refuses, and the observatory lookup by name.
 */
#include "velocity/barycentric_velocity.h"
#include "velocity/observatories.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

/** One case of barycentric_golden.txt: the observation and astropy's corrections in m/s. */
struct GoldenCase {
    std::string name;
    double ra = 0, dec = 0;
    std::string time;
    ObservingSite site;
    // Both in m/s, as the file gives them; the rvcorrect test divides by 1000 for km/s.
    double barycentric = 0, heliocentric = 0;
};

std::vector<GoldenCase> astropyCases()
{
    std::ifstream golden(SPECDESK_TEST_DATA "/barycentric_golden.txt");
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(golden, line)) {
        // Blank lines and lines starting with # are skipped; every other line holds nine fields in
        // this order.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        GoldenCase c;
        fields >> c.name >> c.ra >> c.dec >> c.time >> c.site.latitude >> c.site.longitude >> c.site.height >>
            c.barycentric >> c.heliocentric;
        cases.push_back(c);
    }
    return cases;
}

ObserverVelocity ours(const GoldenCase& c)
{
    // A refused time fails the test and yields a default ObserverVelocity instead of reading an
    // empty optional.
    const auto utc = utcFromIso(c.time);
    EXPECT_TRUE(utc) << c.name;
    return utc ? observerVelocity(c.ra, c.dec, *utc, c.site) : ObserverVelocity{};
}

// astropy's SkyCoord.radial_velocity_correction with UT1 = UTC (make_barycentric_golden.py).
TEST(ObserverVelocity, AgreesWithAstropyToACentimetrePerSecond)
{
    const std::vector<GoldenCase> cases = astropyCases();
    ASSERT_FALSE(cases.empty()) << "barycentric_golden.txt";
    for (const GoldenCase& c : cases) {
        const ObserverVelocity v = ours(c);
        // 0.01 m/s is the centimetre per second in the test's name.
        EXPECT_NEAR(v.barycentric, c.barycentric, 0.01) << c.name;
        // astropy's heliocentric value is first order only, as ours.
        EXPECT_NEAR(v.heliocentric, c.heliocentric, 0.01) << c.name;
    }
}

// IRAF's rvcorrect on the same cases (rvcorrect_golden.cl): its heliocentric VHELIO in km/s. Its own series
// for the Earth's orbit and rotation are good to a few m/s (2.2 m/s at most from astropy on these cases), so
// 10 m/s.
TEST(ObserverVelocity, HeliocentricAgreesWithIrafRvcorrect)
{
    std::ifstream golden(SPECDESK_TEST_DATA "/rvcorrect_golden.txt");
    std::map<std::string, double> vhelio;
    std::string tag, name;
    double value = 0;
    // Each entry is a tag, a case name and VHELIO in km/s; the tag is read and dropped.
    while (golden >> tag >> name >> value)
        vhelio[name] = value;
    const std::vector<GoldenCase> cases = astropyCases();
    // Equal sizes plus each name found below mean both files cover the same cases.
    ASSERT_EQ(vhelio.size(), cases.size()) << "rvcorrect_golden.txt holds every case";
    for (const GoldenCase& c : cases) {
        ASSERT_TRUE(vhelio.contains(c.name)) << c.name;
        // Ours is in m/s and VHELIO in km/s, hence /1000; 0.01 km/s is the 10 m/s tolerance.
        EXPECT_NEAR(ours(c).heliocentric / 1000, vhelio[c.name], 0.01) << c.name;
    }
}

TEST(ObserverVelocity, TimesFromTheUsualCards)
{
    // SDSS spec-0266-51602-0031: TAI = 4458436689.74 s since MJD 0 (astropy: 2000-02-28T06:37:37.740 UTC).
    EXPECT_EQ(isoFromUtc(utcFromTaiSeconds(4458436689.74)), "2000-02-28T06:37:37.740");
    // MJD 51602.25 is a quarter day past midnight, so 06:00 UTC.
    EXPECT_EQ(isoFromUtc(utcFromMjd(51602.25)), "2000-02-28T06:00:00.000");
    // Without the leap second, 23:59:30 plus 40 s would read 00:00:10; with it, the clock reads
    // 00:00:09.
    EXPECT_EQ(isoFromUtc(addSeconds(*utcFromIso("2016-12-31T23:59:30"), 40)), "2017-01-01T00:00:09.000")
        << "a leap second lies between";
}

TEST(ObserverVelocity, ReadsIsoTimes)
{
    // Accepted: a T or a blank between date and time, surrounding blanks, no seconds, or a date
    // alone as midnight. Refused: month 13, an hour alone, slashes, a time alone, empty text and
    // trailing characters.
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
    // Case and surrounding blanks are ignored, and one site answers to several names: SDSS 2.5-M
    // gives apo and ESO-VLT-U2 gives paranal.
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
    // APO in capitals finds the same entry; its coordinates are checked exactly.
    const auto apo = findObservatory("APO");
    ASSERT_TRUE(apo);
    EXPECT_DOUBLE_EQ(apo->site.latitude, 32.78);
    EXPECT_DOUBLE_EQ(apo->site.longitude, -105.82);
    EXPECT_DOUBLE_EQ(apo->site.height, 2798);
}

} // namespace
