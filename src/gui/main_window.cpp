#include "gui/main_window.h"

#include "app/rooms.h"
#include "app/spectrum_arrival.h"
#include "app/startup.h"
#include "app/window_controls.h"
#include "continuum/point_picking.h"
#include "core/command_runner.h"
#include "gui/continuum_dock.h"
#include "gui/correlation_panel.h"
#include "gui/icons.h"
#include "gui/latin1_text.h"
#include "gui/measure_panel.h"
#include "gui/mouse_buttons.h"
#include "gui/mouse_release_filter.h"
#include "gui/plot_growth_layout.h"
#include "gui/plot_mouse_router.h"
#include "gui/plot_view.h"
#include "gui/qt_ui_services.h"
#include "gui/read_out_label.h"
#include "gui/recent_files.h"
#include "gui/room_commands.h"
#include "gui/scrolling_client.h"
#include "gui/table_editor.h"
#include "gui/units_dock.h"
#include "gui/velocity_dock.h"
#include "gui/window_design.h"
#include "gui/window_settings.h"
#include "plot/plot_controls.h"
#include "plot/plot_overlay.h"
#include "recording/script_writer.h"
#include "recording/session_recorder.h"

#include <algorithm>

namespace {

const QString DesignedCaption = QStringLiteral("SDI Application");

} // namespace

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

MainWindow::MainWindow(App& app, QtUiServices& ui, SessionRecorder& recorder)
    : app_(app), ui_(ui), recorder_(recorder)
{
    setObjectName(QStringLiteral("SDIAppForm"));
    setWindowTitle(DesignedCaption);
    // A small face, so the captions fit the design's control sizes.
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(11);
    setFont(face);

    // The client area keeps the designed places; the window around it may be smaller (it scrolls)
    // or larger (the tool bar spans the whole width).
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setMinimumSize(ClientWidth, ClientHeight);
    setCentralWidget(scrollingClientArea(client_));

    buildActions();
    buildControls(client_);
    buildMenu();
    QDockWidget* continuumDock = makeContinuumDock(this, dockBinding());
    addDockWidget(Qt::RightDockWidgetArea, continuumDock);
    QDockWidget* velocityDock = makeVelocityDock(this, dockBinding());
    // Tabbed, so each panel has the whole height and the plot the width.
    tabifyDockWidget(continuumDock, velocityDock);
    tabifyDockWidget(velocityDock, makeUnitsDock(this, dockBinding()));
    continuumDock->raise();
    buildPlotNavigation(client_);
    buildRoomCommands(rooms(), commandHost());
    buildMessageLog();
    measurePanel_ = new MeasurePanel(*this, app_);
    correlationPanel_ = new CorrelationPanel(*this, app_);
    tabBottomPanels();
    buildRecentFiles();
    setMinimumSize(MinimumWindowWidth, MinimumWindowHeight);
    sync_.push();
    // The designed size (with the docks beside it and the status bar below) and place are set before
    // start-up, so a message box of the start-up is centred where the window will show; the dock is
    // measured once its captions are in place.
    continuumDock->setFixedWidth(
        std::max(continuumDock->widget()->sizeHint().width(), velocityDock->widget()->sizeHint().width()) +
        2 * style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth));
    resize(ClientWidth + continuumDock->width() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent),
           ClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    move(4, 12);
    // A remembered layout keeps the heights the user gave the panels.
    bottomSized_ = settings().restore();
    // A panel the layout showed shows only if the model says so.
    measurePanel_->refresh();
    correlationPanel_->refresh();

    ui.attachWindow(this);
}

WindowSettings MainWindow::settings()
{
    return {*this, ui_, *recent_};
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    settings().save();
    QMainWindow::closeEvent(event);
}

void MainWindow::tabBottomPanels()
{
    QDockWidget* measurements = measurePanel_->dock();
    tabifyDockWidget(measurements, correlationPanel_->dock());
    tabifyDockWidget(measurements, findChild<QDockWidget*>(QStringLiteral("MessageLog")));
    // The panels below the plot start low, so the plot keeps most of the height; the user drags them higher.
    for (QDockWidget* dock : {measurements, correlationPanel_->dock()})
        connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool shown) {
            if (shown && !bottomSized_) {
                bottomSized_ = true;
                resizeDocks({dock}, {BottomPanelHeight}, Qt::Vertical);
            }
        });
}

