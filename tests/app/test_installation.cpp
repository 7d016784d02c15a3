/*
 * Tests installWorkingFiles on a temporary drive. It returns one InstallationStep per item in a
 * fixed order: two folders, then three files starting with the background bitmap and h1.hlp. Each
 * step records whether a folder was created or found and whether a file was written or kept, and
 * describeStep turns a step into text. Files already present are kept whatever they hold, and a
 * folder that cannot be created raises FileError. The Manual tests read docs/manual.html from the
 * source tree and check its form and wording.
 */
#include "app/installation.h"
#include "platform/app_error.h"
#include "platform/bitmap_file.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;
using Action = InstallationStep::Action;

const char* const Manual = "<html><body>manual</body></html>";

// Keeps only each step's action, so a whole sequence compares in one EXPECT_EQ.
std::vector<Action> actionsOf(const std::vector<InstallationStep>& steps)
{
    std::vector<Action> actions;
    for (const InstallationStep& step : steps)
        actions.push_back(step.action);
    return actions;
}

TEST(Installation, OnAnEmptyDriveCreatesTheFoldersAndWritesTheFiles)
{
    TempDrive drive(TempDrive::Layout::Empty);
    const auto steps = installWorkingFiles(drive.mapping(), Manual);
    EXPECT_EQ(actionsOf(steps),
              (std::vector<Action>{Action::CreatedFolder, Action::CreatedFolder, Action::WroteFile,
                                   Action::WroteFile, Action::WroteFile}));
    EXPECT_TRUE(fs::is_directory(drive.native("C://VELK//KOLDAR//")));
    // The background written on an empty drive decodes to the blank 16-colour raster.
    EXPECT_EQ(decodeBitmap(readFileBytes(drive.native("C://VELK//initialBMP.bmp"))), Raster::blank16Colour());
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//h1.hlp")), Manual);
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//h1.html")), Manual) << "the page a browser opens";
    EXPECT_EQ(describeStep(steps[0]), "created folder " + drive.native("C://VELK//").string());
    EXPECT_EQ(describeStep(steps[3]), "wrote " + drive.native("C://VELK//KOLDAR//h1.hlp").string());
}

TEST(Installation, NeverOverwritesTheUsersFiles)
{
    // FoldersOnly has both folders; the test then puts user content into all three files.
    TempDrive drive(TempDrive::Layout::FoldersOnly);
    writeFileBytes(drive.native("C://VELK//initialBMP.bmp"), "my own background");
    writeFileBytes(drive.native("C://VELK//KOLDAR//h1.hlp"), "my own help");
    writeFileBytes(drive.native("C://VELK//KOLDAR//h1.html"), "my own page");
    const auto steps = installWorkingFiles(drive.mapping(), Manual);
    EXPECT_EQ(actionsOf(steps), (std::vector<Action>{Action::FoundFolder, Action::FoundFolder,
                                                     Action::KeptFile, Action::KeptFile, Action::KeptFile}));
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//initialBMP.bmp")), "my own background");
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//h1.hlp")), "my own help");
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//h1.html")), "my own page");
    EXPECT_EQ(describeStep(steps[2]),
              "kept the existing " + drive.native("C://VELK//initialBMP.bmp").string());
}

TEST(Installation, RunningTwiceWritesOnlyWhatIsMissing)
{
    // Installed has the background but not the help files, as the expected steps show: the bitmap
    // is kept and the other two are written.
    TempDrive drive(TempDrive::Layout::Installed);
    const std::string background = readFileBytes(drive.native("C://VELK//initialBMP.bmp"));
    const auto steps = installWorkingFiles(drive.mapping(), Manual);
    EXPECT_EQ(actionsOf(steps),
              (std::vector<Action>{Action::FoundFolder, Action::FoundFolder, Action::KeptFile,
                                   Action::WroteFile, Action::WroteFile}));
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//initialBMP.bmp")), background);
}

TEST(Installation, AFolderThatCannotBeCreatedIsAnError)
{
    TempDrive drive(TempDrive::Layout::Empty);
    // A plain file where the VELK folder belongs makes folder creation fail. FileError must say
    // "Cannot create folder", and the file keeps its bytes.
    writeFileBytes(drive.native("C://VELK"), "a file where the folder belongs");
    try {
        installWorkingFiles(drive.mapping(), Manual);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot create folder"), std::string::npos) << error.what();
    }
    EXPECT_EQ(readFileBytes(drive.native("C://VELK")), "a file where the folder belongs");
}

/** The manual the set-up installs as the help file: plain, self-contained HTML. */
TEST(Manual, IsSelfContainedHtmlCoveringTheWindow)
{
    const std::string manual = readFileBytes(fs::path(SPECDESK_SOURCE_DIR) / "docs" / "manual.html");
    ASSERT_NE(manual, "<missing>");
    EXPECT_EQ(manual.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(manual.find("</html>"), std::string::npos);
    // Matches a src or href attribute whose quoted value does not start with '#'. The lookahead
    // (?!#) lets links to anchors in the same page through, so any match is a link outside the
    // manual.
    const std::regex external(R"((src|href)\s*=\s*"(?!#))", std::regex::icase);
    EXPECT_FALSE(std::regex_search(manual, external)) << "only links inside the manual";
    EXPECT_EQ(manual.find("<script"), std::string::npos);
    // Each caption and working file name must appear verbatim, with the spelling given here.
    for (const char* caption : {"Preplot",
                                "Max-Min",
                                "plot",
                                "regognise",
                                "Dots Plot 1",
                                "Dots plot 2",
                                "Texts on",
                                "Points",
                                "Scuare Fig",
                                "ON LINE HELP",
                                "Inport Continum",
                                "STORE",
                                "Show STORE",
                                "Plot on",
                                "Red",
                                "Tabs",
                                ": , to blanck",
                                "FIT",
                                "new",
                                "div",
                                "abstraction",
                                "Only tow column",
                                "Red shift",
                                "load",
                                "SAVE",
                                "cut left right",
                                "load original",
                                "PLOT THIS DATA",
                                "AUTO CALIBRATE",
                                "GO ON",
                                "F0.txt",
                                "TEMP.txt",
                                "an.txt",
                                "f_shifted.txt",
                                "C2.txt",
                                "CCCC.TXT",
                                "xxxx.bmp",
                                "initialBMP.bmp",
                                "30000",
                                "a68s68r"})
        EXPECT_NE(manual.find(caption), std::string::npos) << caption;
}

/** After "Too long file" the window stays open with both tables (the scan tests show it); so does the manual.
 */
TEST(Manual, SaysTheProgramStaysOpenAfterTooLongFile)
{
    const std::string manual = readFileBytes(fs::path(SPECDESK_SOURCE_DIR) / "docs" / "manual.html");
    int mentions = 0;
    // Every occurrence is found by searching on from one past the previous hit. The 160 characters
    // from each must contain "stays" and not "closes", and there must be exactly two occurrences.
    for (std::size_t at = manual.find("\"Too long file\""); at != std::string::npos;
         at = manual.find("\"Too long file\"", at + 1)) {
        const std::string after = manual.substr(at, 160);
        EXPECT_EQ(after.find("closes"), std::string::npos) << after;
        EXPECT_NE(after.find("stays"), std::string::npos) << after;
        ++mentions;
    }
    EXPECT_EQ(mentions, 2);
}

} // namespace
