/*
 * Builds the main window's menus, menu items, key shortcuts and tool buttons from the rooms'
 * declarations. buildRoomCommands creates every room's menus before any command, so a command can
 * go into a menu that another room opens. Each command's action is bound to its control through
 * host.sync and filed with host.fileItem. Triggering it calls host.click with the command id,
 * while window shortcuts call host.key with the key text.
 */
#include "gui/room_commands.h"

#include "gui/control_sync.h"
#include "gui/latin1_text.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace {

// Tool-bar buttons share this top and height; their left and width come from each command's tool
// place.
constexpr int ToolButtonTop = 4;
constexpr int ToolButtonHeight = 22;

// Matches an action by its own name or its submenu's name. The nullptr returned when nothing
// matches makes the insert calls append.
QAction* itemNamed(const QList<QAction*>& items, std::string_view name)
{
    const QString wanted = fromControlBytes(name);
    for (QAction* item : items)
        if (item->objectName() == wanted || (item->menu() != nullptr && item->menu()->objectName() == wanted))
            return item;
    return nullptr;
}

QMenu* menuNamed(QMainWindow* window, std::string_view name)
{
    // Finds only menus parented directly to the menu bar, which are the ones buildMenus creates.
    return window->menuBar()->findChild<QMenu*>(fromControlBytes(name), Qt::FindDirectChildrenOnly);
}

void buildMenus(const Room& room, const CommandHost& host)
{
    QMenuBar* bar = host.window->menuBar();
    for (const MenuDeclaration& declaration : room.menus) {
        // Expects a control for every declared menu id; the lookup is dereferenced without a
        // check.
        Control& control = *host.controls.find(declaration.id);
        auto* menu = new QMenu(fromControlBytes(control.text), bar);
        menu->setObjectName(fromControlBytes(declaration.id));
        bar->insertMenu(itemNamed(bar->actions(), declaration.before), menu);
        host.sync.bindMenuItem(control, menu->menuAction(), {});
        host.fileItem(declaration.id, menu->menuAction());
    }
}

QToolButton* toolButton(const Command& command, QAction* action, const CommandHost& host)
{
    QWidget* parent = command.tool.bar == ToolPlace::Bar::ToolBar ? host.toolBar : host.window->statusBar();
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setObjectName(fromControlBytes(command.id) + QStringLiteral("Button"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // As the design's tool buttons: the focus stays in the text the user was editing.
    button->setFocusPolicy(Qt::NoFocus);
    // On the tool bar a button is placed at fixed coordinates; in the status bar it is added as a
    // permanent widget.
    if (command.tool.bar == ToolPlace::Bar::ToolBar)
        button->setGeometry(command.tool.left, ToolButtonTop, command.tool.width, ToolButtonHeight);
    else
        host.window->statusBar()->addPermanentWidget(button);
    return button;
}

QAction* commandAction(const Command& command, const CommandHost& host)
{
    Control& control = *host.controls.find(command.id);
    auto* action = new QAction(fromControlBytes(control.text), host.window);
    action->setObjectName(fromControlBytes(command.id));
    // A check box control gives a checkable action even when the control is not marked checkable.
    action->setCheckable(control.checkable || control.kind == ControlKind::CheckBox);
    action->setToolTip(fromControlBytes(command.hint));
    // The button keeps its short text whatever the menu item shows beside it.
    action->setIconText(fromControlBytes(command.tool.label.empty() ? control.text : command.tool.label));
    // The lambda keeps a view into command.id, so the room data must outlive the action.
    const std::string_view id = command.id;
    QObject::connect(action, &QAction::triggered, host.window, [click = host.click, id] { click(id); });
    host.sync.bindMenuItem(control, action, fromControlBytes(command.key));
    return action;
}

void buildCommand(const Command& command, const CommandHost& host)
{
    const QString key = fromControlBytes(command.key);
    // A window key is an action of the window, so it works whatever has the focus; keys of the plot
    // are read by the plot itself.
    if (!key.isEmpty() && command.scope == KeyScope::Window && !host.designHasKey(key)) {
        auto* shortcut = new QAction(host.window);
        // Named from the id, or from the key when the id is empty; for example, key "Ctrl+I" with
        // no id gives "Ctrl+IKey".
        shortcut->setObjectName(fromControlBytes(command.id.empty() ? command.key : command.id) +
                                QStringLiteral("Key"));
        shortcut->setShortcut(QKeySequence(key));
        host.window->addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, host.window, [press = host.key, key] { press(key); });
    }
    // A command with neither a menu nor a tool place ends here, with at most a shortcut.
    if (command.menu.empty() && command.tool.bar == ToolPlace::Bar::None)
        return;
    QAction* action = commandAction(command, host);
    host.fileItem(command.id, action);
    // If the named menu is not found, the action is still filed and may get a button, but it sits
    // in no menu.
    if (QMenu* menu = command.menu.empty() ? nullptr : menuNamed(host.window, command.menu))
        menu->insertAction(itemNamed(menu->actions(), command.before), action);
    if (command.tool.bar != ToolPlace::Bar::None)
        host.fileWidget(command.id, toolButton(command, action, host));
}

bool opensMenu(const Room& room, std::string_view menu)
{
    return std::any_of(room.menus.begin(), room.menus.end(),
                       [menu](const MenuDeclaration& declaration) { return declaration.id == menu; });
}

/** A room's items appended to a menu that another room opened and filled first are set off by a separator. */
void separateRoomGroup(std::span<const Room> rooms, const Room& room, const Command& command,
                       const CommandHost& host, std::set<std::string_view>& separated)
{
    // A separator is added only when an item is appended, not placed before another item, to a
    // menu this room does not open and has not yet separated.
    if (command.menu.empty() || !command.before.empty() || opensMenu(room, command.menu) ||
        separated.contains(command.menu))
        return;
    if (std::none_of(rooms.begin(), rooms.end(),
                     [&](const Room& other) { return opensMenu(other, command.menu); }))
        return;
    QMenu* menu = menuNamed(host.window, command.menu);
    if (menu == nullptr || menu->actions().isEmpty())
        return;
    // Named, so that an item appended later (placed before the item named "") is not put in front of it.
    menu->addSeparator()->setObjectName(fromControlBytes(room.name) + QStringLiteral("Group"));
    separated.insert(command.menu);
}

} // namespace

void buildRoomCommands(std::span<const Room> rooms, const CommandHost& host)
{
    // All menus exist before any command is placed, whatever the order of the rooms.
    for (const Room& room : rooms)
        buildMenus(room, host);
    for (const Room& room : rooms) {
        // Cleared for each room, so every room gets its own separator in each shared menu.
        std::set<std::string_view> separated;
        for (const Command& command : room.commands) {
            separateRoomGroup(rooms, room, command, host, separated);
            buildCommand(command, host);
        }
    }
}