void MainWindow::buildRecentFiles()
{
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("File1"));
    auto* menu = new QMenu(QStringLiteral("&Recent"), file);
    menu->setObjectName(QStringLiteral("FileRecent"));
    const QList<QAction*> items = file->actions();
    const auto open = std::find_if(items.begin(), items.end(),
                                   [](QAction* item) { return item->objectName() == u"FileOpenItem"; });
    file->insertMenu(open == items.end() || open + 1 == items.end() ? nullptr : *(open + 1), menu);
    recent_ = new RecentFiles(menu, [this](const RecentFile& recent) { reopen(recent); });
    ui_.setFileOpened([this](const QString& opened) {
        if (!trigger_.isEmpty())
            recent_->add({trigger_, opened});
    });
}

void MainWindow::reopen(const RecentFile& recent)
{
    // The command that opened the file runs again, the file its dialog's answer.
    ui_.answerNextOpen(recent.file);
    const QString name = recent.trigger.section(QLatin1Char(':'), 1);
    if (recent.trigger.startsWith(u"key:"))
        shortcut(name, {});
    else
        click(name.toStdString(), {});
    ui_.answerNextOpen({});
}

MainWindow::~MainWindow()
{
    ui_.setQuietMessages({});
    ui_.setFileOpened({});
    // The children are deleted after this body; an edit box that loses the focus then must not
    // reach a window that is already gone.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void MainWindow::buildActions()
{
    for (const ActionDesign& design : actionList()) {
        auto* action = new QAction(fromControlBytes(design.caption), this);
        action->setObjectName(fromControlBytes(design.name));
        action->setIcon(imageListIcon(design.icon));
        action->setToolTip(fromControlBytes(tooltipOf(design.hint)));
        actions_.emplace(design.name, action);
        // Shortcuts belong to the window, so Ctrl+N works although nothing shows "New".
        // FileSaveAs1, FileExit1 and HelpAbout1 have none and stay bound to nothing.
        if (design.shortcut.empty())
            continue;
        const QString key = fromControlBytes(design.shortcut);
        action->setShortcut(QKeySequence(key));
        addAction(action);
        const std::string_view name = design.name;
        connect(action, &QAction::triggered, this, [this, key, name] { shortcut(key, name); });
    }
}

void MainWindow::buildControls(QWidget* client)
{
    radioGroup_ = new QButtonGroup(this);
    radioGroup_->setExclusive(true);
    sync_.bindRadioGroup(radioGroup_);

    for (const ControlPlace& place : controlPlaces()) {
        Control* control = app_.controls.find(place.name);
        if (control == nullptr)
            continue;
        QWidget* parent = place.parent.empty() ? client : widget(place.parent);
        QWidget* w = makeWidget(*control, place.name, parent);
        w->setGeometry(place.left, place.top, place.width, place.height);
        bindControl(place.name, w);
    }

    // Tool buttons show the icon and the short hint of their action.
    for (const ActionUse& use : toolButtons()) {
        auto* button = static_cast<QToolButton*>(widget(use.control));
        const ActionDesign* design = findAction(use.action);
        button->setIcon(imageListIcon(design->icon));
        button->setToolTip(fromControlBytes(tooltipOf(design->hint)));
        connect(button, &QToolButton::clicked, this, [this, use] { click(use.control, use.action); });
    }

    // A release over the "X=" read-out picks as one over the plot does; releases over the plot itself
    // go through its mouse router (buildPlotNavigation).
    widget("Label9")->installEventFilter(new MouseReleaseFilter(
        this, [this](int x, int y, Qt::MouseButton button) { mouseReleased("Label9", x, y, button); }));
}

QWidget* MainWindow::addControl(std::string_view name, QWidget* parent)
{
    QWidget* w = makeWidget(*app_.controls.find(name), name, parent);
    bindControl(name, w);
    // A panel's button says what its command does, as the menu item's hint does.
    if (const Command* command = clickCommand(name); command != nullptr && !command->hint.empty())
        w->setToolTip(fromControlBytes(command->hint));
    return w;
}

void MainWindow::bindControl(std::string_view name, QWidget* w)
{
    w->setObjectName(fromControlBytes(name));
    widgets_.emplace(std::string(name), w);
    sync_.bind(*app_.controls.find(name), w);
}

DockBinding MainWindow::dockBinding()
{
    return {[this](std::string_view name, QWidget* parent) { return addControl(name, parent); },
            [this](std::string_view name, QWidget* w) { bindControl(name, w); },
            [this](std::string_view name) { click(name, {}); }, [this] { userEdited(); }};
}

void MainWindow::buildPlotNavigation(QWidget* client)
{
    new PlotGrowthLayout(client, [this](std::string_view name) { return widget(name); });

    auto* status = new ReadOutLabel(statusBar());
    status->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status, 1);
    widgets_.emplace(StatusBar1.name, status);
    sync_.bind(app_.controls[StatusBar1], status);

    auto* view = static_cast<PlotView*>(widget("Image1"));
    new PlotMouseRouter(
        view, app_,
        [this](const ScriptStep& step, const std::function<void(App&)>& handler) { perform(step, handler); },
        [status](const std::string& text) { status->setWholeText(fromControlBytes(text)); });
}

