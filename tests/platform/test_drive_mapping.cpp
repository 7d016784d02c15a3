/*
 * Checks how DriveMapping turns paths written by the program into native paths. A parameterised
 * suite maps each path against a drive rooted at "/drive" and compares both the shown and the
 * native form. A second test shows where fromEnvironment takes drive C from, and which note map
 * attaches to a path.
 */
#include "platform/drive_mapping.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct MappingCase {
    const char* programPath;
    const char* native;
};

class DriveMappingCases : public testing::TestWithParam<MappingCase> {};

TEST_P(DriveMappingCases, FixedPathsLandUnderDriveC)
{
    const DriveMapping drive("/drive");
    const FilePath mapped = drive.map(GetParam().programPath);
    EXPECT_EQ(mapped.shown, GetParam().programPath);
    EXPECT_EQ(mapped.native.string(), GetParam().native);
}

// Drive-letter paths land under the root, whether they use doubled slashes, backslashes or a
// lower-case "c:". Absolute native paths, relative names and "C:" without a separator pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, DriveMappingCases,
    testing::Values(MappingCase{"C://VELK//KOLDAR//an.txt", "/drive/VELK/KOLDAR/an.txt"},
                    MappingCase{"C://VELK//initialBMP.bmp", "/drive/VELK/initialBMP.bmp"},
                    MappingCase{"c:\\velk\\koldar\\f.txt", "/drive/velk/koldar/f.txt"},
                    MappingCase{"C:/VELK/F.txt", "/drive/VELK/F.txt"},
                    MappingCase{"/home/user/spectrum.txt", "/home/user/spectrum.txt"},
                    MappingCase{"relative name.txt", "relative name.txt"}, MappingCase{"C:name", "C:name"}));

TEST(DriveMapping, EnvironmentVariableWinsOverHome)
{
    // The variable's value before the test is kept so that it can be put back at the end.
    const char* saved = std::getenv("SPECDESK_DRIVE_C");
    const std::string restore = saved ? saved : "";
    setenv("SPECDESK_DRIVE_C", "/somewhere", 1);
    EXPECT_EQ(DriveMapping::fromEnvironment().driveC().string(), "/somewhere");
    EXPECT_EQ(DriveMapping::fromEnvironment().map("C://VELK//F.txt").driveNote,
              "Drive C: is the folder \"/somewhere\" (set by SPECDESK_DRIVE_C)");
    unsetenv("SPECDESK_DRIVE_C");
    // With the variable unset, the home folder becomes drive C, and the note names the variable as
    // the way to choose another folder.
    setenv("HOME", "/home/astronomer", 1);
    EXPECT_EQ(DriveMapping::fromEnvironment().driveC().string(), "/home/astronomer");
    EXPECT_EQ(
        DriveMapping::fromEnvironment().map("C://VELK//F.txt").driveNote,
        "Drive C: is the folder \"/home/astronomer\" (the home folder; SPECDESK_DRIVE_C names another)");
    EXPECT_EQ(DriveMapping::fromEnvironment().map("/home/astronomer/F.txt").driveNote, "")
        << "a path of the user's own needs no note";
    if (saved)
        setenv("SPECDESK_DRIVE_C", restore.c_str(), 1);
}

} // namespace
