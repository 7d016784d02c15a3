/*
 * Joins every subsystem's room into one fixed list, furnishes new application contexts from it,
 * and looks commands up by control name or by key and scope. The list is built on first use and
 * shared by all callers. Lookups scan the rooms in list order, and each room's commands in order,
 * and return the first match, so an earlier entry wins when two bind the same control or key.
 */
#include "app/rooms.h"

#include "app/window_room.h"
#include "continuum/continuum_room.h"
#include "data_steps/data_steps_room.h"
#include "exchange/exchange_room.h"
#include "export/export_room.h"
#include "import/import_room.h"
#include "lines/lines_room.h"
#include "measure/measure_room.h"
#include "operations/operations_room.h"
#include "plot/plot_room.h"
#include "recording/recording_commands.h"
#include "table/table_room.h"
#include "undo/undo_room.h"
#include "units/units_room.h"
#include "velocity/velocity_room.h"

#include <array>

namespace {

const std::array<Room, 15>& allRooms()
{
    // A function-local static, so the rooms are built once and the span and Command pointers
    // handed out stay valid for the program's life.
    static const std::array<Room, 15> joined{
        windowRoom(),    tableRoom(),   exchangeRoom(),   importRoom(), recordingRoom(),
        continuumRoom(), measureRoom(), operationsRoom(), plotRoom(),   exportRoom(),
        velocityRoom(),  unitsRoom(),   linesRoom(),      undoRoom(),   dataStepsRoom()};
    return joined;
}

template <class Matches> const Command* findCommand(Matches matches)
{
    for (const Room& room : allRooms())
        for (const Command& command : room.commands)
            if (matches(command))
                return &command;
    return nullptr;
}

} // namespace

std::span<const Room> rooms()
{
    return allRooms();
}

void furnishApp(App& app)
{
    for (const Room& room : rooms())
        furnish(app, room);
}

std::unique_ptr<App> makeProgramApp(UiServices& ui, DriveMapping drive, char separator)
{
    std::unique_ptr<App> app = makeApp(ui, std::move(drive), separator);
    // Controls are added only after makeApp has built the context, room by room in list order.
    furnishApp(*app);
    return app;
}

const Command* clickCommand(std::string_view controlName)
{
    // An empty name or key matches nothing, not even a command whose id or key is empty.
    if (controlName.empty())
        return nullptr;
    return findCommand([controlName](const Command& command) { return command.id == controlName; });
}

const Command* keyCommand(std::string_view key, KeyScope scope)
{
    if (key.empty())
        return nullptr;
    return findCommand(
        [key, scope](const Command& command) { return command.key == key && command.scope == scope; });
}