void MainWindow::buildMessageLog()
{
    auto* dock = new QDockWidget(QStringLiteral("Messages"), this);
    dock->setObjectName(QStringLiteral("MessageLog"));
    auto* log = new QPlainTextEdit(dock);
    log->setObjectName(QStringLiteral("MessageLogText"));
    log->setReadOnly(true);
    dock->setWidget(log);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    ui_.setQuietMessages([this, dock, log](const std::string& text) {
        if (!app_.controls[QuietMessages1].checked)
            return false;
        app_.controls[StatusBar1].text = text;
        log->appendPlainText(fromControlBytes(text));
        dock->show();
        return true;
    });
}

QWidget* MainWindow::makeWidget(Control& control, std::string_view name, QWidget* parent)
{
    const auto clickable = [this, name](QAbstractButton* button) {
        connect(button, &QAbstractButton::clicked, this, [this, name] { click(name, {}); });
        return button;
    };
    switch (control.kind) {
    case ControlKind::ToolBar: {
        auto* bar = new QFrame(parent);
        bar->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        return bar;
    }
    case ControlKind::ToolButton: {
        auto* button = new QToolButton(parent);
        button->setAutoRaise(true);
        // Clicking a tool button leaves the focus where it was, so Cut, Copy and Paste act on the
        // text the user was editing.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    case ControlKind::ToolSeparator: {
        auto* line = new QFrame(parent);
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        return line;
    }
    case ControlKind::Button:
        return clickable(new QPushButton(parent));
    case ControlKind::BitButton: {
        auto* button = new QPushButton(parent);
        button->setIcon(name == "BitBtn2" ? leftArrowIcon() : rightArrowIcon());
        return clickable(button);
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(parent);
        connect(box, &QCheckBox::clicked, this, [this] { userEdited(); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);
        radioGroup_->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { userEdited(); });
        return radio;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::editingFinished, this, [this] { userEdited(); });
        return edit;
    }
    case ControlKind::Label:
    case ControlKind::StaticText:
        return new ReadOutLabel(parent);
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup:
        return new QGroupBox(parent);
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return panel;
    }
    case ControlKind::Memo: {
        auto* memo = new TableEditor(parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return memo;
    }
    case ControlKind::Picture:
        return new PlotView(parent);
    case ControlKind::Container: {
        auto* container = new QFrame(parent);
        container->setFrameStyle(QFrame::Box | QFrame::Plain);
        return container;
    }
    case ControlKind::MenuItem:
        break;
    }
    return new QWidget(parent);
}

void MainWindow::buildMenu()
{
    for (const MenuDesign& design : mainMenu()) {
        Control* menuControl = app_.controls.find(design.menu);
        QMenu* menu = menuBar()->addMenu(fromControlBytes(menuControl->text));
        menu->setObjectName(fromControlBytes(design.menu));
        sync_.bindMenuItem(*menuControl, menu->menuAction(), {});
        for (const ActionUse& use : design.items) {
            Control* control = app_.controls.find(use.control);
            QAction* item = nullptr;
            QString shortcutText;
            if (use.control == "N1") {
                item = menu->addSeparator();
            } else {
                const ActionDesign* action = findAction(use.action);
                item = menu->addAction(fromControlBytes(control->text));
                if (action != nullptr) {
                    item->setIcon(imageListIcon(action->icon));
                    shortcutText = fromControlBytes(action->shortcut);
                }
                const std::string_view name = use.control;
                const std::string_view actionName = use.action;
                connect(item, &QAction::triggered, this,
                        [this, name, actionName] { click(name, actionName); });
            }
            item->setObjectName(fromControlBytes(use.control));
            menuItems_.emplace(use.control, item);
            sync_.bindMenuItem(*control, item, shortcutText);
        }
    }
}

void MainWindow::start(const std::vector<std::string>& arguments)
{
    run([&arguments](App& app) { startpart(app, arguments); });
}

void MainWindow::run(const std::function<void(App&)>& handler)
{
    perform(std::nullopt, handler);
}

