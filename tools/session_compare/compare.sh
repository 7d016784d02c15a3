#!/usr/bin/env bash
# compare.sh AFTER_BINARY [SESSION...]
#
# Replays every session of sessions/*.txt (or only the sessions named) with the baseline
# specdesk-script and with AFTER_BINARY, each run in a fresh drive C folder made by the same
# specdesk-setup, and compares stdout, stderr, the exit status and every file of the drive folder
# byte for byte. Prints one line per session ("same" or the start of the differences) and exits 0
# only when every session is the same.
#
# Environment:
#   BASELINE  the baseline runner            (default /tmp/baseline/specdesk-script)
#   SETUP     the set-up program, both sides (default specdesk-setup beside BASELINE)
#   KEEP=1    keep the work folder even when everything is the same
#   DIFF_LINES how many lines of diff to show per differing session (default 15)
#   TIMEOUT   seconds per run (default 600)
#
# Session files: a script for specdesk-script. Optional header lines (comments for the runner):
#   # args: ARG...      command-line arguments after the script (e.g. a table loaded at start)
#   # each: ARG...      run as a batch instead: specdesk-script SCRIPT --each ARG...
# Relative paths are relative to the drive C folder, which is also the current folder; the kit's
# data/ folder is copied into it as data/ before each run.
#
# Both runs of a session happen in the same folder path (one after the other), so absolute paths
# in the output are identical and need no normalising. Normalised (see normalise() below): only the
# timing figures of a batch summary ("--each" sessions), which depend on the machine's speed.

set -u
export LC_ALL=C TZ=UTC
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

if [ $# -lt 1 ]; then
    echo "usage: $0 AFTER_BINARY [SESSION...]" >&2
    exit 2
fi
AFTER=$(readlink -f "$1"); shift
KIT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BASELINE=$(readlink -f "${BASELINE:-/tmp/baseline/specdesk-script}")
SETUP=$(readlink -f "${SETUP:-$(dirname "$BASELINE")/specdesk-setup}")
DIFF_LINES=${DIFF_LINES:-15}
TIMEOUT=${TIMEOUT:-600}

for program in "$BASELINE" "$AFTER" "$SETUP"; do
    if [ ! -x "$program" ]; then
        echo "compare.sh: $program is not an executable program" >&2
        exit 2
    fi
done

if [ $# -gt 0 ]; then
    sessions=()
    for name in "$@"; do
        case "$name" in
        */*) sessions+=("$(readlink -f "$name")") ;;
        *.txt) sessions+=("$KIT/sessions/$name") ;;
        *) sessions+=("$KIT/sessions/$name.txt") ;;
        esac
    done
else
    sessions=("$KIT"/sessions/*.txt)
fi

WORK=$(mktemp -d /tmp/specdesk-compare.XXXXXX)
. "$KIT/kit.sh"
DATA="$WORK/data"
fill_data "$DATA"
RUN="$WORK/run" # the one folder every run uses as drive C and current folder

# What may differ between two runs of the same binary: only the timings of a batch summary.
normalise() {
    sed -E -e 's/[0-9]+([.][0-9]+)? (files|spectra)\/s/N \2\/s/g' \
           -e 's/(in|took|elapsed|time left:?) [0-9]+([.][0-9]+)? ?(ms|s|min)/\1 T/g' "$1" > "$1.tmp" &&
        mv "$1.tmp" "$1"
}

# run_side BINARY SESSION DEST: one run into DEST/{stdout,stderr,status,drive/}
run_side() {
    local session=$2 dest=$3
    run_session "$@" || return 1
    # A batch run: a "# each:" line that names something.
    if grep -m1 '^# each:' "$session" | grep -q '^# each:.*[^[:space:]]'; then
        normalise "$dest/stdout"
        normalise "$dest/stderr"
        find "$RUN" -name session.log -type f | while read -r log; do normalise "$log"; done
    fi
    mv "$RUN" "$dest/drive"
}

all_same=0
for session in "${sessions[@]}"; do
    name=$(basename "$session" .txt)
    if [ ! -f "$session" ]; then
        printf '%-28s MISSING (%s)\n' "$name" "$session"
        all_same=1
        continue
    fi
    run_side "$BASELINE" "$session" "$WORK/$name/before"
    run_side "$AFTER" "$session" "$WORK/$name/after"
    status=$(cat "$WORK/$name/before/status")
    differences=$(cd "$WORK/$name" && diff -r before after 2>&1)
    if [ -z "$differences" ]; then
        printf '%-28s same (exit %s)\n' "$name" "$status"
    else
        printf '%-28s DIFFERENT (exit before %s, after %s)\n' "$name" "$status" "$(cat "$WORK/$name/after/status")"
        printf '%s\n' "$differences" | head -n "$DIFF_LINES" | sed 's/^/    /'
        all_same=1
    fi
done

if [ "$all_same" -eq 0 ] && [ "${KEEP:-0}" != 1 ]; then
    rm -rf "$WORK"
    echo "all sessions the same"
else
    echo "outputs kept in $WORK (per session: before/ and after/ with stdout, stderr, status, drive/)"
    [ "$all_same" -eq 0 ] && echo "all sessions the same"
fi
exit "$all_same"
