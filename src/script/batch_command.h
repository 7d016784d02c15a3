#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/**
 * @brief `specdesk-script SCRIPT --each FILE... [options]` (see BatchOptions): replays the script once on
 * each input (of this shard, but for those `--resume` finds done), each in its own working folder OUT/<file
 * name>, several at a time. Progress goes to `progress` (a bar when `terminal`, else a line per input), the
 * summary table to `out`. Before any file is touched the script is read whole and checked, and the output
 * folder is made and tried: a fault there ends the batch at once. Each input that ends adds its line to
 * the manifest; the catalogue is written when the batch ends, also when a signal stopped it. SIGINT or
 * SIGTERM stops it: no further input is started, the running ones finish, and the summary lists the others as
 * not run.
 * @return 0 when every input went well, 1 when one failed or could not be read, 2 when the command
 * line, the script or the output folder is at fault, BatchStoppedBySignal + the signal's number when
 * a signal stopped it.
 */
/** @brief 128, as a shell adds it to the number of the signal that ended a program. */
inline constexpr int BatchStoppedBySignal = 128;

int runBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& progress,
                    bool terminal);

/** @brief `specdesk-script --merge-catalogues OUT IN...` (the words from "--merge-catalogues" on): 0 when
 * OUT is written, 2 with the reason on `progress` when not (nothing is written then). */
int runMergeCataloguesCommand(const std::vector<std::string>& arguments, std::ostream& progress);