void MainWindow::perform(const std::optional<ScriptStep>& step, const std::function<void(App&)>& handler)
{
    sync_.pull();
    // What the status bar said belongs to the command before: a command says its own, or nothing.
    app_.controls[StatusBar1].text.clear();
    running_ = true;
    // Every action of the user is an undo step; the start-up (the one run without a step) is none.
    // A file an open dialog gives is a recent file, opened again by the same click or key.
    if (const auto* click = step ? std::get_if<ClickStep>(&*step) : nullptr)
        trigger_ = QStringLiteral("click:") + QString::fromStdString(click->control);
    else if (const auto* key = step ? std::get_if<KeyStep>(&*step) : nullptr)
        trigger_ = QStringLiteral("key:") + QString::fromStdString(key->key);
    if (step)
        recorder_.perform(app_, *step,
                          [this, &step, &handler] { runCommand(app_, handler, commandName(*step)); });
    else
        runWithoutUndo(app_, handler);
    running_ = false;
    trigger_.clear();
    sync_.push();
    // The marks in use, over whatever picture the command left.
    showOverlay();
    showFileInTitle();
    if (measurePanel_ != nullptr)
        measurePanel_->refresh();
    if (correlationPanel_ != nullptr)
        correlationPanel_->refresh();
}

void MainWindow::showFileInTitle()
{
    const std::string& file = app_.part<ShownFile>().name;
    // The name alone, whichever separator its path has.
    const std::string name = file.substr(file.find_last_of("/\\") + 1);
    setWindowTitle(name.empty() ? DesignedCaption
                                : DesignedCaption + QStringLiteral(" - ") + fromControlBytes(name));
}

void MainWindow::userEdited()
{
    if (running_)
        return;
    sync_.pull();
    recorder_.noteEdits(app_);
    // Writing the edits may have ended a recording that could not be written.
    sync_.push();
    // An edited box may move marks over the plot (the line list's redshift).
    showOverlay();
}

void MainWindow::showOverlay()
{
    if (auto* view = static_cast<PlotView*>(widget("Image1")))
        view->setOverlay(plotOverlayDrawing(app_));
}

void MainWindow::click(std::string_view controlName, std::string_view actionName)
{
    const Command* command = clickCommand(controlName);
    if (command == nullptr)
        return;
    const ClickStep step{std::string(controlName)};
    if (command->handler != nullptr)
        perform(step, command->handler);
    else
        standardClipboard(step, actionName);
}

void MainWindow::shortcut(const QString& key, std::string_view actionName)
{
    const Command* command = keyCommand(key.toStdString(), KeyScope::Window);
    if (command == nullptr)
        return;
    const KeyStep step{key.toStdString()};
    if (command->handler != nullptr)
        perform(step, command->handler);
    else
        standardClipboard(step, actionName);
}

void MainWindow::mouseReleased(std::string_view controlName, int x, int y, Qt::MouseButton button)
{
    // Every button picks alike; the recording keeps which one it was.
    perform(MouseUpStep{std::string(controlName), x, y, mouseButtonOf(button)},
            [x, y](App& app) { MouseD(app, x, y); });
}

CommandHost MainWindow::commandHost()
{
    return {this,
            app_.controls,
            sync_,
            widget("ToolBar1"),
            [this](std::string_view id) { click(id, {}); },
            [this](const QString& key) { shortcut(key, {}); },
            [this](std::string_view id, QAction* item) { menuItems_.emplace(std::string(id), item); },
            [this](std::string_view id, QWidget* button) { widgets_.emplace(std::string(id), button); },
            [this](const QString& key) {
                for (const ActionDesign& design : actionList())
                    if (fromControlBytes(design.shortcut) == key)
                        return true;
                return false;
            }};
}

void MainWindow::standardClipboard(const ScriptStep& step, std::string_view actionName)
{
    // The widgets are the truth here: the edit reaches the model (and the recording) like typing.
    recorder_.perform(app_, step, [this, actionName] { standardClipboard(actionName); });
}

void MainWindow::standardClipboard(std::string_view actionName)
{
    QWidget* focused = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
        if (actionName == "EditCut1")
            edit->cut();
        else if (actionName == "EditCopy1")
            edit->copy();
        else if (actionName == "EditPaste1")
            edit->paste();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
        if (actionName == "EditCut1")
            memo->cut();
        else if (actionName == "EditCopy1")
            memo->copy();
        else if (actionName == "EditPaste1")
            memo->paste();
    }
}

QWidget* MainWindow::widget(std::string_view controlName) const
{
    const auto found = widgets_.find(controlName);
    return found == widgets_.end() ? nullptr : found->second;
}

QAction* MainWindow::menuItem(std::string_view controlName) const
{
    const auto found = menuItems_.find(controlName);
    return found == menuItems_.end() ? nullptr : found->second;
}

QAction* MainWindow::action(std::string_view actionName) const
{
    const auto found = actions_.find(actionName);
    return found == actions_.end() ? nullptr : found->second;
}
