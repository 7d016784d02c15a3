#include "table/table_room.h"

#include "spectrum/spectrum_model.h"
#include "table/axis_ranging.h"
#include "table/rescan.h"

namespace {

constexpr Command commands[] = {
    onClick("Button1", Button1Click, "Read the table, show its extremes and propose both axes"),
    onClick("Button8", Button8Click, "Read the table again, keeping the axes and the extremes"),
    onClick("Button12", Button12Click, "Read the table again and show its extremes, keeping the axes"),
};

std::size_t spectrumSigmaBytes(const SpectrumSigma& sigma)
{
    return vectorBytes(sigma.sigma);
}

// The memory of the last reading (TableScanMemory) is not taken back: it is used only for a table and
// settings equal to those it remembers, whatever came since.
constexpr UndoablePart undoParts[] = {undoablePart<SpectrumSigma, spectrumSigmaBytes>()};

} // namespace

Room tableRoom()
{
    return {"table", {}, {}, commands, {}, undoParts};
}
