/*
 * Replaces the right table's text, hides Button10 and saves the lines as the original table file.
 */
#include "table/right_table_text.h"

#include "core/working_files.h"

void showRightTableText(App& app, std::string_view text)
{
    app.controls.Memo1.lines.setText(text);
    app.controls.Button10.visible = false;
    app.controls.Memo1.lines.saveToFile(app.path(OriginalTableFile));
}
