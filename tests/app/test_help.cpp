/*
 * Tests the two help commands. Help2Click shows the help file. Button25Click, the online help,
 * writes the internet shortcut is1.URL, opens an address in a browser and hides OleContainer1. The
 * address is SPECDESK_ONLINE_HELP_URL when the build sets one, else a file address of h1.html,
 * which the command copies from h1.hlp when missing. The recording UI logs each help, browse and
 * message call as a line that takeSeen returns. The shortcut cases feed prepared INI texts and
 * check that only the address key changes.
 */
#include "app/help.h"
#include "app/rooms.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Seen = std::vector<std::string>;

/** The address the program was built to open: the configured one, else the installed manual. */
std::string expectedAddress(const TestApp& t)
{
    // A non-empty build setting wins. Tests about the local page skip in such a build, because the
    // address then never names h1.html.
    const std::string configured = SPECDESK_ONLINE_HELP_URL;
    if (!configured.empty())
        return configured;
    // Otherwise the address is h1.html under the test drive's KOLDAR folder.
    return "file://" + t.drive.native("C://VELK//KOLDAR//h1.html").string();
}

std::string shortcutOf(const TestApp& t)
{
    return readFileBytes(t.drive.native("C://VELK//is1.URL"));
}

TEST(Help, ShowsTheHelpFileAndChangesNothing)
{
    TestApp t;
    t.setTable(t.controls.Memo1, "4000 1");
    t.run(Help2Click);
    t.run(Help2Click);
    // Each click logs the help file once; the table, PointCount and CalibratorMode stay as they
    // were.
    EXPECT_EQ(t.takeSeen(), Seen({"help: C://VELK//KOLDAR//h1.hlp", "help: C://VELK//KOLDAR//h1.hlp"}));
    EXPECT_EQ(t.controls.Memo1.lines.text(), "4000 1");
    EXPECT_EQ(t.state.PointCount, 0);
    EXPECT_EQ(t.state.CalibratorMode, 0);
}

TEST(OnlineHelp, WritesTheShortcutOpensTheAddressAndHidesTheContainer)
{
    TestApp t;
    const std::string address = expectedAddress(t);
    t.run(Button25Click);
    t.run(Button25Click);
    EXPECT_EQ(t.takeSeen(), Seen({"browse: " + address, "browse: " + address}));
    // Two runs still leave a single URL line, written with CRLF endings.
    EXPECT_EQ(shortcutOf(t), "[InternetShortcut]\r\nURL=" + address + "\r\n") << "one URL entry";
    EXPECT_FALSE(t.controls.OleContainer1.visible);
}

TEST(OnlineHelp, TheInstalledManualAddressIsEncoded)
{
    if (!std::string(SPECDESK_ONLINE_HELP_URL).empty())
        GTEST_SKIP() << "this build opens a configured address";
    TestApp t;
    // A blank and a '#' in the drive's folder name must reach the browser as %20 and %23.
    const fs::path drive = t.drive.root() / "drive c#1";
    fs::create_directories(drive / "VELK" / "KOLDAR");
    // A second app built on that folder's mapping.
    auto app = makeProgramApp(t.ui, DriveMapping(drive), '.');
    Button25Click(*app);
    const std::string expected = "file://" + (t.drive.root()).string() + "/drive%20c%231/VELK/KOLDAR/h1.html";
    EXPECT_EQ(t.takeSeen(), Seen({"browse: " + expected}));
}

TEST(OnlineHelp, TheBrowserGetsAnHtmlCopyOfTheHelpFileAndAPageAlreadyThereIsKept)
{
    if (!std::string(SPECDESK_ONLINE_HELP_URL).empty())
        GTEST_SKIP() << "this build opens a configured address";
    TestApp t;
    const fs::path helpFile = t.drive.native("C://VELK//KOLDAR//h1.hlp");
    const fs::path page = t.drive.native("C://VELK//KOLDAR//h1.html");
    writeFileBytes(helpFile, "<html>manual</html>");
    t.run(Button25Click);
    // With no page there, the help file's bytes are copied into h1.html.
    EXPECT_EQ(readFileBytes(page), "<html>manual</html>") << "a missing page is copied from the help file";

    writeFileBytes(page, "<html>my own notes</html>");
    writeFileBytes(helpFile, "<html>newer manual</html>");
    t.run(Button25Click);
    EXPECT_EQ(readFileBytes(page), "<html>my own notes</html>")
        << "a page already there is never overwritten";
    EXPECT_EQ(t.takeSeen(), Seen({"browse: " + expectedAddress(t), "browse: " + expectedAddress(t)}));
}

