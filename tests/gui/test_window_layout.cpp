// The window as designed: caption, size, the controls at their places, menu, actions, tool bar.
#include "window_fixture.h"

#include "gui/icons.h"
#include "gui/window_design.h"

#include <QAction>
#include <QCursor>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

using LayoutTest = WindowFixture;

// Walks from the widget itself up through its parents and returns the first dock met, so a widget
// nested at any depth under a dock's content counts as docked; a widget with no dock above it
// gives null.
const QDockWidget* dockOf(const QWidget* w)
{
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
        if (const auto* dock = qobject_cast<const QDockWidget*>(p))
            return dock;
    return nullptr;
}

// One control's expected place: the object name to look it up by and its rectangle in the window's
// client coordinates.
struct Placed {
    const char* name;
    // A width and height of zero mean that only the top-left corner is checked, because the size
    // comparison below is skipped for empty sizes.
    QRect bounds;
};

// Places the design gives, in the window's client coordinates.
const Placed DesignPlaces[] = {
    {"Image1", {240, 32, 777, 545}},    {"GroupBox1", {8, 56, 225, 177}},  {"GroupBox2", {8, 240, 225, 185}},
    {"GroupBox3", {8, 424, 225, 57}},   {"GroupBox4", {8, 488, 225, 41}},  {"RadioGroup1", {8, 592, 257, 89}},
    {"Panel1", {264, 584, 105, 41}},    {"Memo2", {376, 584, 305, 73}},    {"Memo1", {688, 584, 329, 73}},
    {"StaticText5", {16, 32, 0, 0}},    {"Button21", {112, 32, 0, 0}},     {"Label9", {16, 528, 0, 0}},
    {"Label10", {16, 552, 0, 0}},       {"Label13", {16, 568, 0, 0}},      {"Button15", {184, 528, 0, 0}},
    {"Button18", {184, 560, 0, 0}},     {"CheckBox10", {64, 568, 0, 0}},   {"RadioButton2", {136, 560, 0, 0}},
    {"RadioButton1", {136, 576, 0, 0}}, {"RadioButton4", {16, 608, 0, 0}}, {"RadioButton5", {16, 632, 0, 0}},
    {"RadioButton6", {16, 656, 0, 0}},  {"Button20", {264, 632, 0, 0}},    {"Button16", {328, 632, 0, 0}},
    {"Button19", {264, 648, 0, 0}},     {"Button22", {264, 664, 0, 0}},    {"CheckBox11", {384, 664, 0, 0}},
    {"BitBtn2", {544, 664, 0, 0}},      {"BitBtn1", {616, 664, 0, 0}},     {"CheckBox12", {696, 664, 0, 0}},
    {"Button17", {848, 664, 0, 0}},     {"Button24", {936, 664, 0, 0}},
};

