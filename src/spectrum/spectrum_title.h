#pragma once

#include <string>
#include <string_view>

/** @brief The top title box's own text ("Texts on"), which stands until the user types a title. */
inline constexpr std::string_view UntypedTopTitle = "TITLE";

/**
 * @brief The title a box gives: the text typed in it, or the spectrum's own title `fromSpectrum` while
 * the box still holds its own text `untyped` and the spectrum brings one.
 */
inline std::string titleOf(const std::string& typed, std::string_view untyped,
                           const std::string& fromSpectrum)
{
    return typed == untyped && !fromSpectrum.empty() ? fromSpectrum : typed;
}