TEST(OnlineHelp, WithoutABrowserItSaysSoAndShowsTheHelpWindow)
{
    TestApp t;
    t.ui.setBrowserAvailable(false);
    t.run(Button25Click);
    // Without a browser, the browse line carries "-> no browser", a message follows, and the help
    // window opens as the fallback; the shortcut was written before the browse.
    EXPECT_EQ(t.takeSeen(), Seen({"browse: " + expectedAddress(t) + " -> no browser",
                                  "message: No web browser could be started for the online help. The manual "
                                  "opens in the help window instead.",
                                  "help: C://VELK//KOLDAR//h1.hlp"}));
    EXPECT_EQ(shortcutOf(t), "[InternetShortcut]\r\nURL=" + expectedAddress(t) + "\r\n")
        << "the shortcut is still written";
    EXPECT_FALSE(t.controls.OleContainer1.visible);
}

struct IniCase {
    const char* name;
    // The file's text before the command runs.
    std::string before;
    std::string after; // with @ for the address

    // Printed by name: the raw bytes would include padding that was never set.
    friend void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }
};

class OnlineHelpShortcut : public testing::TestWithParam<IniCase> {};

TEST_P(OnlineHelpShortcut, KeepsWhatElseTheFileHoldsAndReplacesTheAddress)
{
    const IniCase& c = GetParam();
    TestApp t;
    writeFileBytes(t.drive.native("C://VELK//is1.URL"), c.before);
    t.run(Button25Click);
    std::string expected = c.after;
    // Each case's after text holds exactly one @, which is replaced by the expected address.
    expected.replace(expected.find('@'), 1, expectedAddress(t));
    EXPECT_EQ(shortcutOf(t), expected);
}

// The section and key names match without regard to case: "[internetshortcut]" keeps its spelling
// and gets URL, and "url = b" is dropped. Line endings become CRLF, other sections and keys stay,
// and a file without the section gets it appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineHelpShortcut,
    testing::Values(
        IniCase{"Empty", "", "[InternetShortcut]\r\nURL=@\r\n"},
        IniCase{"OldAddress", "[InternetShortcut]\nURL=http://old/\n", "[InternetShortcut]\r\nURL=@\r\n"},
        IniCase{"OtherKeysAndSections",
                "[Other]\r\nURL=keep\r\n[InternetShortcut]\r\nIconIndex=1\r\nURL=http://old/\r\nHotKey=0\r\n"
                "[After]\r\nx=1\r\n",
                "[Other]\r\nURL=keep\r\n[InternetShortcut]\r\nIconIndex=1\r\nURL=@\r\nHotKey=0\r\n[After]"
                "\r\nx=1\r\n"},
        IniCase{"SectionWithoutKey", "[internetshortcut]\r\nIconIndex=1\r\n\r\n[After]\r\n",
                "[internetshortcut]\r\nIconIndex=1\r\nURL=@\r\n\r\n[After]\r\n"},
        IniCase{"NoSection", "[Other]\r\na=b", "[Other]\r\na=b\r\n[InternetShortcut]\r\nURL=@\r\n"},
        IniCase{"RepeatedKey", "[InternetShortcut]\r\nURL=a\r\nurl = b\r\n",
                "[InternetShortcut]\r\nURL=@\r\n"}),
    [](const testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST(OnlineHelp, AShortcutThatCannotBeWrittenEndsTheCommandBeforeTheBrowser)
{
    // The Empty layout has no VELK folder, so is1.URL cannot be written. The only line seen is an
    // error naming that path, and no browse follows.
    TestApp t(TempDrive::Layout::Empty);
    t.run(Button25Click);
    const Seen seen = t.takeSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("error: ", 0), 0u) << seen[0];
    EXPECT_NE(seen[0].find(t.drive.native("C://VELK//is1.URL").string()), std::string::npos) << seen[0];
    EXPECT_FALSE(t.controls.OleContainer1.visible);
}

} // namespace
