#include "import/import_room.h"

#include "import/import_commands.h"
#include "import/import_controls.h"

namespace {

constexpr ControlDeclaration controls[] = {FileImport1, FileExportFits1};

constexpr Command commands[] = {
    {FileImport1.name,
     FileImport1Click,
     "Ctrl+I",
     KeyScope::Window,
     "File1",
     "N1",
     {},
     "Import a FITS or text spectrum"},
    {FileExportFits1.name,
     FileExportFits1Click,
     {},
     KeyScope::Window,
     "File1",
     "N1",
     {},
     "Export the spectrum on display as a FITS file"},
};

} // namespace

Room importRoom()
{
    return {"import", controls, {}, commands};
}
