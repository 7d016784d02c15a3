#pragma once

#include "core/working_files.h"

// The messages for a failed write of the continuum commands' working files.
inline constexpr const char* NormalisedWriteFailure = " ERROR ON WRITING c:velk\\koldar\\an.txt";
inline constexpr const char* ShiftedWriteFailure = " ERROR ON WRITING c:velk\\koldar\\f_shifted.txt";
