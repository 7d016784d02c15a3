/*
 * Lists the exchange commands, each linking a button name to its handler and a description. The
 * room they form declares no controls of its own, so its control list is empty.
 */
#include "exchange/exchange_room.h"

#include "exchange/calibration_handoff.h"
#include "exchange/second_plot_store.h"
#include "exchange/table_transfer.h"

namespace {

// Each entry joins a control name, its click handler and the text that describes the command.
constexpr Command commands[] = {
    onClick("Button5", Button5Click, "Show the STORE button"),
    onClick("Button10", Button10Click, "Keep the spectrum read last as the second plot"),
    onClick("Button16", Button16Click, "Save the left table to a file"),
    onClick("Button17", Button17Click, "Save the right table to a file"),
    onClick("Button19", Button19Click, "Hand the right table to the cutter"),
    onClick("Button20", Button20Click, "Load the cutter's result into the left table"),
    onClick("Button22", Button22Click, "Load, read and plot the table last opened from a file"),
    onClick("Button24", Button24Click, "Hand the work back to the calibrator and close"),
    onClick("BitBtn1", BitBtn1Click, "Copy the left table into the right one"),
    onClick("BitBtn2", BitBtn2Click, "Copy the right table into the left one"),
};

} // namespace

Room exchangeRoom()
{
    return {"exchange", {}, {}, commands};
}
