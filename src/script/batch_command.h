#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/**
 * @brief `specdesk-script SCRIPT --each FILE... [--out DIR] [--jobs N] [--shard K/N]`: replays the
 * script once on each input (of this shard), each in its own working folder OUT/<file name>, several at
 * a time. Progress goes to `progress` (a bar when `terminal`, else a line per input), the summary
 * table to `out`. Before any file is touched the script is read whole and checked, and the output
 * folder is made and tried: a fault there ends the batch at once.
 * @return 0 when every input went well, 1 when one failed or could not be read, 2 when the command
 * line, the script or the output folder is at fault.
 */
int runBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& progress,
                    bool terminal);
