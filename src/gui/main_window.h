#pragma once

#include "core/app_context.h"
#include "gui/control_sync.h"
#include "recording/script_step.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QCloseEvent;
class QButtonGroup;
class QMenu;
class QtUiServices;
class CorrelationPanel;
struct DockBinding;
class MeasurePanel;
class RecentFiles;
struct RecentFile;
struct WindowSettings;
struct CommandHost;
class SessionRecorder;

/**
 * @brief The main window "SDI Application": every control of the design as a view of the controls
 * model. It keeps no state of its own; every click, shortcut and mouse release runs the same handler
 * the script runner and the tests run, with the widgets and the model synchronised around it.
 */
class MainWindow : public QMainWindow {
  public:
    /** @brief `recorder` is handed every user action, to write it while a session is recorded. */
    MainWindow(App& app, QtUiServices& ui, SessionRecorder& recorder);
    ~MainWindow() override;

    /** @brief Start-up processing of the command line; runs before the window is first shown. */
    void start(const std::vector<std::string>& arguments);

    /** @brief Runs one handler: widgets to model, the handler through the general error report,
     * model to widgets. */
    void run(const std::function<void(App&)>& handler);

    /** @brief The widget of a control of the design, or nullptr. */
    QWidget* widget(std::string_view controlName) const;
    /** @brief The menu item of a control (`FileOpenItem`, `ZoomBox1`, ...), or nullptr. */
    QAction* menuItem(std::string_view controlName) const;
    /** @brief An action of the action list (`FileNew1`, ...), or nullptr. */
    QAction* action(std::string_view actionName) const;
    QButtonGroup* radioGroup() const { return radioGroup_; }
    /** @brief The client area below the menu, where the controls sit at their designed places. */
    QWidget* clientArea() const { return client_; }
    /** @brief The Measurements panel. */
    MeasurePanel* measurePanel() const { return measurePanel_; }
    CorrelationPanel* correlationPanel() const { return correlationPanel_; }

  protected:
    /** @brief Closing the window writes what it remembers between runs (WindowSettings). */
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildActions();
    /** @brief The panels below the plot as tabs of one dock area, low when they first show. */
    void tabBottomPanels();
    /** @brief File > Recent, fed by the files the open dialogs give. */
    void buildRecentFiles();
    void reopen(const RecentFile& recent);
    WindowSettings settings();
    void buildControls(QWidget* client);
    void buildMenu();
    /** @brief The log of the messages "Quiet messages" keeps out of boxes, a dock shown at its first. */
    void buildMessageLog();
    /** @brief The status bar, the plot's mouse routing and its growth with the window. */
    void buildPlotNavigation(QWidget* client);
    /** @brief What the rooms' commands are built with (buildRoomCommands). */
    CommandHost commandHost();
    QWidget* makeWidget(Control& control, std::string_view name, QWidget* parent);
    /** @brief Makes the widget of a control (not placed in the design) and binds it. */
    QWidget* addControl(std::string_view name, QWidget* parent);
    /** @brief Names a control's widget and binds it to the model. */
    void bindControl(std::string_view name, QWidget* w);
    /** @brief What the docks bind their widgets with: addControl and bindControl. */
    DockBinding dockBinding();

    void click(std::string_view controlName, std::string_view actionName);
    void shortcut(const QString& key, std::string_view actionName);
    void mouseReleased(std::string_view controlName, int x, int y, Qt::MouseButton button);
    /** Runs a handler as `run` says; a user action (`step`) is handed to the recorder. */
    void perform(const std::optional<ScriptStep>& step, const std::function<void(App&)>& handler);
    /** The user changed an edit box, check box or radio button: into the model, and to the recorder. */
    void userEdited();
    /** @brief Model to view: the rooms' marks over the plot. */
    void showOverlay();
    /** The designed caption, then the name of the file whose spectrum is on display. */
    void showFileInTitle();
    void standardClipboard(std::string_view actionName);
    void standardClipboard(const ScriptStep& step, std::string_view actionName);

    App& app_;
    QtUiServices& ui_;
    SessionRecorder& recorder_;
    ControlSync sync_;
    QWidget* client_ = nullptr;
    // A modal dialog of a running command takes the focus from an edit box; that is no edit.
    bool running_ = false;
    QButtonGroup* radioGroup_ = nullptr;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
    std::map<std::string, QAction*, std::less<>> actions_;
    MeasurePanel* measurePanel_ = nullptr;
    CorrelationPanel* correlationPanel_ = nullptr;
    RecentFiles* recent_ = nullptr;
    // The click or key ("click:NAME", "key:KEY") of the user action running, for the recent files.
    QString trigger_;
    // The panels below the plot have their height: given at their first showing, or remembered.
    bool bottomSized_ = false;
};

/** @brief How high the panels below the plot first show. */
inline constexpr int BottomPanelHeight = 150;
