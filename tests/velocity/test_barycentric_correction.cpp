/*
 * Tests the barycentric correction command and the input gathering behind it. correctionInputsOf
 * takes the target position, mid-exposure time and observatory from an Observation and the header
 * cards. BarycentricCorrection1Click uses those inputs, or asks for what is missing through a
 * queued form answer. On success each result wavelength is scaled by 1 + v/c, a table is written
 * to BaryFile and shown in Memo2, and a barycentric line is reported. A refusal leaves both the
 * file and Memo2 as they were. Each test builds its own VelocityApp.
 */
#include "velocity/barycentric_correction.h"

#include "continuum/spectrum_fixture.h"
#include "spectrum/result_sigma.h"
#include "support/test_app.h"
#include "velocity/velocity_room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Windows path; t.drive.native maps it into the test drive, and the file's absence there proves
// a refusal wrote nothing.
const char* const BaryFile = "C://VELK//KOLDAR//f_bary.txt";

using VelocityApp = FurnishedTestApp<RecordingUi, velocityRoom>;

/** The SDSS file's cards that matter (spec-0266-51602-0031.fits), as the importer keeps them. */
SpectrumModel sdssModel()
{
    // Both the header cards and the Observation fields are filled: the cards give TAI and MJD, and
    // the Observation gives position, exposure and site.
    SpectrumModel model;
    model.header = {{"RA", "145.89219", "", false},      {"DEC", "0.059372", "", false},
                    {"TAI", "4458436689.74", "", false}, {"MJD", "51602", "", false},
                    {"EXPTIME", "3600.0", "", false},    {"TELESCOP", "SDSS 2.5-M", "", true}};
    model.observation.ra = 145.89219;
    model.observation.dec = 0.059372;
    model.observation.exposure = 3600;
    model.observation.site = "SDSS 2.5-M";
    return model;
}

// astropy: -5163.513838 m/s (barycentric_golden.txt).
constexpr double SdssVelocity = -5163.5140703370935;

