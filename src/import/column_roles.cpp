#include "import/column_roles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) ==
                      std::tolower(static_cast<unsigned char>(q));
           });
}

} // namespace

ColumnRole columnRole(std::string_view name)
{
    constexpr std::array<std::string_view, 3> wavelengths{"wave", "wavelength", "lambda"};
    constexpr std::array<std::string_view, 3> fluxes{"flux", "intensity", "counts"};
    for (std::string_view word : wavelengths)
        if (sameWord(name, word))
            return ColumnRole::Wavelength;
    if (sameWord(name, "loglam"))
        return ColumnRole::LogWavelength;
    for (std::string_view word : fluxes)
        if (sameWord(name, word))
            return ColumnRole::Flux;
    return ColumnRole::Other;
}
