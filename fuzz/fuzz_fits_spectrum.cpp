// The FITS spectrum reader over arbitrary bytes: it either refuses them with a reason or gives points
// of finite values whose X runs strictly one way; a small spectrum it gives exports to FITS and
// imports back to the same table text.

#include "fuzz_spectrum_check.h"
#include "import/fits_spectrum_reader.h"
#include "import/fits_spectrum_writer.h"
#include "platform/number_conversions.h"

#include <cstdint>
#include <string_view>

// cfitsio asks calloc for absurd sizes when a damaged header shifts its cards, and treats the null
// pointer it gets as an error of the file; the sanitizer's default would abort instead. The reader's own
// allocations are bounded by the file's size.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImportedSpectrum spectrum;
    try {
        spectrum = readFitsSpectrum(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const SpectrumFormatError&) {
        return 0;
    }
    checkImportedPoints(spectrum);
    const KeptPoints kept = keptPoints(spectrum);
    if (kept.x.size() > 2000)
        return 0;
    const std::vector<Extended> x(kept.x.begin(), kept.x.end());
    const std::vector<Extended> y(kept.y.begin(), kept.y.end());
    const ImportedSpectrum back = readFitsSpectrum(writeFitsSpectrum(x, y, "fuzz").bytes);
    fuzzCheck(back.x.size() == x.size(), "an exported spectrum imports with another count");
    for (std::size_t i = 0; i < x.size(); ++i)
        fuzzCheck(FloatToStr(back.x[i], '.') == FloatToStr(x[i], '.') &&
                      FloatToStr(back.y[i], '.') == FloatToStr(y[i], '.'),
                  "an exported point imports with another table text");
    return 0;
}