TEST(BarycentricCorrection, FromTheHeaderScalesTheWavelengthsAndKeepsSigma)
{
    VelocityApp t;
    t.app->part<SpectrumModel>() = sdssModel();
    // Two points are enough: the checks are the scale of one wavelength and that intensity and σ
    // come along unchanged.
    setSpectrum(t.state, {{4000, 1.5}, {5000, 2.5}});
    t.app->part<SpectrumSigma>().sigma = {0.25, 0.5};
    t.run(BarycentricCorrection1Click);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 2U);
    // First the loaded-table message, then the correction, with v in km/s.
    EXPECT_EQ(seen[0], "message: LOADED LEFT TABLE");
    EXPECT_EQ(seen[1].rfind("barycentric: v=-5.16351407033", 0), 0U) << seen[1];
    EXPECT_NE(seen[1].find(" kind=barycentric convention=add-to-measured-velocities unit=km/s "
                           "time=2000-02-28T06:37:37.740 time_from=TAI site=apo"),
              std::string::npos)
        << seen[1];
    // Here v is in m/s, so c is 299792458 m/s. The factor is about 1 - 1.72e-5, which moves 4000
    // to about 3999.93.
    const Extended factor = 1 + static_cast<Extended>(SdssVelocity) / 299792458;
    // The ratio minus one, checked to 1e-15, tests the scale at Extended precision rather than
    // just a nearby wavelength.
    EXPECT_NEAR(static_cast<double>(t.state.ResultX[0] / (4000 * factor) - 1), 0, 1e-15);
    EXPECT_EQ(t.state.ResultY[1], 2.5);
    // σ goes with its intensity: the third column of the file and the left table.
    const std::string file = readFileBytes(t.drive.native(BaryFile));
    // Columns are padded with blanks and each line ends in CR LF; every intensity sits beside its
    // own σ.
    EXPECT_NE(file.find("    1.5    0.25\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("    2.5    0.5\r\n"), std::string::npos) << file;
    // Memo2 shows exactly the bytes of the file.
    EXPECT_EQ(t.controls.Memo2.lines.text(), file);
}

TEST(BarycentricCorrection, TimeFromTheCardsThatGiveIt)
{
    // TAI seconds give the time directly. Otherwise DATE-OBS plus half the 3600 s exposure is
    // used, then MJD-OBS plus half. A TAI of 12.5 s is passed over for MJD.
    const struct {
        std::vector<HeaderCard> cards;
        std::string dateObs;
        const char* iso;
        const char* source;
    } cases[] = {
        {{{"TAI", "4458436689.74", "", false}}, "2001-01-01T00:00:00", "2000-02-28T06:37:37.740", "TAI"},
        {{}, "2019-12-01T02:30:00", "2019-12-01T03:00:00.000", "DATE-OBS+EXPTIME/2"},
        {{{"MJD-OBS", "58818.1041666667", "", false}}, "", "2019-12-01T03:00:00.000", "MJD+EXPTIME/2"},
        {{{"TAI", "12.5", "", false}, {"MJD", "58818.1041666667", "", false}},
         "",
         "2019-12-01T03:00:00.000",
         "MJD+EXPTIME/2"},
    };
    for (const auto& c : cases) {
        Observation observation;
        observation.dateObs = c.dateObs;
        observation.exposure = 3600;
        // The EXPTIME/2 sources add 1800 s to their start: DATE-OBS 02:30 and MJD 58818.1041666667
        // (02:30) both become 03:00.
        const CorrectionInputs in = correctionInputsOf(observation, c.cards);
        ASSERT_TRUE(in.time) << c.source;
        EXPECT_EQ(isoFromUtc(*in.time), c.iso) << c.source;
        EXPECT_EQ(in.timeSource, c.source);
    }
    Observation none;
    // No cards and no DATE-OBS leave the time empty rather than filled with a default.
    EXPECT_FALSE(correctionInputsOf(none, {}).time);
    // A whole MJD numbers the night (SDSS): taking it as midnight would be a wrong time.
    EXPECT_FALSE(correctionInputsOf(none, {{"MJD", "51602", "", false}}).time);
}

TEST(BarycentricCorrection, SiteFromTheTableOrFromCoordinateCards)
{
    Observation observation;
    observation.site = "Keck II";
    // The site name is matched to a known observatory: "Keck II" gives keck.
    CorrectionInputs in = correctionInputsOf(observation, {});
    ASSERT_TRUE(in.site);
    EXPECT_EQ(in.siteName, "keck");

    // An unknown name falls back to the OBS-LAT, OBS-LONG and OBS-ELEV cards; without them there
    // is no site at all.
    observation.site = "Somewhere Else";
    in = correctionInputsOf(
        observation,
        {{"OBS-LAT", "-24.6", "", false}, {"OBS-LONG", "-70.4", "", false}, {"OBS-ELEV", "2635", "", false}});
    ASSERT_TRUE(in.site);
    EXPECT_EQ(in.siteName, "OBS-LAT/OBS-LONG");
    EXPECT_DOUBLE_EQ(in.site->longitude, -70.4);
    EXPECT_DOUBLE_EQ(in.site->height, 2635);
    EXPECT_FALSE(correctionInputsOf(observation, {}).site);
}

TEST(BarycentricCorrection, TheFormGivesWhatTheHeaderLacks)
{
    VelocityApp t;
    setSpectrum(t.state, {{4000, 1.5}, {5000, 2.5}});
    // Exactly the SDSS case, typed in.
    t.ui.queue(
        {QueuedAnswer::Kind::Form,
         {},
         {{"ra", "145.89219"}, {"dec", "0.059372"}, {"time", "2000-02-28T06:37:37.740"}, {"site", "apo"}}});
    // No header at all, so every input comes from the form answer.
    t.run(BarycentricCorrection1Click);
    const std::vector<std::string> seen = t.takeSeen();
    // Three lines: the observation prompt first and the correction last.
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].rfind("observation: The header lacks the target's position (ra, dec), the mid-exposure "
                            "time (time), the observatory (site, or lat, lon, height).",
                            0),
              0U)
        << seen[0];
    EXPECT_EQ(seen[2].rfind("barycentric: v=-5.16351407", 0), 0U) << seen[2];
    EXPECT_NE(seen[2].find("time_from=form site=apo"), std::string::npos) << seen[2];

    // A site by its coordinates, with the observatory left blank.
    t.ui.queue({QueuedAnswer::Kind::Form,
                {},
                {{"ra", "145.89219"},
                 {"dec", "0.059372"},
                 {"time", "2000-02-28T06:37:37.740"},
                 {"lat", "32.78"},
                 {"lon", "-105.82"},
                 {"height", "2798"}}});
    t.run(BarycentricCorrection1Click);
    const std::vector<std::string> again = t.takeSeen();
    ASSERT_EQ(again.size(), 3U);
    // Typing APO's latitude, longitude and height gives the same v, to the first 30 characters, as
    // naming the site.
    EXPECT_EQ(again[2].substr(0, 30), seen[2].substr(0, 30));
    EXPECT_NE(again[2].find("site=form"), std::string::npos) << again[2];
}

