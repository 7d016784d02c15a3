/*
 * Saves and restores the window's state in one INI file per user. The geometry and dock layout go
 * through QMainWindow's byte arrays, the recent files through their lines, and the last folder of
 * each dialog kind through a map.
 */
#include "gui/window_settings.h"

#include "gui/qt_ui_services.h"
#include "gui/recent_files.h"

#include <QMainWindow>
#include <QSettings>

namespace {

// The layout of the docks changes with the program; an older layout is not restored.
constexpr int LayoutVersion = 1;

QSettings settingsFile()
{
    // IniFormat with UserScope puts the file in the user's configuration folder, named from the
    // two strings given here.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("specdesk"),
                     QStringLiteral("window"));
}

} // namespace

QString windowSettingsPath()
{
    return settingsFile().fileName();
}

bool WindowSettings::restore() const
{
    const QSettings settings = settingsFile();
    if (const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
        !geometry.isEmpty())
        window.restoreGeometry(geometry);
    const QByteArray layout = settings.value(QStringLiteral("panels")).toByteArray();
    // An empty value, as on the first start, skips restoreState. restoreState returns false for a
    // layout saved under another version number, so the caller learns that the docks kept their
    // default places.
    const bool laidOut = !layout.isEmpty() && window.restoreState(layout, LayoutVersion);
    recent.fromLines(settings.value(QStringLiteral("recentFiles")).toStringList());
    std::map<QString, QString> folders;
    const QVariantMap remembered = settings.value(QStringLiteral("lastFolders")).toMap();
    for (auto folder = remembered.begin(); folder != remembered.end(); ++folder)
        folders[folder.key()] = folder.value().toString();
    ui.setLastFolders(std::move(folders));
    return laidOut;
}

void WindowSettings::save() const
{
    QSettings settings = settingsFile();
    settings.setValue(QStringLiteral("geometry"), window.saveGeometry());
    settings.setValue(QStringLiteral("panels"), window.saveState(LayoutVersion));
    settings.setValue(QStringLiteral("recentFiles"), recent.toLines());
    QVariantMap folders;
    for (const auto& [kind, folder] : ui.lastFolders())
        folders.insert(kind, folder);
    settings.setValue(QStringLiteral("lastFolders"), folders);
    settings.sync();
}
