#pragma once

#include "platform/picture.h"
#include "platform/table_text.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/** @brief What kind of control of the main window a control is. */
enum class ControlKind {
    ToolBar,
    ToolButton,
    ToolSeparator,
    Button,
    BitButton,
    CheckBox,
    RadioButton,
    Edit,
    Label,
    StaticText,
    GroupBox,
    RadioGroup,
    Panel,
    Memo,
    Picture,
    Container,
    MenuItem
};

/** @brief The state of one control: its caption or edit text, whether it is shown, and (check boxes
 * and radio buttons) whether it is checked. */
struct Control {
    ControlKind kind;
    std::string text;
    bool visible = true;
    bool checked = false;
    /** @brief A menu item or tool-bar toggle that stays on or off (its `checked`). */
    bool checkable = false;
};

/** @brief A table control: its lines are the table text. */
struct MemoControl : Control {
    TableText lines;
};

/** @brief The plot picture control with its raster and canvas. */
struct PictureControl : Control {
    Picture picture;
};

/**
 * @brief Every control of the window's design in design order: X(type, name, initial state...). The class
 * members and the name registry are both made from this one list, so they cannot drift apart. Controls
 * beyond the design are declared by their subsystems (ControlDeclaration) and added at start.
 */
#define SPECDESK_CONTROLS(X)                                                                                 \
    X(Control, ToolBar1, ControlKind::ToolBar, "", true, false)                                              \
    X(Control, ToolButton1, ControlKind::ToolButton, "", true, false)                                        \
    X(Control, ToolButton2, ControlKind::ToolButton, "", true, false)                                        \
    X(Control, ToolButton3, ControlKind::ToolSeparator, "", true, false)                                     \
    X(Control, ToolButton4, ControlKind::ToolButton, "", true, false)                                        \
    X(Control, ToolButton5, ControlKind::ToolButton, "", true, false)                                        \
    X(Control, ToolButton6, ControlKind::ToolButton, "", true, false)                                        \
    X(Control, Button1, ControlKind::Button, "Preplot", true, false)                                         \
    X(Control, Button2, ControlKind::Button, "OK", true, false)                                              \
    X(Control, Button3, ControlKind::Button, "OK", true, false)                                              \
    X(Control, Button4, ControlKind::Button, "OK", true, false)                                              \
    X(Control, Button5, ControlKind::Button, "Show STORE", true, false)                                      \
    X(Control, Button6, ControlKind::Button, "OK", true, false)                                              \
    X(Control, Button7, ControlKind::Button, "OK", true, false)                                              \
    X(Control, Button8, ControlKind::Button, "regognise", true, false)                                       \
    X(Control, Button9, ControlKind::Button, "OK", true, false)                                              \
    X(Control, Button10, ControlKind::Button, "STORE", false, false)                                         \
    X(Control, Button11, ControlKind::Button, "plot", true, false)                                           \
    X(Control, Button12, ControlKind::Button, "Max-Min", true, false)                                        \
    X(Control, Button13, ControlKind::Button, "OK", true, false)                                             \
    X(Control, Button14, ControlKind::Button, "OK", true, false)                                             \
    X(Control, Button15, ControlKind::Button, "FIT", true, false)                                            \
    X(Control, Button16, ControlKind::Button, "SAVE", true, false)                                           \
    X(Control, Button17, ControlKind::Button, "SAVE", true, false)                                           \
    X(Control, Button18, ControlKind::Button, "new", true, false)                                            \
    X(Control, Button19, ControlKind::Button, "cut left right", true, false)                                 \
    X(Control, Button20, ControlKind::Button, "load", true, false)                                           \
    X(Control, Button21, ControlKind::Button, "Inport Continum", true, false)                                \
    X(Control, Button22, ControlKind::Button, "load original", true, false)                                  \
    X(Control, Button23, ControlKind::Button, "Red shift", true, false)                                      \
    X(Control, Button24, ControlKind::Button, "GO ON", true, false)                                          \
    X(Control, Button25, ControlKind::Button, "ON LINE HELP", true, false)                                   \
    X(Control, BitBtn1, ControlKind::BitButton, "", true, false)                                             \
    X(Control, BitBtn2, ControlKind::BitButton, "", true, false)                                             \
    X(Control, CheckBox1, ControlKind::CheckBox, "Dots Plot 1", true, false)                                 \
    X(Control, CheckBox2, ControlKind::CheckBox, "Dots plot 2", true, false)                                 \
    X(Control, CheckBox3, ControlKind::CheckBox, "Plot on", true, false)                                     \
    X(Control, CheckBox4, ControlKind::CheckBox, "Tabs", true, false)                                        \
    X(Control, CheckBox5, ControlKind::CheckBox, ": , to blanck", true, false)                               \
    X(Control, CheckBox6, ControlKind::CheckBox, "Red", true, false)                                         \
    X(Control, CheckBox7, ControlKind::CheckBox, "Texts on", true, false)                                    \
    X(Control, CheckBox8, ControlKind::CheckBox, "Points", true, false)                                      \
    X(Control, CheckBox9, ControlKind::CheckBox, "Scuare Fig", true, false)                                  \
    X(Control, CheckBox10, ControlKind::CheckBox, "Plot on ", true, false)                                   \
    X(Control, CheckBox11, ControlKind::CheckBox, "PLOT THIS DATA", true, false)                             \
    X(Control, CheckBox12, ControlKind::CheckBox, "AUTO CALIBRATE", true, false)                             \
    X(Control, RadioButton1, ControlKind::RadioButton, "abstraction ", true, false)                          \
    X(Control, RadioButton2, ControlKind::RadioButton, "div", true, false)                                   \
    X(Control, RadioButton4, ControlKind::RadioButton, "Only tow column", true, false)                       \
    X(Control, RadioButton5, ControlKind::RadioButton, "Three columns  Y= second column", true, false)       \
    X(Control, RadioButton6, ControlKind::RadioButton, "Three columns  Y= thrird column", true, false)       \
    X(Control, Edit2, ControlKind::Edit, "", true, false)                                                    \
    X(Control, Edit3, ControlKind::Edit, "", true, false)                                                    \
    X(Control, Edit4, ControlKind::Edit, "TOP", true, false)                                                 \
    X(Control, Edit5, ControlKind::Edit, "", true, false)                                                    \
    X(Control, Edit6, ControlKind::Edit, "", true, false)                                                    \
    X(Control, Edit7, ControlKind::Edit, "", true, false)                                                    \
    X(Control, Edit8, ControlKind::Edit, "TITLE", true, false)                                               \
    X(Control, Edit9, ControlKind::Edit, "", true, false)                                                    \
    X(Control, Edit10, ControlKind::Edit, "Z for red shift", true, false)                                    \
    X(Control, Label1, ControlKind::Label, "X start value", true, false)                                     \
    X(Control, Label2, ControlKind::Label, "X step", true, false)                                            \
    X(Control, Label3, ControlKind::Label, "Number of steps", true, false)                                   \
    X(Control, Label4, ControlKind::Label, "Pixels per step", true, false)                                   \
    X(Control, Label5, ControlKind::Label, "Y start value", true, false)                                     \
    X(Control, Label6, ControlKind::Label, "Y step", true, false)                                            \
    X(Control, Label7, ControlKind::Label, "Number of steps", true, false)                                   \
    X(Control, Label8, ControlKind::Label, "Pixels per step", true, false)                                   \
    X(Control, Label9, ControlKind::Label, "X=", true, false)                                                \
    X(Control, Label10, ControlKind::Label, "Y=", true, false)                                               \
    X(Control, Label11, ControlKind::Label, "Label11", true, false)                                          \
    X(Control, Label12, ControlKind::Label, "Label12", true, false)                                          \
    X(Control, Label13, ControlKind::Label, "k fit=", true, false)                                           \
    X(Control, StaticText1, ControlKind::StaticText, "StaticText1", true, false)                             \
    X(Control, StaticText2, ControlKind::StaticText, "StaticText2", true, false)                             \
    X(Control, StaticText3, ControlKind::StaticText, "StaticText3", true, false)                             \
    X(Control, StaticText4, ControlKind::StaticText, "StaticText4", true, false)                             \
    X(Control, StaticText5, ControlKind::StaticText, "N. OF TABLE", true, false)                             \
    X(Control, StaticText6, ControlKind::StaticText, "StaticText6", true, false)                             \
    X(Control, StaticText7, ControlKind::StaticText, "StaticText7", true, false)                             \
    X(Control, GroupBox1, ControlKind::GroupBox, "AXIS X", true, false)                                      \
    X(Control, GroupBox2, ControlKind::GroupBox, "AXIS Y", true, false)                                      \
    X(Control, GroupBox3, ControlKind::GroupBox, "Plot 2", true, false)                                      \
    X(Control, GroupBox4, ControlKind::GroupBox, "Hidden characters", true, false)                           \
    X(Control, RadioGroup1, ControlKind::RadioGroup, "Open file method", true, false)                        \
    X(Control, Panel1, ControlKind::Panel, "", true, false)                                                  \
    X(MemoControl, Memo1, {ControlKind::Memo, "", true, false}, TableText("Memo1"))                          \
    X(MemoControl, Memo2, {ControlKind::Memo, "", true, false}, TableText("Memo2"))                          \
    X(PictureControl, Image1, {ControlKind::Picture, "", true, false}, Picture())                            \
    X(Control, OleContainer1, ControlKind::Container, "", false, false)                                      \
    X(Control, File1, ControlKind::MenuItem, "&File", true, false)                                           \
    X(Control, FileOpenItem, ControlKind::MenuItem, "&Open", true, false)                                    \
    X(Control, FileSaveItem, ControlKind::MenuItem, "&Save as", true, false)                                 \
    X(Control, N1, ControlKind::MenuItem, "-", true, false)                                                  \
    X(Control, FileExitItem, ControlKind::MenuItem, "E&xit", true, false)                                    \
    X(Control, Edit1, ControlKind::MenuItem, "&Edit", true, false)                                           \
    X(Control, CutItem, ControlKind::MenuItem, "Cu&t", true, false)                                          \
    X(Control, CopyItem, ControlKind::MenuItem, "&Copy", true, false)                                        \
    X(Control, PasteItem, ControlKind::MenuItem, "&Paste", true, false)                                      \
    X(Control, Help1, ControlKind::MenuItem, "&Help", true, false)                                           \
    X(Control, HelpAboutItem, ControlKind::MenuItem, "&About...", true, false)                               \
    X(Control, Help2, ControlKind::MenuItem, "Help", true, false)

