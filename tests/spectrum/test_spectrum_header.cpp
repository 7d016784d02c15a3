/*
 * Tests how observationOf builds an Observation from FITS header cards: the object, RA/Dec in
 * degrees, the observation date, the exposure and the site. A position is taken only from a
 * complete pair that parses, with PLUG_RA/PLUG_DEC preferred to OBJRA/OBJDEC and those to RA/DEC.
 * Sexagesimal RA is read as hours and converted to degrees. OBSERVAT is preferred to TELESCOP for
 * the site.
 */
#include "spectrum/spectrum_header.h"

#include <gtest/gtest.h>

namespace {

TEST(SpectrumHeader, ObservationPickedOutOfTheCards)
{
    struct Case {
        const char* name;
        std::vector<HeaderCard> cards;
        Observation expected;
    } cases[] = {
        {"numbers in degrees",
         {{"OBJECT", "NGC 4151", "", true},
          {"RA", "182.6357", "", false},
          {"DEC", "39.4058", "", false},
          {"DATE-OBS", "2005-11-27", "", true},
          {"EXPTIME", "959.98", "", false},
          {"OBSERVAT", "Gemini-North", "", true},
          {"TELESCOP", "Gemini", "", true}},
         {"NGC 4151", 182.6357, 39.4058, "2005-11-27", 959.98, "Gemini-North"}},
        {"sexagesimal text, RA in hours",
         {{"RA", "12:10:32.58", "", true}, {"DEC", "-39 24 21", "", true}, {"TELESCOP", "WHT", "", true}},
         {"", (12 + 10 / 60.0 + 32.58 / 3600) * 15, -(39 + 24 / 60.0 + 21 / 3600.0), "", std::nullopt,
          "WHT"}},
        {"OBJRA/OBJDEC when RA/DEC are absent",
         {{"OBJRA", "10.5", "", false}, {"OBJDEC", "-5.25", "", false}},
         {"", 10.5, -5.25, "", std::nullopt, ""}},
        {"SDSS plug-plate position",
         {{"PLUG_RA", "147.32107", "", false}, {"PLUG_DEC", "-0.0065757249", "", false}},
         {"", 147.32107, -0.0065757249, "", std::nullopt, ""}},
        {"SDSS: the fibre's position before the plate's boresight",
         {{"RA", "145.89219", "", false},
          {"DEC", "0.059372", "", false},
          {"PLUG_RA", "147.32107", "", false},
          {"PLUG_DEC", "-0.0065757249", "", false}},
         {"", 147.32107, -0.0065757249, "", std::nullopt, ""}},
        {"OBJRA/OBJDEC before RA/DEC",
         {{"RA", "1", "", false},
          {"DEC", "2", "", false},
          {"OBJRA", "10.5", "", false},
          {"OBJDEC", "-5.25", "", false}},
         {"", 10.5, -5.25, "", std::nullopt, ""}},
        {"a plus before a minus is no number", {{"EXPTIME", "+-5", "", false}}, {}},
        {"half a pair is passed over for a whole one",
         {{"PLUG_RA", "147.32107", "", false},
          {"OBJDEC", "-5.25", "", false},
          {"RA", "1", "", false},
          {"DEC", "2", "", false}},
         {"", 1.0, 2.0, "", std::nullopt, ""}},
        {"a pair whose Dec does not parse", {{"RA", "1", "", false}, {"DEC", "north", "", true}}, {}},
        {"nothing", {{"COMMENT", "", "hello", false}}, {}},
    };
    // SCOPED_TRACE prefixes every failure with the case's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Observation observation = observationOf(c.cards);
        EXPECT_EQ(observation.object, c.expected.object);
        EXPECT_EQ(observation.ra.has_value(), c.expected.ra.has_value());
        EXPECT_EQ(observation.dec.has_value(), c.expected.dec.has_value());
        // The values are compared only when both sides are present; presence itself is checked
        // above.
        if (observation.ra && c.expected.ra)
            EXPECT_NEAR(*observation.ra, *c.expected.ra, 1e-12);
        if (observation.dec && c.expected.dec)
            EXPECT_NEAR(*observation.dec, *c.expected.dec, 1e-12);
        EXPECT_EQ(observation.dateObs, c.expected.dateObs);
        EXPECT_EQ(observation.exposure, c.expected.exposure);
        EXPECT_EQ(observation.site, c.expected.site);
    }
}

} // namespace
