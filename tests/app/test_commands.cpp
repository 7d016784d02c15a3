/*
 * Checks the commands the rooms declare against the window's controls. Each row's control must
 * exist and take a click. No control or key may be bound twice. Menus and tool buttons must name
 * things that exist, and the manual's command list must equal what programCommandListHtml renders.
 * Most tests build a furnished ProgramTestApp, walk rooms() and look names up in t.controls, or
 * resolve names and keys through clickCommand and keyCommand. The tool tests run key handlers
 * through t.run and read activePlotTool to see which tool holds the plot.
 */
#include "app/command_list.h"
#include "app/rooms.h"
#include "app/startup.h"
#include "continuum/point_picking.h"
#include "measure/measure_controls.h"
#include "plot/plot_controls.h"
#include "plot/plot_tool.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using ProgramTestApp = FurnishedTestApp<RecordingUi, furnishApp>;

// The menus of the window's design; the rooms open theirs with MenuDeclaration.
const std::set<std::string_view> designMenus = {"File1", "Edit1", "Help1"};

// Starts from the design's menus and adds each room's declared menu ids, so a command's menu field
// and a menu's before field are checked against one set; an id declared twice collapses into one
// entry.
std::set<std::string_view> menusOfRooms()
{
    std::set<std::string_view> menus = designMenus;
    for (const Room& room : rooms())
        for (const MenuDeclaration& menu : room.menus)
            menus.insert(menu.id);
    return menus;
}

// Only these five kinds take a click; a row bound to any other kind, such as an edit box, fails
// the "cannot be clicked" check.
bool clickableKind(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::BitButton || kind == ControlKind::ToolButton ||
           kind == ControlKind::MenuItem || kind == ControlKind::CheckBox;
}

// One walk over every room: each row names a control that can be clicked, each menu item and button
// has its command, no key runs two commands, and menus and tools name what exists.
TEST(Commands, TheRoomsDeclareEveryCommandOnce)
{
    // The app serves only to look controls up by name; the rows themselves come from rooms().
    ProgramTestApp t;
    const std::set<std::string_view> menus = menusOfRooms();
    // Maps a key's text to the control id of the first row that claimed it, so a second claimant
    // can be reported together with the command the key already runs.
    std::map<std::string_view, std::string_view> keys;
    std::set<std::string_view> ids;
    for (const Room& room : rooms())
        for (const Command& command : room.commands) {
            const std::string where =
                std::string(room.name) + ": " + std::string(command.id) + " " + std::string(command.key);
            // A row with an empty id is a key-only command; a row with both id and key empty binds
            // nothing and fails here.
            EXPECT_FALSE(command.id.empty() && command.key.empty()) << where << ": neither control nor key";
            if (!command.id.empty()) {
                const Control* control = t.controls.find(command.id);
                // ASSERT ends the test here because the next line dereferences control.
                ASSERT_NE(control, nullptr) << where << ": the row names no control";
                EXPECT_TRUE(clickableKind(control->kind)) << where << ": cannot be clicked";
                EXPECT_TRUE(ids.insert(command.id).second) << where << ": a second row for the control";
            }
            if (!command.key.empty()) {
                // emplace leaves the first entry in place when the key is already there, so taken
                // points at the earlier row and added is false.
                const auto [taken, added] = keys.emplace(command.key, command.id);
                EXPECT_TRUE(added) << where << ": the key also runs " << taken->second;
            }
            if (!command.menu.empty()) {
                EXPECT_TRUE(menus.contains(command.menu)) << where << ": no menu " << command.menu;
                // A menu item is placed through its control, so a key-only row cannot name a menu.
                EXPECT_FALSE(command.id.empty()) << where << ": a menu item needs its control";
            }
            if (!command.before.empty())
                EXPECT_NE(t.controls.find(command.before), nullptr) << where << ": nothing to go before";
            if (command.tool.bar != ToolPlace::Bar::None)
                EXPECT_FALSE(command.id.empty()) << where << ": a button needs its control";
        }

    // The reverse direction: every plain or bitmap button, and every menu item that is neither a
    // menu heading nor a "-" separator, must resolve to a command; tool buttons and check boxes
    // are not required to.
    for (const auto& [name, control] : t.controls.all()) {
        const bool needsCommand =
            control->kind == ControlKind::Button || control->kind == ControlKind::BitButton ||
            (control->kind == ControlKind::MenuItem && !menus.contains(name) && control->text != "-");
        if (needsCommand)
            EXPECT_NE(clickCommand(name), nullptr) << name << " has no command";
    }
}

