# Sourced by compare.sh and run-one.sh: the spectra every session reads, and the replay of one session.

# fill_data DIR puts the spectra every session reads into DIR: the repository's example tables and real
# FITS files, and a generated 40000-point table (more points than a table holds, so an import asks for a
# window of X).
fill_data() {
    local repo dir=$1
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    mkdir -p "$dir"
    cp "$repo"/examples/*.txt "$repo"/examples/*.fits "$repo"/tests/import/data/spectra/*.fits "$dir"/
    awk 'BEGIN { for (i = 0; i < 40000; i++) printf "%.2f %.5f\n", 4000 + 0.05 * i, 1 + 0.0001 * (i % 5000) }' \
        > "$dir/long_40000.txt"
}

# run_session BINARY SESSION DEST: replays SESSION with BINARY (at most $TIMEOUT seconds, default 600) in
# a fresh drive C folder $RUN, which is also the current folder, holding a copy of $DATA as data/ and set
# up by $SETUP. Writes DEST/{setup.out,stdout,stderr,status}; the drive folder is left in $RUN. The
# session's "# args:" line gives the arguments after the script, its "# each:" line a batch run instead.
run_session() {
    local binary=$1 session=$2 dest=$3 args=() each=() line
    rm -rf "$RUN" && mkdir -p "$RUN" "$dest" || return 1
    cp -R "$DATA" "$RUN/data"
    SPECDESK_DRIVE_C="$RUN" HOME="$RUN" "$SETUP" > "$dest/setup.out" 2>&1
    echo "$?" >> "$dest/setup.out"
    line=$(grep -m1 '^# args:' "$session" | sed 's/^# args://') && read -r -a args <<< "$line"
    line=$(grep -m1 '^# each:' "$session" | sed 's/^# each://') && read -r -a each <<< "$line"
    (
        cd "$RUN" || exit 1
        if [ ${#each[@]} -gt 0 ]; then
            SPECDESK_DRIVE_C="$RUN" HOME="$RUN" timeout "${TIMEOUT:-600}" "$binary" "$session" --each "${each[@]}" \
                > "$dest/stdout" 2> "$dest/stderr" < /dev/null
        else
            SPECDESK_DRIVE_C="$RUN" HOME="$RUN" timeout "${TIMEOUT:-600}" "$binary" "$session" ${args[@]+"${args[@]}"} \
                > "$dest/stdout" 2> "$dest/stderr" < /dev/null
        fi
        echo "$?" > "$dest/status"
    )
}
