/*
 * Loads the two-column example table from the source tree into the table control, capped at the
 * table byte limit, runs the two button handlers in turn, then drops everything they reported so a
 * test starts from the plotted example with nothing seen.
 */
#pragma once

#include "platform/atomic_file.h"
#include "platform/table_text.h"
#include "plot/plot_commands.h"
#include "support/test_app.h"
#include "table/axis_ranging.h"

#include <string>

/** The H-alpha example (401 points, 6463 to 6663) read, ranged by "Preplot" and plotted. */
inline void plotHalphaExample(TestApp& t)
{
    t.setTable(t.controls.Memo1,
               readWholeFile({"halpha_two_column.txt", std::filesystem::path(SPECDESK_SOURCE_DIR) /
                                                           "examples" / "halpha_two_column.txt"},
                             MaxTableFileBytes));
    t.run(Button1Click);
    t.run(Button11Click);
    t.takeSeen();
}
