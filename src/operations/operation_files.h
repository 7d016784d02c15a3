#pragma once

/** @brief The results of the Spectrum menu's smoothing, rebinning and arithmetic. */
inline constexpr const char* SmoothedFile = "C://VELK//KOLDAR//smoothed.txt";
inline constexpr const char* RebinnedFile = "C://VELK//KOLDAR//rebinned.txt";
inline constexpr const char* ArithmeticFile = "C://VELK//KOLDAR//arith.txt";
