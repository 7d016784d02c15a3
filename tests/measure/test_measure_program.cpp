// End to end: the built specdesk-script program measures the UM669 line of the fixture table, and
// its output lines agree with the independent values made by tools/make_measure_fixtures.py.

#include "fixture_files.h"
#include "support/temp_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string runScript(const TempDrive& drive, const std::string& script, const std::string& table)
{
    const std::string command = "env SPECDESK_DRIVE_C='" + drive.root().string() + "' LC_ALL=C '" +
                                SPECDESK_SCRIPT_PROGRAM + "' '" + script + "' '" + table + "' 2>&1";
    std::string output;
    // If popen fails, the empty string comes back; the caller then fails on the count of "measure:
    // " lines rather than here.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at end of output or on error, which ends the loop; each chunk is
        // appended with its actual length, so the text need not be zero-terminated.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        // A non-zero exit status is recorded as a failure, but the output is still returned so the
        // later checks can report what the program printed.
        EXPECT_EQ(pclose(pipe), 0) << output;
    }
    return output;
}

/** The "name=value" words of an output line after its "measure: " prefix. */
std::map<std::string, std::string> fieldsOf(const std::string& line)
{
    std::map<std::string, std::string> fields;
    // Everything up to the first ':' is dropped. Without a ':' the position is npos and npos + 1
    // wraps to 0, so the whole line is split.
    std::istringstream words(line.substr(line.find(':') + 1));
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        // A word without '=' becomes both key and value, because npos + 1 wraps to 0. A repeated
        // name keeps its last value.
        fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return fields;
}

// Read without the C library's locale, as the program writes it.
double number(const std::map<std::string, std::string>& fields, const std::string& name)
{
    // at() throws std::out_of_range when the program printed no such field, which fails the test.
    const std::string& text = fields.at(name);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The field must parse completely: "1.5x" or an empty value is reported with its text.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << name << "=" << text;
    return value;
}

TEST(MeasureProgram, MeasuresTheUm669LineAsTheIndependentValuesSay)
{
    TempDrive drive;
    const std::string data = SPECDESK_TEST_DATA;
    std::filesystem::copy_file(data + "/um669_5241.txt", drive.root() / "um669_5241.txt");
    const std::string output = runScript(drive, data + "/um669_measure.script", "C://um669_5241.txt");

    std::vector<std::string> lines;
    std::istringstream stream(output);
    // rfind with position 0 is a prefix test; the program's other output lines are ignored.
    for (std::string line; std::getline(stream, line);)
        if (line.rfind("measure: ", 0) == 0)
            lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << output;
    EXPECT_THAT(lines[0], StartsWith("measure: kind=direct x1=5236 x2=5246 "));
    EXPECT_THAT(lines[1], StartsWith("measure: kind=gaussian x1=5236 x2=5246 "));

    // The direct values against numpy's sums of the same formulas: the printed 15 digits.
    const auto direct = fieldsOf(lines[0]);
    const auto numpy = readExpectedValues("um669_5241_direct.txt");
    for (const char* name : {"flux", "ew", "centre", "fwhm", "continuum", "peak"})
        EXPECT_NEAR(number(direct, name), numpy.at(name), 1e-12 * std::max(1.0, std::abs(numpy.at(name))))
            << name;

    // The fit against scipy's curve_fit.
    const auto gaussian = fieldsOf(lines[1]);
    const auto scipy = readExpectedValues("um669_5241_gaussian.txt");
    for (const char* name : {"centre", "sigma", "amplitude", "flux"})
        EXPECT_NEAR(number(gaussian, name), scipy.at(name), 1e-5) << name;
    EXPECT_NEAR(number(gaussian, "centre_err"), scipy.at("centre_err"), 1e-4);

    // The script also appends to a CSV log and writes a JSON file. The log's rows are separated by
    // CRLF, so each row after the header is found by its leading "\r\n".
    const std::string log = readFileBytes(drive.native("C://VELK//KOLDAR//lines.csv"));
    EXPECT_THAT(log, StartsWith("kind,x1,x2,centre,continuum,flux,ew,fwhm,"));
    EXPECT_THAT(log, HasSubstr("\r\ndirect,5236,5246,"));
    EXPECT_THAT(log, HasSubstr("\r\ngaussian,5236,5246,"));
    EXPECT_THAT(readFileBytes(drive.native("C://measure.json")), HasSubstr("\"kind\": \"gaussian\""));
}

} // namespace
