#pragma once

#include <QString>

class QMainWindow;
class QSettings;
class QtUiServices;
class RecentFiles;

/**
 * @brief What the window remembers between runs, in the user's settings file (specdesk/window.ini in the
 * user's configuration folder): its geometry, the panels' layout, the recent files and the folder each
 * kind of file dialog last chose from. Nothing the commands work with: the tables, axes, check boxes and
 * working files start as designed every time.
 */
struct WindowSettings {
    QMainWindow& window;
    QtUiServices& ui;
    RecentFiles& recent;

    /** @brief Takes what the file holds; nothing when it holds nothing (the first start). Returns whether
     * it held a panel layout. */
    bool restore() const;
    /** @brief Writes what the window has now. */
    void save() const;
};

/** @brief The settings file the window uses. */
QString windowSettingsPath();
