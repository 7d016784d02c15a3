/*
 * Builds the manual's HTML command list from the rooms in two tables. The first has one row per
 * command of every room, in room order. The second lists each declared control that the controls
 * hold and that no room's command names. Captions come from the controls' text with accelerator
 * marks dropped; every other text is HTML-escaped with its ampersands kept. programCommandListHtml
 * first gathers every room's controls into a fresh Controls, so commandListHtml can find every
 * caption.
 */
#include "app/command_list.h"

#include "app/rooms.h"

#include <string_view>

namespace {

// HTML text of a caption: its accelerator marks dropped, the markup characters escaped.
std::string htmlText(std::string_view text, bool dropAccelerators)
{
    std::string out;
    for (const char c : text) {
        // The drop test comes before the escape, so with dropAccelerators every ampersand is
        // removed, never escaped: "&Open" gives "Open", while without it gives "&amp;Open".
        if (c == '&' && dropAccelerators)
            continue;
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string caption(const Controls& controls, std::string_view name)
{
    const Control* control = controls.find(name);
    // A name that no control has, such as an empty menu, gives an empty caption cell rather than
    // an error.
    return control == nullptr ? std::string() : htmlText(control->text, true);
}

std::string cell(const std::string& text)
{
    return "<td>" + text + "</td>";
}

std::string codeCell(std::string_view text)
{
    return cell(text.empty() ? std::string() : "<code>" + htmlText(text, false) + "</code>");
}

std::string keyCell(const Command& command)
{
    if (command.key.empty())
        return cell({});
    std::string text = "<kbd>" + htmlText(command.key, false) + "</kbd>";
    // Only plot-scoped keys get the note: key "Z" of scope Plot gives "<kbd>Z</kbd> (over the
    // plot)".
    if (command.scope == KeyScope::Plot)
        text += " (over the plot)";
    return cell(text);
}

// How a script reaches a control that no command runs, by its kind.
std::string scriptUse(std::string_view name, const Control& control)
{
    const std::string code = htmlText(name, false);
    switch (control.kind) {
    case ControlKind::Edit:
        return "<code>text " + code + " VALUE</code>";
    case ControlKind::CheckBox:
        return "<code>check " + code + "</code>, <code>uncheck " + code + "</code>";
    case ControlKind::MenuItem:
        return "a menu";
    case ControlKind::Panel:
        return "a panel: shown or hidden (<code>visible</code> in the dump)";
    default:
        // Every kind not named above falls here.
        return "printed as <code>status:</code> lines, and in the dump";
    }
}

bool hasCommand(std::span<const Room> rooms, std::string_view name)
{
    for (const Room& room : rooms)
        for (const Command& command : room.commands)
            if (command.id == name)
                return true;
    return false;
}

} // namespace

std::string commandListHtml(std::span<const Room> rooms, const Controls& controls)
{
    std::string html = "<table>\n<tr><th>Control (<code>click</code>)</th><th>Caption</th><th>Key "
                       "(<code>key</code>)</th><th>Menu</th><th>Subsystem</th><th>What it does</th></tr>\n";
    for (const Room& room : rooms)
        for (const Command& command : room.commands)
            html += "<tr>" + codeCell(command.id) + cell(caption(controls, command.id)) + keyCell(command) +
                    cell(caption(controls, command.menu)) + cell(std::string(room.name)) +
                    cell(htmlText(command.hint, false)) + "</tr>\n";
    html += "</table>\n";
    html += "<p>The controls the subsystems add beyond the design that no command "
            "runs:</p>\n<table>\n<tr><th>Control"
            "</th><th>Caption or starting text</th><th>In a script</th><th>Subsystem</th></tr>\n";
    for (const Room& room : rooms)
        for (const ControlDeclaration& declared : room.controls) {
            const Control* control = controls.find(declared.name);
            // hasCommand scans all rooms, so a control declared in one room and run by another
            // room's command is also left out.
            if (control == nullptr || hasCommand(rooms, declared.name))
                continue;
            html += "<tr>" + codeCell(declared.name) + cell(caption(controls, declared.name)) +
                    cell(scriptUse(declared.name, *control)) + cell(std::string(room.name)) + "</tr>\n";
        }
    html += "</table>\n";
    return html;
}

std::string programCommandListHtml()
{
    Controls controls;
    // Every room's controls are added before the list is made, so a command whose menu belongs to
    // another room still finds its caption.
    for (const Room& room : rooms())
        controls.add(room.controls);
    return commandListHtml(rooms(), controls);
}
