#include "app/commands.h"

#include "app/startup.h"
#include "platform/controls.h"
#include "plot/plot_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Commands, ClicksAreBoundToClickableControlsOfTheWindow)
{
    Controls controls;
    for (const auto& [name, control] : controls.all()) {
        const Command* command = clickCommand(name);
        if (control->kind == ControlKind::Button || control->kind == ControlKind::BitButton) {
            EXPECT_NE(command, nullptr) << name << " is a button without a click";
        }
        if (command == nullptr)
            continue;
        EXPECT_EQ(command->name, name);
        EXPECT_TRUE(control->kind == ControlKind::Button || control->kind == ControlKind::BitButton ||
                    control->kind == ControlKind::ToolButton || control->kind == ControlKind::MenuItem)
            << name << " cannot be clicked";
    }
}

TEST(Commands, ToolButtonsAndMenuItemsShareTheirActionsHandlers)
{
    for (const auto& [first, second] :
         {std::pair{"ToolButton1", "FileOpenItem"}, std::pair{"ToolButton2", "FileSaveItem"}}) {
        ASSERT_NE(clickCommand(first), nullptr) << first;
        ASSERT_NE(clickCommand(second), nullptr) << second;
        EXPECT_NE(clickCommand(first)->handler, nullptr) << first;
        EXPECT_EQ(clickCommand(first)->handler, clickCommand(second)->handler) << first << " and " << second;
    }
}

TEST(Commands, TheStandardClipboardActionsHaveNoHandlerOfTheProgram)
{
    for (const char* name :
         {"ToolButton4", "ToolButton5", "ToolButton6", "CutItem", "CopyItem", "PasteItem"}) {
        const Command* command = clickCommand(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_EQ(command->handler, nullptr) << name;
    }
}

TEST(Commands, ControlsWithoutAClick)
{
    for (const char* name :
         {"ToolButton3", "N1", "File1", "Edit1", "Help1", "Edit2", "CheckBox1", "RadioButton1", "Memo1",
          "Image1", "Label9", "OleContainer1", "button1", "Button26", "FileNew1", "FileSaveAs1", ""})
        EXPECT_EQ(clickCommand(name), nullptr) << name;
}

TEST(Commands, Shortcuts)
{
    struct Case {
        const char* key;
        Handler handler;
    } cases[] = {
        {"Ctrl+N", FileNew1Execute}, {"Ctrl+O", FileOpen1Execute}, {"Ctrl+S", FileSave1Execute},
        {"Ctrl+X", nullptr},         {"Ctrl+C", nullptr},          {"Ctrl+V", nullptr},
    };
    for (const Case& c : cases) {
        const Command* command = shortcutCommand(c.key);
        ASSERT_NE(command, nullptr) << c.key;
        EXPECT_EQ(command->handler, c.handler) << c.key;
    }
    for (const char* key : {"Ctrl+n", "ctrl+N", "Ctrl+A", "Ctrl+Shift+S", "N", ""})
        EXPECT_EQ(shortcutCommand(key), nullptr) << key;
}

} // namespace
