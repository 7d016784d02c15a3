#include "table/right_table_text.h"

#include "core/working_files.h"

#include <utility>

void showRightTableText(App& app, std::string text)
{
    app.controls.Memo1.lines.adoptText(std::move(text));
    app.controls.Button10.visible = false;
    app.controls.Memo1.lines.saveToFile(app.path(OriginalTableFile));
}
