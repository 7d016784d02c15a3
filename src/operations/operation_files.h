#pragma once

// The result files of the operations, beside an.txt, and the messages for a failed write.
inline constexpr const char* SmoothedFile = "C://VELK//KOLDAR//smoothed.txt";
inline constexpr const char* RebinnedFile = "C://VELK//KOLDAR//rebinned.txt";
inline constexpr const char* ArithmeticFile = "C://VELK//KOLDAR//arith.txt";
inline constexpr const char* SmoothedWriteFailure = " ERROR ON WRITING c:velk\\koldar\\smoothed.txt";
inline constexpr const char* RebinnedWriteFailure = " ERROR ON WRITING c:velk\\koldar\\rebinned.txt";
inline constexpr const char* ArithmeticWriteFailure = " ERROR ON WRITING c:velk\\koldar\\arith.txt";
