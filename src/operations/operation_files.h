#pragma once

#include "core/working_files.h"

// The messages for a failed write of the operations' result files.
inline constexpr const char* SmoothedWriteFailure = " ERROR ON WRITING c:velk\\koldar\\smoothed.txt";
inline constexpr const char* RebinnedWriteFailure = " ERROR ON WRITING c:velk\\koldar\\rebinned.txt";
inline constexpr const char* ArithmeticWriteFailure = " ERROR ON WRITING c:velk\\koldar\\arith.txt";
