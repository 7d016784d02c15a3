// The text spectrum reader over arbitrary bytes: it either refuses them with a reason or gives points
// of finite values whose X runs strictly one way, which become one table line each.

#include "fuzz_spectrum_check.h"
#include "import/text_spectrum_reader.h"
#include "platform/table_text.h"
#include "table/two_column_table.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImportedSpectrum spectrum;
    try {
        spectrum = readTextSpectrum(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const SpectrumFormatError&) {
        return 0;
    }
    checkImportedPoints(spectrum);
    const KeptPoints kept = keptPoints(spectrum);
    const std::vector<Extended> x(kept.x.begin(), kept.x.end());
    const std::vector<Extended> y(kept.y.begin(), kept.y.end());
    const TableText table(formatTwoColumnTable(x, y, '.'));
    fuzzCheck(static_cast<std::size_t>(table.count()) == x.size(), "the table text has another line count");
    return 0;
}
