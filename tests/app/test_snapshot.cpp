/*
 * Checks the JSON snapshot that snapshotJson builds of the running program. It covers the order of
 * the top-level sections and the state fields, how each kind of state value is written, the
 * spectrum section drawn from SpectrumModel and SpectrumSigma, and the controls section. Most
 * tests parse the snapshot back with JsonReader through snapshotOf and check the parsed members.
 * appendJsonString and extendedText are called directly where their exact text matters. Extended
 * values must read back bit for bit with strtold_l in the C locale, and arrays are cut after their
 * last non-zero entry.
 */
#include "app/snapshot.h"

#include "platform/number_c_locale.h"
#include "script/json_reader.h"
#include "spectrum/spectrum_model.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// closed is passed straight to snapshotJson and comes back as the top-level "closed" member, which
// the controls test checks with true.
JsonValue snapshotOf(const TestApp& t, bool closed = false)
{
    return JsonReader::parse(snapshotJson(*t.app, closed));
}

TEST(Snapshot, StateHoldsEveryFieldUnderItsOwnNameInDeclaredOrder)
{
    TestApp t;
    // The whole list is compared as one vector, so a rename, a missing field or two swapped fields
    // all fail here; a new field must go into this list at its place.
    const std::vector<std::string> expected{
        "LineText",       "XText",         "YText",          "RestText",     "CommandLinePath",
        "SpectrumX",      "SpectrumY",     "SecondX",        "SecondY",      "ResultX",
        "ResultY",        "MaxX",          "MinX",           "MaxY",         "MinY",
        "XStart",         "XCeiling",      "XStep",          "YStart",       "YCeiling",
        "YStep",          "TableCount",    "XSteps",         "YSteps",       "XPixelsPerStep",
        "YPixelsPerStep", "XAxisEndPixel", "YAxisEndPixel",  "PointPixelX",  "PointPixelY",
        "PointCount",     "SecondCount",   "CalibratorMode", "PickCount",    "XAxisEnd",
        "YAxisEnd",       "PickX",         "PickY",          "FitIntercept", "FitSlope",
        "LastPickY"};
    const JsonValue snapshot = snapshotOf(t);
    std::vector<std::string> names;
    // members keeps the written order, which is what lets the order be compared and not just the
    // set of names.
    for (const auto& member : snapshot["state"].members)
        names.push_back(member.name);
    EXPECT_EQ(names, expected);

    // The top level is checked the same way: seven sections, with state first and closed last.
    std::vector<std::string> top;
    for (const auto& member : snapshot.members)
        top.push_back(member.name);
    EXPECT_EQ(top, (std::vector<std::string>{"state", "decimalSeparator", "controls", "picture",
                                             "measurements", "spectrum", "closed"}));
}

TEST(Snapshot, TheSpectrumModelWithItsSigmaUnitsAndObservation)
{
    TestApp t;
    // A fresh model gives an empty file, sigma false, medium "unknown" and a JSON null for ra
    // rather than 0, so a missing observation differs from a zero coordinate.
    JsonValue spectrum = snapshotOf(t)["spectrum"];
    EXPECT_EQ(spectrum["file"].text, "");
    EXPECT_FALSE(spectrum["sigma"].boolean);
    EXPECT_EQ(spectrum["medium"].text, "unknown");
    EXPECT_EQ(spectrum["ra"].type, JsonValue::Type::Null);

    SpectrumModel& model = t.app->part<SpectrumModel>();
    model.file = "star.fits";
    model.x = {1, 2, 3};
    model.y = {4, 5, 6};
    model.sigma = std::vector<double>{0.5, 0, 0.25};
    model.masked = {false, true, false};
    model.sigmaSource = "IVAR HDU (1)";
    model.spectralUnit = "Angstrom";
    model.fluxUnit = "erg/cm2/s/A";
    model.medium = WavelengthMedium::Vacuum;
    model.observation = {"NGC 4151", 182.6357, 39.4058, "2005-11-27", 960, "Gemini-North"};
    model.header = {{"SIMPLE", "T", "", false}, {"OBJECT", "NGC 4151", "", true}};
    // Two values here against three in model.sigma: the expected list reports this pair's count as
    // sigmaRead=2.
    t.app->part<SpectrumSigma>().sigma = {0.5, 0.25};
    spectrum = snapshotOf(t)["spectrum"];
    std::vector<std::string> names;
    for (const auto& member : spectrum.members)
        names.push_back(member.name + "=" +
                        (member.value.type == JsonValue::Type::Bool
                             ? (member.value.boolean ? "true" : "false")
                             : member.value.text));
    EXPECT_EQ(names, (std::vector<std::string>{"file=star.fits", "points=3", "sigma=true",
                                               "sigmaSource=IVAR HDU (1)", "sigmaInTable=true", "sigmaRead=2",
                                               "masked=1", "spectralUnit=Angstrom", "fluxUnit=erg/cm2/s/A",
                                               "medium=vacuum", "object=NGC 4151", "ra=182.6357",
                                               "dec=39.4058", "dateObs=2005-11-27", "exposure=960",
                                               "site=Gemini-North", "headerCards=2"}));
}

