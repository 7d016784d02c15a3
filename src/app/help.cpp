#include "app/help.h"

#include "core/working_files.h"
#include "platform/atomic_file.h"
#include "platform/table_text.h"
#include "platform/text_compare.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef SPECDESK_ONLINE_HELP_URL
#define SPECDESK_ONLINE_HELP_URL ""
#endif

namespace {

const char* const ShortcutSection = "InternetShortcut";
const char* const ShortcutKey = "URL";

/** The section name of a "[name]" line, or nothing for any other line. */
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return trimmed(line.substr(1, line.size() - 2));
}

bool isKeyLine(std::string_view line, std::string_view key)
{
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && equalIgnoringCase(trimmed(line.substr(0, equals)), key);
}

/**
 * Sets one value of an ini text as an ini-file writer does: the section and the key are found
 * without regard to case and created when missing; an existing value is replaced, and any repeated
 * entry of the same key in that section is dropped so that the key has one value. Every other line
 * is kept as it was. Lines end with CR LF.
 */
std::string withIniValue(std::string_view iniText, std::string_view section, std::string_view key,
                         std::string_view value)
{
    const std::string entry = std::string(key) + "=" + std::string(value);
    const TableText old(iniText);
    std::vector<std::string> lines;
    bool inSection = false;
    bool written = false;
    std::size_t sectionEnd = 0; // after the last non-blank line of the section
    for (const std::string& line : old.lines()) {
        if (const auto name = sectionName(line)) {
            if (inSection && !written) {
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
                written = true;
            }
            inSection = equalIgnoringCase(*name, section);
        } else if (inSection && isKeyLine(line, key)) {
            if (!written)
                lines.push_back(entry);
            written = true;
            sectionEnd = lines.size();
            continue;
        }
        lines.push_back(line);
        if (inSection && !trimmed(line).empty())
            sectionEnd = lines.size();
    }
    if (inSection && !written) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
        written = true;
    }
    if (!written) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

/** A local file as a file:// address, every byte outside the plain path characters percent-encoded. */
std::string fileAddress(const std::filesystem::path& file)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : file.string()) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += c;
        } else {
            address += '%';
            address += hex[byte >> 4];
            address += hex[byte & 0x0F];
        }
    }
    return address;
}

/** Copies the installed help file to the manual page when the page is missing; a page already
 * there (perhaps the user's own) is kept. */
void ensureManualPage(const App& app)
{
    const FilePath page = app.path(ManualPage);
    const FilePath helpFile = app.path(HelpFile);
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(page.native, ignored)) ||
        !std::filesystem::is_regular_file(helpFile.native, ignored))
        return;
    replaceFileWhole(page, readWholeFile(helpFile, MaxTableFileBytes));
}

/** The online help page: the address set when the program was built, else the installed manual page. */
std::string onlineHelpAddress(const App& app)
{
    const std::string configured = SPECDESK_ONLINE_HELP_URL;
    if (!configured.empty())
        return configured;
    ensureManualPage(app);
    return fileAddress(app.path(ManualPage).native);
}

std::string existingText(const FilePath& file)
{
    std::error_code ignored;
    if (!std::filesystem::exists(file.native, ignored))
        return {};
    return readWholeFile(file, MaxTableFileBytes);
}

} // namespace

void Help2Click(App& app)
{
    app.ui.showHelp(HelpFile);
}

void Button25Click(App& app)
{
    const std::string address = onlineHelpAddress(app);
    const FilePath shortcut = app.path(HelpShortcutFile);
    // The shortcut is complete on disk before the container is shown; if it cannot be written the
    // command ends here and the container stays hidden.
    replaceFileWhole(shortcut, withIniValue(existingText(shortcut), ShortcutSection, ShortcutKey, address));
    app.controls.OleContainer1.visible = true;
    const bool opened = app.ui.openBrowser(address);
    app.controls.OleContainer1.visible = false;
    if (opened)
        return;
    // Without a browser the user still gets the manual, and learns why it shows here.
    app.ui.showMessage("No web browser could be started for the online help. The manual opens in the help "
                       "window instead.");
    app.ui.showHelp(HelpFile);
}
