#include "table/table_room.h"

#include "table/axis_ranging.h"
#include "table/rescan.h"

namespace {

constexpr Command commands[] = {
    onClick("Button1", Button1Click, "Read the table, show its extremes and propose both axes"),
    onClick("Button8", Button8Click, "Read the table again, keeping the axes and the extremes"),
    onClick("Button12", Button12Click, "Read the table again and show its extremes, keeping the axes"),
};

} // namespace

Room tableRoom()
{
    return {"table", {}, {}, commands};
}