TEST(Snapshot, KindsOfValuesAtStartAndAfterChanges)
{
    // The app uses ',' as decimal separator, yet numbers below are still written with '.'; only
    // the decimalSeparator member reports the comma.
    TestApp t(TempDrive::Layout::Installed, ',');
    JsonValue state = snapshotOf(t)["state"];
    // Integers such as PointCount are JSON numbers, while extended values such as MaxX are strings
    // that keep every digit; an array holding only zeros is written empty.
    EXPECT_EQ(state["PointCount"].type, JsonValue::Type::Number);
    EXPECT_EQ(state["PointCount"].text, "0");
    EXPECT_EQ(state["MaxX"].type, JsonValue::Type::String);
    EXPECT_EQ(state["MaxX"].text, "0");
    EXPECT_EQ(state["SpectrumX"].type, JsonValue::Type::Array);
    EXPECT_TRUE(state["SpectrumX"].items.empty());
    EXPECT_EQ(state["LineText"].text, "");

    // A negative integer, a fractional value, a negative fraction and a path with a blank must
    // each come back as exactly this text.
    t.state.PointCount = -7;
    t.state.XStart = 6463.5L;
    t.state.YStep = -0.25L;
    t.state.CommandLinePath = "/data/a b.txt";
    state = snapshotOf(t)["state"];
    EXPECT_EQ(state["PointCount"].text, "-7");
    EXPECT_EQ(state["XStart"].text, "6463.5");
    EXPECT_EQ(state["YStep"].text, "-0.25");
    EXPECT_EQ(state["CommandLinePath"].text, "/data/a b.txt");
    EXPECT_EQ(snapshotOf(t)["decimalSeparator"].text, ",");
}

TEST(Snapshot, ExtendedValuesReadBackExactly)
{
    // The values are ones a short form would lose: thirds and sevenths, the neighbours of 1 one
    // step away, the long double extremes and smallest subnormal, and a float widened to long
    // double.
    const long double values[] = {
        0.0L,
        1.0L,
        0.1L,
        1.0L / 3.0L,
        -2.0L / 7.0L,
        6563.123456789012345678L,
        std::nextafter(1.0L, 2.0L),
        std::nextafter(1.0L, 0.0L),
        1e-300L,
        1e4000L,
        LDBL_MAX,
        LDBL_MIN,
        std::numeric_limits<long double>::denorm_min(),
        static_cast<long double>(5504.28564453125f),
    };
    for (const long double value : values) {
        const std::string text = extendedText(value);
        // The text may hold no comma whatever the process locale, and strtold_l in the C locale
        // must give back the identical long double; text rounded to fewer digits fails the second
        // check.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const long double back = strtold_l(text.c_str(), nullptr, cLocale());
        EXPECT_EQ(back, value) << text;
    }
    // Whole and short values carry no trailing zeros or exponent, and negative zero keeps its
    // sign.
    EXPECT_EQ(extendedText(6463.0L), "6463");
    EXPECT_EQ(extendedText(0.5L), "0.5");
    EXPECT_EQ(extendedText(-0.0L), "-0");
}

TEST(Snapshot, ArraysRunToTheirLastEntryThatIsNotZero)
{
    TestApp t;
    // PointCount is 1 but SpectrumX[2] is set, so the length follows the content and not
    // PointCount: indexes 0 to 2 are written with the zero at index 1 kept, three entries.
    t.state.PointCount = 1;
    t.state.SpectrumX[0] = 1.5L;
    t.state.SpectrumX[2] = 3; // left by a longer table scanned earlier
    // A value in the last slot makes the whole array come out, MaxPoints entries for SecondY and
    // PickCapacity for PickX; arrays left all zero, ResultX among them, are empty.
    t.state.SecondY[MaxPoints - 1] = -1;
    t.state.PickX[PickCapacity - 1] = 2;
    t.state.ResultX[0] = 0;
    const JsonValue state = snapshotOf(t)["state"];
    EXPECT_EQ(state["SpectrumX"].strings(), (std::vector<std::string>{"1.5", "0", "3"}));
    EXPECT_TRUE(state["SpectrumY"].items.empty());
    EXPECT_TRUE(state["ResultX"].items.empty());
    EXPECT_EQ(state["SecondY"].items.size(), static_cast<std::size_t>(MaxPoints));
    EXPECT_EQ(state["SecondY"].items.back().text, "-1");
    EXPECT_EQ(state["PickX"].items.size(), static_cast<std::size_t>(PickCapacity));
    EXPECT_TRUE(state["PickY"].items.empty());
}

