/*
 * Installs one room into a context: controls first, then undo registration, then the optional
 * set-up.
 */
#include "core/room.h"

void furnish(App& app, const Room& room)
{
    app.controls.add(room.controls);
    registerForUndo(app, room.undoParts, room.leftAloneByUndo);
    if (room.setUp != nullptr)
        room.setUp(app);
}
