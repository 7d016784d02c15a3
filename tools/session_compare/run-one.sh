#!/usr/bin/env bash
# run-one.sh BINARY SESSION: replays one session in a fresh drive folder (same set-up as compare.sh)
# and prints its stdout, stderr and exit status; the folder is kept and named at the end.
set -u
export LC_ALL=C TZ=UTC ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
BIN=$(readlink -f "$1"); SESSION=$(readlink -f "$2")
KIT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SETUP=$(readlink -f "${SETUP:-/tmp/baseline/specdesk-setup}")
RUN=$(mktemp -d /tmp/specdesk-one.XXXXXX)
. "$KIT/kit_data.sh"
fill_data "$RUN/data"
SPECDESK_DRIVE_C="$RUN" HOME="$RUN" "$SETUP" > /dev/null
args=(); each=()
line=$(grep -m1 '^# args:' "$SESSION" | sed 's/^# args://') && read -r -a args <<< "$line"
line=$(grep -m1 '^# each:' "$SESSION" | sed 's/^# each://') && read -r -a each <<< "$line"
cd "$RUN"
if [ ${#each[@]} -gt 0 ]; then
    SPECDESK_DRIVE_C="$RUN" HOME="$RUN" "$BIN" "$SESSION" --each "${each[@]}" < /dev/null
else
    SPECDESK_DRIVE_C="$RUN" HOME="$RUN" "$BIN" "$SESSION" ${args[@]+"${args[@]}"} < /dev/null
fi
echo "exit status: $?"
echo "drive folder: $RUN"