TEST(Snapshot, FullArraysOfThirtyThousandPoints)
{
    TestApp t;
    // Every slot of the six point arrays is non-zero, so each comes out at full length; 4000 + i/3
    // and 1/(i+1) have no short decimal form and test precision over the whole array.
    for (int i = 0; i < MaxPoints; ++i) {
        t.state.SpectrumX[i] = 4000 + i / 3.0L;
        t.state.SpectrumY[i] = 1 + i;
        t.state.SecondX[i] = t.state.ResultX[i] = t.state.SpectrumX[i];
        t.state.SecondY[i] = t.state.ResultY[i] = 1.0L / (i + 1);
    }
    const JsonValue state = snapshotOf(t)["state"];
    for (const char* name : {"SpectrumX", "SpectrumY", "SecondX", "SecondY", "ResultX", "ResultY"})
        ASSERT_EQ(state[name].items.size(), static_cast<std::size_t>(MaxPoints)) << name;
    // Only two entries, 29999 and 12345, are parsed back and compared exactly with the state.
    EXPECT_EQ(strtold_l(state["SpectrumX"].items[29999].text.c_str(), nullptr, cLocale()),
              t.state.SpectrumX[29999]);
    EXPECT_EQ(strtold_l(state["ResultY"].items[12345].text.c_str(), nullptr, cLocale()),
              t.state.ResultY[12345]);
}

TEST(Snapshot, TextsEscapeControlCharactersAndWriteLatin1AsUtf8)
{
    struct Case {
        std::string bytes;
        std::string json; // as written, quotes included
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("\x01\x1f\b\f", 4), "\"\\u0001\\u001f\\u0008\\u000c\""},
        {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        {"\x7f", "\"\x7f\""},
        {"\x80\xA0\xE9\xFF", "\"\xC2\x80\xC2\xA0\xC3\xA9\xC3\xBF\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        std::string out;
        // appendJsonString appends, so out must start empty for each case.
        appendJsonString(out, c.bytes);
        EXPECT_EQ(out, c.json);
    }
}

TEST(Snapshot, ControlsWithTextVisibilityCheckedStateAndTableLines)
{
    TestApp t;
    // Edit8 holds Latin-1 é bytes and quotes; the parsed text must come back with UTF-8 é and the
    // quotes restored.
    t.controls.Edit8.text = "Spectrum \xE9t\xE9 \"1\"";
    t.controls.CheckBox3.checked = true;
    t.controls.selectRadio(t.controls.RadioButton5);
    // The text is split at CRLF: the trailing CRLF adds no empty last line and the leading tab of
    // the second line stays.
    t.controls.Memo2.lines.setText("10 1.5\r\n\t11 1,6\r\n");
    t.state.LineText = "\xB0";
    const JsonValue snapshot = snapshotOf(t, true);
    const JsonValue& controls = snapshot["controls"];

    std::vector<std::string> names;
    for (const auto& member : controls.members)
        names.push_back(member.name);
    std::vector<std::string> expected;
    // The controls section must list every control of t.controls.all() in that same order.
    for (const auto& [name, control] : t.controls.all())
        expected.emplace_back(name);
    EXPECT_EQ(names, expected);

    for (const auto& [name, control] : t.controls.all()) {
        const JsonValue& entry = controls[name];
        // Only check boxes, radio buttons and controls marked checkable carry "checked", only
        // memos carry "lines", and every entry carries "visible".
        const bool checkable = control->kind == ControlKind::CheckBox ||
                               control->kind == ControlKind::RadioButton || control->checkable;
        EXPECT_EQ(entry.has("checked"), checkable) << name;
        EXPECT_EQ(entry.has("lines"), control->kind == ControlKind::Memo) << name;
        EXPECT_EQ(entry["visible"].boolean, control->visible) << name;
    }
    EXPECT_EQ(controls["Edit8"]["text"].text, "Spectrum \u00e9t\u00e9 \"1\"");
    EXPECT_EQ(controls["Button1"]["text"].text, "Preplot");
    EXPECT_FALSE(controls["Button10"]["visible"].boolean);
    EXPECT_TRUE(controls["CheckBox3"]["checked"].boolean);
    EXPECT_FALSE(controls["CheckBox4"]["checked"].boolean);
    EXPECT_TRUE(controls["RadioButton5"]["checked"].boolean);
    // Memo1 still shows its designed text, one line "Memo1".
    EXPECT_EQ(controls["Memo1"]["lines"].strings(), (std::vector<std::string>{"Memo1"}));
    EXPECT_EQ(controls["Memo2"]["lines"].strings(), (std::vector<std::string>{"10 1.5", "\t11 1,6"}));
    EXPECT_EQ(snapshot["state"]["LineText"].text, "\u00b0");
    // A fresh picture is reported as 800 by 600 at 4 bits per pixel.
    EXPECT_EQ(snapshot["picture"]["width"].integer(), 800);
    EXPECT_EQ(snapshot["picture"]["height"].integer(), 600);
    EXPECT_EQ(snapshot["picture"]["bitsPerPixel"].integer(), 4);
    EXPECT_TRUE(snapshot["closed"].boolean);
    EXPECT_EQ(snapshot["decimalSeparator"].text, ".");
}

} // namespace
