#include "core/room.h"

void furnish(App& app, const Room& room)
{
    app.controls.add(room.controls);
    addPlotTools(app, room.tools);
}