TEST(Commands, EveryRoomMenuIsAMenuItemControlPlacedBeforeAMenu)
{
    ProgramTestApp t;
    const std::set<std::string_view> menus = menusOfRooms();
    for (const Room& room : rooms())
        for (const MenuDeclaration& menu : room.menus) {
            const Control* control = t.controls.find(menu.id);
            ASSERT_NE(control, nullptr) << menu.id;
            EXPECT_EQ(control->kind, ControlKind::MenuItem) << menu.id;
            EXPECT_TRUE(menus.contains(menu.before)) << menu.id << " goes before " << menu.before;
        }
}

TEST(Commands, OnePlotToolIsTheDefaultAndEveryOtherIsAToggleWithACommand)
{
    ProgramTestApp t;
    int defaults = 0;
    // Every tool needs a release handler. The tool with an empty id is the default, and the loop
    // counts it rather than looking for a control. Every other tool must be a checkable control or
    // check box with a click command.
    for (const PlotTool& tool : t.app->part<PlotTools>().tools) {
        ASSERT_NE(tool.release, nullptr) << tool.id;
        if (tool.id.empty()) {
            ++defaults;
            continue;
        }
        const Control* control = t.controls.find(tool.id);
        ASSERT_NE(control, nullptr) << tool.id;
        EXPECT_TRUE(control->checkable || control->kind == ControlKind::CheckBox) << tool.id;
        EXPECT_NE(clickCommand(tool.id), nullptr) << tool.id;
    }
    EXPECT_EQ(defaults, 1) << "exactly one tool holds the plot when no other is on";
}

// What the rows bind, where it matters to a user: the same handler behind a button and its menu item,
// the clipboard's own actions, keys of the window and of the plot kept apart.
TEST(Commands, ClicksAndKeysResolve)
{
    EXPECT_EQ(clickCommand("ToolButton1")->handler, clickCommand("FileOpenItem")->handler);
    EXPECT_EQ(clickCommand("ToolButton1")->handler, &FileOpen1Execute);
    EXPECT_EQ(keyCommand("Ctrl+N", KeyScope::Window)->handler, &FileNew1Execute);
    // Dereferencing the result requires a row for each of these; the row carries a null handler.
    for (const char* name : {"ToolButton4", "ToolButton5", "ToolButton6", "CutItem", "CopyItem", "PasteItem"})
        EXPECT_EQ(clickCommand(name)->handler, nullptr) << name;
    // Controls without a row, names that are no control, and the empty name all resolve to
    // nullptr.
    for (const char* name :
         {"ToolButton3", "N1", "File1", "Edit2", "Memo1", "Image1", "FileNew1", "button1", ""})
        EXPECT_EQ(clickCommand(name), nullptr) << name;
    EXPECT_NE(keyCommand("Z", KeyScope::Plot), nullptr);
    EXPECT_EQ(keyCommand("Z", KeyScope::Window), nullptr) << "typing Z into an edit box stays a Z";
    // Key matching is exact within a scope: other letter case, an unbound combination, a bare
    // letter or empty text give no window command.
    for (const char* key : {"Ctrl+n", "ctrl+N", "Ctrl+A", "Ctrl+Shift+S", "N", ""})
        EXPECT_EQ(keyCommand(key, KeyScope::Window), nullptr) << key;
}

