#include "import/import_room.h"

#include "import/import_commands.h"
#include "import/import_controls.h"

namespace {

constexpr ControlDeclaration controls[] = {FileImport1, FileExportFits1};

constexpr Command commands[] = {
    inMenu(FileImport1.name, FileImport1Click, "File1", "N1", "Import a FITS or text spectrum", "Ctrl+I"),
    inMenu(FileExportFits1.name, FileExportFits1Click, "File1", "N1",
           "Export the spectrum on display as a FITS file"),
};

} // namespace

Room importRoom()
{
    return {"import", controls, {}, commands};
}
