#!/bin/sh
# Start-up on large table files of 25, 50 and 100 MB, one process per case so that each peak memory
# figure is the case's own: prints file size, time, peak resident memory and what the start-up added
# to the process's memory per byte of the file, for every case of bench_large_files.
#   bench/large_files_table.sh [BUILD_DIR]      (default build/release; SIZES="25 50 100")
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bench="${1:-$here/../build/release}/bench/bench_large_files"
printf '%-22s %8s %10s %10s %12s %7s  %s\n' case file_MB wall_ms cpu_ms peak_RSS_MB added outcome
for megabytes in ${SIZES:-25 50 100}; do
    for case in table_of_short_lines cr_only_breaks invalid_utf8 nul_bytes single_line; do
        SPECDESK_LARGE_MB=$megabytes "$bench" --benchmark_filter="^$case" --benchmark_format=json 2> /dev/null |
            python3 -c '
import json, sys
run = json.load(sys.stdin)["benchmarks"][0]
print("%-22s %8.1f %10.0f %10.0f %12.1f %7.2f  %s" % (sys.argv[1], run["file_MB"], run["real_time"],
      run["cpu_time"], run["peak_RSS_MB"], run.get("added_per_file_MB", float("nan")), run.get("label", "")))' "$case"
    done
done
