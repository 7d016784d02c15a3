#pragma once

#include "platform/mouse_button.h"
#include "recording/scripted_ui.h"

#include <optional>
#include <string>
#include <variant>

/** @brief `click NAME`: what the window runs for a click on that control. */
struct ClickStep {
    std::string control;
    bool operator==(const ClickStep&) const = default;
};

/** @brief `key Ctrl+N`: a keyboard shortcut of the window. */
struct KeyStep {
    std::string key;
    bool operator==(const KeyStep&) const = default;
};

/** @brief `text NAME VALUE`: an edit box's text becomes VALUE. */
struct TextStep {
    std::string control;
    std::string value;
    bool operator==(const TextStep&) const = default;
};

/** @brief `check NAME` / `uncheck NAME`: a check box. */
struct CheckStep {
    std::string control;
    bool checked;
    bool operator==(const CheckStep&) const = default;
};

/** @brief `select NAME`: a radio button of the window's one exclusive group. */
struct SelectStep {
    std::string control;
    bool operator==(const SelectStep&) const = default;
};

/** @brief `table NAME FILE`: a table's text becomes the file's bytes. */
struct TableStep {
    std::string control;
    std::string file;
    bool operator==(const TableStep&) const = default;
};

/** @brief `line NAME INDEX TEXT`: one line of a table (INDEX equal to the line count appends). */
struct LineStep {
    std::string control;
    int index;
    std::string text;
    bool operator==(const LineStep&) const = default;
};

/** @brief `mouseup NAME X Y [left|right|middle]`: a mouse button released over a control. */
struct MouseUpStep {
    std::string control;
    int x;
    int y;
    MouseButton button;
    bool operator==(const MouseUpStep&) const = default;
};

/** @brief `mousemove NAME X Y`: the mouse moved over the plot (the status bar reads out the cursor). */
struct MouseMoveStep {
    std::string control;
    int x;
    int y;
    bool operator==(const MouseMoveStep&) const = default;
};

/** @brief `wheel NAME X Y STEPS [shift]`: wheel notches over the plot (positive zooms in; with shift
 * the Y axis). */
struct WheelStep {
    std::string control;
    int x;
    int y;
    int steps;
    bool shift;
    bool operator==(const WheelStep&) const = default;
};

/** @brief `drag NAME X1 Y1 X2 Y2 [left|right|middle]`: a button pressed at (X1, Y1) and released at
 * (X2, Y2) over the plot. */
struct DragStep {
    std::string control;
    int x1;
    int y1;
    int x2;
    int y2;
    MouseButton button;
    bool operator==(const DragStep&) const = default;
};

/** @brief `answer open|save PATH`, `answer form NAME=VALUE ...` (`answer window X1 X2` for `answer form
 * from=X1 to=X2`), `answer cancel|yes|no`: the answer to the next dialog or form. */
struct AnswerStep {
    ScriptedAnswer answer;
    bool operator==(const AnswerStep&) const = default;
};

/** @brief `dump FILE`: the JSON snapshot of the application into FILE. */
struct DumpStep {
    std::string file;
    bool operator==(const DumpStep&) const = default;
};

/** @brief `picture FILE`: the plot picture saved as a bitmap file. */
struct PictureStep {
    std::string file;
    bool operator==(const PictureStep&) const = default;
};

/** @brief `pick X Y` (`rest pick X Y`): a continuum point at data values; with `rest` X is a rest-frame
 * value, multiplied by (1 + z) of the spectrum. */
struct PickStep {
    double x;
    double y;
    bool rest = false;
    bool operator==(const PickStep&) const = default;
};

/** @brief `mark X1 X2` (`rest mark X1 X2`): both marks of a line (or of a statistics region) at X values;
 * the continuum level at each mark is found, not given. */
struct MarkStep {
    double x1;
    double x2;
    bool rest = false;
    bool operator==(const MarkStep&) const = default;
};

/** @brief `view X1 X2 [Y1 Y2]` (`rest view ...`): the axes show X1..X2 (and Y1..Y2; without them the
 * spectrum's Y range there). */
struct ViewStep {
    double x1;
    double x2;
    std::optional<double> y1;
    std::optional<double> y2;
    bool rest = false;
    bool operator==(const ViewStep&) const = default;
};

/** @brief One action of a script. */
using ScriptStep = std::variant<ClickStep, KeyStep, TextStep, CheckStep, SelectStep, TableStep, LineStep,
                                MouseUpStep, AnswerStep, DumpStep, PictureStep, MouseMoveStep, WheelStep,
                                DragStep, PickStep, MarkStep, ViewStep>;
