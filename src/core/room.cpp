#include "core/room.h"

void furnish(App& app, const Room& room)
{
    app.controls.add(room.controls);
    if (room.setUp != nullptr)
        room.setUp(app);
}
