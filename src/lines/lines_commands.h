#pragma once

#include "core/app_context.h"
#include "lines/line_list.h"
#include "platform/plot_drawing.h"
#include "platform/plot_frame.h"

#include <vector>

/** @brief Where users keep lines of their own: merged into the bundled list by name. */
inline constexpr const char* UserLineListFile = "C://VELK//linelist.csv";

/**
 * @brief The bundled line list with the user's file merged in, read now; a user file that cannot be read is
 * said in a message and the bundled list alone is used.
 */
std::vector<SpectralLine> readLineList(App& app);

/** @brief "Line list": the ticks of the list's lines at λrest (1 + z) over the plot, on or off; turning
 * them on reads the list again. Reports "redshift: z=... lines=on|off ...". */
void LineList1Click(App& app);

/** @brief The arrow steps of `Redshift1`: z plus or minus `RedshiftStep1`; a box that is not a number, or
 * a z that would not be above -1: a message, nothing changed. */
void RedshiftUp1Click(App& app);
void RedshiftDown1Click(App& app);

/**
 * @brief "z from a line": asks which line of the list the last measurement is (form field `line`, the
 * nearest lines at the present z first), and sets `Redshift1` and the box "Z for red shift" to
 * z = λc / λrest - 1, its error from the centre's. Reports "redshift: z=... error=... line=...".
 */
void RedshiftFromLine1Click(App& app);

/** @brief The overlay painter of the ticks (see appendLineTicks). */
void paintLineTicks(const App& app, const PlotFrame& frame, Drawing& overlay);
