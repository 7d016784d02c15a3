/*
 * Declares the import room: the two File-menu items, the commands they run, and SpectrumModel as
 * an undoable part whose size spectrumModelBytes estimates. importRoom bundles these three arrays
 * into a Room and leaves the other slots empty.
 */
#include "import/import_room.h"

#include "import/import_commands.h"
#include "import/import_controls.h"
#include "spectrum/spectrum_model.h"

namespace {

constexpr ControlDeclaration controls[] = {FileImport1, FileExportFits1};

constexpr Command commands[] = {
    inMenu(FileImport1.name, FileImport1Click, "File1", "N1", "Import a FITS or text spectrum", "Ctrl+I"),
    inMenu(FileExportFits1.name, FileExportFits1Click, "File1", "N1",
           "Export the spectrum on display as a FITS file"),
};

// Its table shares the right table's bytes, which every snapshot counts already.
std::size_t spectrumModelBytes(const SpectrumModel& model)
{
    // The vector<bool> mask is counted at one bit per slot of capacity; each header card's string
    // buffers are added card by card in the loop below.
    std::size_t bytes = vectorBytes(model.x) + vectorBytes(model.y) + model.masked.capacity() / 8 +
                        vectorBytes(model.header) + (model.sigma ? vectorBytes(*model.sigma) : 0);
    for (const HeaderCard& card : model.header)
        bytes += card.keyword.capacity() + card.value.capacity() + card.comment.capacity();
    return bytes;
}

constexpr UndoablePart undoParts[] = {undoablePart<SpectrumModel, spectrumModelBytes>()};

} // namespace

Room importRoom()
{
    return {"import", controls, {}, commands, {}, undoParts};
}
