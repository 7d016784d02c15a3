#!/bin/sh
# Start-up on large table files of 25, 50 and 100 MB and on large FITS files of 50, 100 and 250 MB
# (images and binary tables of float32 and float64), one process per case so that each peak memory
# figure is the case's own: prints file size, time, peak resident memory and what the start-up added
# to the process's memory per byte of the file, for every case of bench_large_files.
#   bench/large_files_table.sh [BUILD_DIR]      (default build/release; SIZES="25 50 100" and
#                                                FITS_SIZES="50 100 250", empty for none; CASES picks cases)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bench="${1:-$here/../build/release}/bench/bench_large_files"
text_cases="table_of_short_lines cr_only_breaks invalid_utf8 nul_bytes single_line"
fits_cases="fits_image_float32 fits_image_float64 fits_table_float32 fits_table_float64"
run() {
    SPECDESK_LARGE_MB=$1 "$bench" --benchmark_filter="^$2/" --benchmark_format=json 2> /dev/null |
        python3 -c '
import json, sys
run = json.load(sys.stdin)["benchmarks"][0]
print("%-22s %8.1f %10.0f %10.0f %12.1f %7.2f  %s" % (sys.argv[1], run["file_MB"], run["real_time"],
      run["cpu_time"], run["peak_RSS_MB"], run.get("added_per_file_MB", float("nan")), run.get("label", "")))' "$2"
}
printf '%-22s %8s %10s %10s %12s %7s  %s\n' case file_MB wall_ms cpu_ms peak_RSS_MB added outcome
for megabytes in ${SIZES-25 50 100}; do
    for case in ${CASES:-$text_cases}; do
        case " $text_cases " in *" $case "*) run "$megabytes" "$case" ;; esac
    done
done
for megabytes in ${FITS_SIZES-50 100 250}; do
    for case in ${CASES:-$fits_cases}; do
        case " $fits_cases " in *" $case "*) run "$megabytes" "$case" ;; esac
    done
done