/** @brief A control beyond the window's design, declared by the subsystem that owns it. */
struct ControlDeclaration {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    bool visible = true;
    bool checked = false;
    /** @brief A menu item or tool-bar toggle that stays on or off (its `checked`). */
    bool checkable = false;
};

/**
 * @brief The model of every control of the main window, as the window starts. The window binds its
 * widgets to this model and keeps no state of its own; handlers and tests read and write it directly.
 */
class Controls {
  public:
    Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    /** @brief The control named `name`, or nullptr. */
    Control* find(std::string_view name);
    const Control* find(std::string_view name) const;
    /** @brief Every control with its name: the design's in design order, then the added ones in the
     * order they were added. */
    const std::vector<std::pair<std::string_view, Control*>>& all() const { return all_; }

    /** @brief Adds the controls a subsystem declares, after those already there. A name that is
     * already taken is a fault of the program (std::logic_error). */
    void add(std::span<const ControlDeclaration> declarations);
    /** @brief The added control of a declaration; a fault of the program (std::logic_error) when its
     * subsystem's controls were never added. */
    Control& operator[](const ControlDeclaration& declaration);
    const Control& operator[](const ControlDeclaration& declaration) const;

    /** @brief Selects a radio button and clears the other four: they share one parent, the window. */
    void selectRadio(Control& radioButton);

    /** @brief The five radio buttons of the one exclusive group. */
    std::vector<Control*> radioGroup();

#define SPECDESK_DECLARE_CONTROL(Type, Name, ...) Type Name{__VA_ARGS__};
    SPECDESK_CONTROLS(SPECDESK_DECLARE_CONTROL)
#undef SPECDESK_DECLARE_CONTROL

  private:
    std::vector<std::pair<std::string_view, Control*>> all_;
    // A deque keeps every added control where it is while more are added.
    std::deque<Control> added_;
};