TEST(Commands, TheRoomsAddTheirControlsInTheOrderOfTheDump)
{
    ProgramTestApp t;
    std::vector<std::string_view> added;
    bool pastDesign = false;
    // controls.all() is walked in the order the names were added; every name after "Help2" was
    // therefore added by a room.
    for (const auto& [name, control] : t.controls.all()) {
        if (pastDesign)
            added.push_back(name);
        pastDesign = pastDesign || name == "Help2"; // the design's last control
    }
    std::vector<std::string_view> declared;
    for (const Room& room : rooms())
        for (const ControlDeclaration& control : room.controls)
            declared.push_back(control.name);
    EXPECT_EQ(added, declared);

    // Controls that dumps have always listed keep their order among the new ones.
    const std::vector<std::string_view> earlier = {
        "FileImport1",  "FileExportFits1", "FileRecord1",    "FileRecordStop1", "ContFunction",
        "ContOrder",    "ContLowReject",   "ContHighReject", "ContIterations",  "ContGrow",
        "ContAverage",  "ContUsePicks",    "ContinuumFit1",  "Spectrum1",       "MeasureLine1",
        "FitGaussian1", "Measurements1",   "StatusBar1",     "ZoomBox1",        "Plot1",
        "ZoomReset1",   "PlotExportPng1",  "PlotExportSvg1"};
    // Searching on from the previous hit makes the loop a subsequence check. If "ContOrder" stood
    // before "ContFunction", the search for it would start past ContFunction, reach end and fail.
    auto next = added.begin();
    for (const std::string_view name : earlier) {
        next = std::find(next, added.end(), name);
        EXPECT_NE(next, added.end()) << name << " is missing or out of order";
    }
    // A name added twice throws, and a bare Controls holding no room's controls throws when asked
    // for one.
    EXPECT_THROW(t.controls.add(std::span(&ZoomBox1, 1)), std::logic_error) << "a name taken twice";
    Controls design;
    EXPECT_THROW(design[ZoomBox1], std::logic_error) << "a control of a room never added";
}

// Turning one tool on turns the others off: before, "Zoom box" and "Measure line" could both be on, and
// two clicks then neither zoomed nor measured.
TEST(Commands, OneToolHoldsThePlot)
{
    ProgramTestApp t;
    // E toggles MeasureLine1 and M Statistics1 in the window scope, and Z toggles ZoomBox1 in the
    // plot scope. Each switch-on clears the tool before. The E at the second call turns line
    // marking on again, and the E after it turns it off, leaving the empty-id default tool.
    t.run(keyCommand("E", KeyScope::Window)->handler);
    EXPECT_TRUE(t.controls[MeasureLine1].checked);
    EXPECT_EQ(activePlotTool(*t.app)->id, MeasureLine1.name);
    t.run(keyCommand("Z", KeyScope::Plot)->handler);
    EXPECT_TRUE(t.controls[ZoomBox1].checked);
    EXPECT_FALSE(t.controls[MeasureLine1].checked) << "the zoom box turned line marking off";
    EXPECT_EQ(activePlotTool(*t.app)->id, ZoomBox1.name);
    t.run(keyCommand("E", KeyScope::Window)->handler);
    EXPECT_FALSE(t.controls[ZoomBox1].checked) << "line marking turned the zoom box off";
    t.run(keyCommand("E", KeyScope::Window)->handler);
    EXPECT_TRUE(activePlotTool(*t.app)->id.empty()) << "with no tool on, a click picks a continuum point";
    t.run(keyCommand("Z", KeyScope::Plot)->handler);
    t.run(keyCommand("M", KeyScope::Window)->handler);
    EXPECT_FALSE(t.controls[ZoomBox1].checked) << "region statistics turned the zoom box off";
    EXPECT_EQ(activePlotTool(*t.app)->id, Statistics1.name);
}

TEST(Commands, TheManualListsEveryCommandAsTheRoomsDeclareThem)
{
    // Binary mode keeps the file's line endings, so the slice compares byte for byte with
    // programCommandListHtml().
    std::ifstream manual(SPECDESK_MANUAL, std::ios::binary);
    ASSERT_TRUE(manual.is_open()) << SPECDESK_MANUAL;
    std::stringstream bytes;
    bytes << manual.rdbuf();
    const std::string text = bytes.str();
    const std::size_t begin = text.find(CommandListBegin);
    const std::size_t end = text.find(CommandListEnd);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The list starts one character past the begin marker, skipping the line break after it, and
    // runs up to the end marker. With the marker at offset 100 and 20 characters long, the list
    // starts at 121.
    const std::size_t listStart = begin + std::string_view(CommandListBegin).size() + 1;
    EXPECT_EQ(text.substr(listStart, end - listStart), programCommandListHtml())
        << "the manual's command list is out of date: put the output of specdesk-script --commands between "
           "its two comments";
}

} // namespace
