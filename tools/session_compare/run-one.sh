#!/usr/bin/env bash
# run-one.sh BINARY SESSION: replays one session in a fresh drive folder (same set-up as compare.sh)
# and prints its stdout, stderr and exit status; the folder is kept and named at the end.
set -u
export LC_ALL=C TZ=UTC ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
BIN=$(readlink -f "$1"); SESSION=$(readlink -f "$2")
KIT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SETUP=$(readlink -f "${SETUP:-/tmp/baseline/specdesk-setup}")
WORK=$(mktemp -d /tmp/specdesk-one.XXXXXX)
DATA="$WORK/data"
RUN="$WORK/drive"
. "$KIT/kit.sh"
fill_data "$DATA"
run_session "$BIN" "$SESSION" "$WORK/output"
cat "$WORK/output/stdout"
cat "$WORK/output/stderr" >&2
echo "exit status: $(cat "$WORK/output/status")"
echo "drive folder: $RUN"