TEST_F(LayoutTest, ControlsSitAtTheirDesignedPlaces)
{
    QWidget* client = window.clientArea();
    for (const Placed& p : DesignPlaces) {
        QWidget* w = window.widget(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        // Maps the widget's own origin into the client area, so the place holds however deep the
        // widget sits under group boxes or panels; a button at (8, 16) inside a group box at (8,
        // 56) gives (16, 72).
        const QRect bounds(w->mapTo(client, QPoint(0, 0)), w->size());
        EXPECT_EQ(bounds.topLeft(), p.bounds.topLeft()) << p.name;
        if (!p.bounds.size().isEmpty()) {
            EXPECT_EQ(bounds.size(), p.bounds.size()) << p.name;
        }
    }
    // Image1 is the one control whose cursor shape is checked here, and it must be the cross.
    EXPECT_EQ(window.widget("Image1")->cursor().shape(), Qt::CrossCursor);
}

TEST_F(LayoutTest, EveryControlOfTheModelHasItsWidgetOrMenuItemAndTheWidgetsFitTheClientArea)
{
    const QRect client(0, 0, ClientWidth, ClientHeight);
    // Goes over every control the model holds; a menu item passes if any of three lookups finds
    // it: the window's own menu item, a menu of that object name in the menu bar, or any action of
    // that name under the window.
    for (const auto& [name, control] : app->controls.all()) {
        // Converts with the explicit length, so the name need not end in a null character.
        const QString objectName = QString::fromLatin1(name.data(), name.size());
        if (control->kind == ControlKind::MenuItem) {
            EXPECT_TRUE(window.menuItem(name) != nullptr ||
                        window.menuBar()->findChild<QMenu*>(objectName) != nullptr ||
                        window.findChild<QAction*>(objectName) != nullptr)
                << name;
            continue;
        }
        // Panels added beside the design's client area are docks of the window.
        if (auto* dock = window.findChild<QDockWidget*>(objectName)) {
            EXPECT_EQ(window.dockWidgetArea(dock), Qt::BottomDockWidgetArea) << name;
            continue;
        }
        QWidget* w = window.widget(name);
        ASSERT_NE(w, nullptr) << name;
        // These two sit under the status bar, outside the client rectangle, so they skip the
        // containment check.
        if (name == "StatusBar1" || name == "ZoomBox1") {
            EXPECT_TRUE(window.statusBar()->isAncestorOf(w))
                << name << ": the status bar lies below the client area";
            continue;
        }
        // Controls added beyond the design live in docks beside the client area.
        if (const auto* dock = dockOf(w)) {
            EXPECT_TRUE(dock->isAncestorOf(w)) << name;
            continue;
        }
        // Every remaining widget must lie wholly inside the client rectangle anchored at (0, 0),
        // with its bounds mapped as in the placement test.
        const QRect bounds(w->mapTo(window.clientArea(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(client.contains(bounds)) << name;
    }
}

TEST_F(LayoutTest, CaptionSizeAndHiddenControls)
{
    EXPECT_EQ(window.windowTitle(), "SDI Application");
    EXPECT_EQ(window.clientArea()->size(), QSize(ClientWidth, ClientHeight));
    // The window holds the client area, with the docks beside it and the status bar below it.
    EXPECT_GE(window.width(), ClientWidth);
    // The height is exact, so nothing but the menu bar and the status bar may add to the client
    // area above or below it, while the width above only has a lower bound.
    EXPECT_EQ(window.height(),
              ClientHeight + window.menuBar()->sizeHint().height() + window.statusBar()->sizeHint().height());
    // The tool bar lies at the top of the client area, spans its whole width and is 30 pixels
    // high.
    EXPECT_EQ(window.widget("ToolBar1")->geometry(), QRect(0, 0, ClientWidth, 30));
    EXPECT_FALSE(shown("Button10"));
    EXPECT_FALSE(shown("OleContainer1"));
    // OleContainer1 stays hidden yet keeps a size of 25 by 22 and remains a direct child of the
    // tool bar.
    EXPECT_EQ(window.widget("OleContainer1")->size(), QSize(25, 22));
    EXPECT_EQ(window.widget("OleContainer1")->parentWidget(), window.widget("ToolBar1"));
}

TEST_F(LayoutTest, ToolButtonsShowTheirActionsIconAndShortHint)
{
    // Each tool button's object name, paired with the exact tooltip it must show.
    const std::pair<const char*, const char*> tips[] = {{"ToolButton1", "Open"},
                                                        {"ToolButton2", "Save"},
                                                        {"ToolButton4", "Cut"},
                                                        {"ToolButton5", "Copy"},
                                                        {"ToolButton6", "Paste"}};
    for (const auto& [name, tip] : tips) {
        auto* button = widget<QToolButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), tip) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
    // Each of these must be a direct child of ToolBar1, not nested inside another widget on it.
    for (const char* onTheBar : {"Button1", "Button12", "Button11", "Button8", "CheckBox1", "CheckBox2",
                                 "CheckBox7", "CheckBox8", "CheckBox9", "Button25"})
        EXPECT_EQ(window.widget(onTheBar)->parentWidget(), window.widget("ToolBar1")) << onTheBar;
}

TEST_F(LayoutTest, TheMainMenuHasItsItemsAccessLettersShortcutsAndIcons)
{
    struct Item {
        const char* name;
        const char* text;
        bool icon;
    };
    // The text holds '&' before the access letter and a tab before the shortcut shown; the flag
    // tells whether an icon is expected.
    const Item items[] = {
        {"FileOpenItem", "&Open\tCtrl+O", true}, {"FileSaveItem", "&Save as\tCtrl+S", true},
        {"FileExitItem", "E&xit", false},        {"CutItem", "Cu&t\tCtrl+X", true},
        {"CopyItem", "&Copy\tCtrl+C", true},     {"PasteItem", "&Paste\tCtrl+V", true},
        {"HelpAboutItem", "&About...", false},   {"Help2", "Help", false},
    };
    for (const Item& item : items) {
        QAction* action = window.menuItem(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.text) << item.name;
        EXPECT_EQ(!action->icon().isNull(), item.icon) << item.name;
        // The shortcut after the tab is display text only, and the action itself carries no key
        // sequence.
        EXPECT_TRUE(action->shortcut().isEmpty())
            << "shortcuts belong to the window's actions: " << item.name;
    }
    EXPECT_TRUE(window.menuItem("N1")->isSeparator());
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    // The order of the top-level menus is checked as well as their names.
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Spectrum", "&Plot", "&Help"}));
}

TEST_F(LayoutTest, SaveAsExistsButIsBoundToNothing)
{
    QAction* saveAs = window.action("FileSaveAs1");
    ASSERT_NE(saveAs, nullptr);
    EXPECT_TRUE(saveAs->shortcut().isEmpty());
    // FileSaveAs1 is neither among the window's actions nor attached to any widget or menu, while
    // each of the six actions below must be among the window's actions.
    EXPECT_FALSE(window.actions().contains(saveAs));
    EXPECT_TRUE(saveAs->associatedObjects().isEmpty());
    for (const char* name : {"FileNew1", "FileOpen1", "FileSave1", "EditCut1", "EditCopy1", "EditPaste1"})
        EXPECT_TRUE(window.actions().contains(window.action(name))) << name;
}

TEST(ImageList, HasFifteenDistinctSixteenPixelPictures)
{
    std::vector<QImage> pictures;
    // Each picture is compared with every earlier one, so n pictures take n(n-1)/2 comparisons; 15
    // pictures take 105.
    for (int i = 0; i < ImageListCount; ++i) {
        const QPixmap picture = imageListPicture(i);
        ASSERT_EQ(picture.size(), QSize(16, 16)) << i;
        pictures.push_back(picture.toImage());
        for (int j = 0; j < i; ++j)
            EXPECT_NE(pictures[static_cast<std::size_t>(j)], pictures.back()) << j << " and " << i;
    }
    // An index one past the end, or -1, gives a null pixmap rather than a picture.
    EXPECT_TRUE(imageListPicture(ImageListCount).isNull());
    EXPECT_TRUE(imageListPicture(-1).isNull());
}

} // namespace