TEST(BarycentricCorrection, TheFormKeepsASiteGivenByCoordinateCards)
{
    VelocityApp t;
    SpectrumModel model;
    model.header = {
        {"OBS-LAT", "32.78", "", false}, {"OBS-LONG", "-105.82", "", false}, {"OBS-ELEV", "2798", "", false}};
    model.observation.ra = 145.89219;
    model.observation.dec = 0.059372;
    t.app->part<SpectrumModel>() = model;
    setSpectrum(t.state, {{4000, 1.5}, {5000, 2.5}});
    // Only the time is typed in; the site stays as proposed.
    t.ui.queue({QueuedAnswer::Kind::Form, {}, {{"time", "2000-02-28T06:37:37.740"}}});
    t.run(BarycentricCorrection1Click);
    const std::vector<std::string> seen = t.takeSeen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().rfind("barycentric: v=-5.16", 0), 0U) << seen.back();
    // The site is labelled form, not OBS-LAT/OBS-LONG: the proposal from the cards passed through
    // the form, so it is labelled as coming from the form.
    EXPECT_NE(seen.back().find("site=form"), std::string::npos) << seen.back();
}

TEST(BarycentricCorrection, RefusesWithoutWritingAnything)
{
    const struct {
        const char* why;
        std::vector<QueuedAnswer> answers;
        const char* message;
    } cases[] = {
        {"cancelled",
         {{QueuedAnswer::Kind::Cancel}},
         "message: No barycentric correction: the header lacks the target's position (ra, dec), the "
         "mid-exposure "
         "time (time), the observatory (site, or lat, lon, height)."},
        {"time still missing",
         {{QueuedAnswer::Kind::Form,
           {},
           {{"ra", "10"}, {"dec", "20"}, {"site", "kpno"}, {"time", "yesterday"}}}},
         "message: No barycentric correction: still missing the mid-exposure time (time)."},
        {"unknown site",
         {{QueuedAnswer::Kind::Form,
           {},
           {{"ra", "10"}, {"dec", "20"}, {"site", "Mars"}, {"time", "2020-01-01"}}}},
         "message: No barycentric correction: still missing the observatory (site, or lat, lon, height)."},
        {"ra not a number",
         {{QueuedAnswer::Kind::Form,
           {},
           {{"ra", "ten"}, {"dec", "20"}, {"site", "kpno"}, {"time", "2020-01-01"}}}},
         "message: No barycentric correction: still missing the target's position (ra, dec)."},
        {"dec beyond the pole",
         {{QueuedAnswer::Kind::Form,
           {},
           {{"ra", "10"}, {"dec", "95"}, {"site", "kpno"}, {"time", "2020-01-01"}}}},
         "message: No barycentric correction: Dec 95 is not between -90 and 90."},
    };
    // Each case starts from a spectrum with no header, so the form is always asked for; its answer
    // decides the refusal. The answers are yesterday (not an ISO time), Mars (no known site), ten
    // (not a number) and Dec 95 (beyond the pole, which gets its own message).
    for (const auto& c : cases) {
        VelocityApp t;
        setSpectrum(t.state, {{4000, 1.5}, {5000, 2.5}});
        for (const QueuedAnswer& answer : c.answers)
            t.ui.queue(answer);
        const std::string leftTable = t.controls.Memo2.lines.text();
        t.run(BarycentricCorrection1Click);
        const std::vector<std::string> seen = t.takeSeen();
        ASSERT_FALSE(seen.empty()) << c.why;
        EXPECT_EQ(seen.back(), c.message) << c.why;
        // No file on the drive and Memo2 unchanged: the refusal comes before anything is written.
        EXPECT_FALSE(std::filesystem::exists(t.drive.native(BaryFile))) << c.why;
        EXPECT_EQ(t.controls.Memo2.lines.text(), leftTable) << c.why;
    }
}

TEST(BarycentricCorrection, RefusesWithoutASpectrum)
{
    VelocityApp t;
    t.app->part<SpectrumModel>() = sdssModel();
    // The header is complete, yet with no spectrum the command refuses before any form is shown or
    // any file is written.
    t.run(BarycentricCorrection1Click);
    EXPECT_EQ(t.takeSeen(), std::vector<std::string>{
                                "message: No barycentric correction: there is no spectrum on display."});
    EXPECT_FALSE(std::filesystem::exists(t.drive.native(BaryFile)));
}

} // namespace
