#!/bin/sh
# Runs the headless pipeline of bench_pipeline as whole processes on a 30000-point table: specdesk-script
# (and specdesk-script with an empty script), then numpy and IRAF when they are installed. Wall times
# come from hyperfine when it is installed, else from the mean of RUNS runs timed by the shell; the CPU
# time of each process from perf stat when it works.
#   bench/compare_pipeline.sh [BUILD_DIR]      (default build/release)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/release}" && pwd)
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/table.txt" <<'PY'
import math, sys
with open(sys.argv[1], "wb") as out:
    for i in range(30000):
        x = 4000 + i * 0.1
        y = 1 + 0.5 * math.exp(-((x - 5500) / 20) ** 2) + 0.0001 * (i % 17)
        out.write(b"%f %f\r\n" % (x, y))
PY
cat > "$work/pipeline.script" <<'SCRIPT'
click Button8
mouseup Image1 100 300
mouseup Image1 700 300
click Button15
text Edit10 0.1
click Button23
picture C://VELK//KOLDAR//plot.bmp
SCRIPT
: > "$work/empty.script"
export SPECDESK_DRIVE_C="$work/drive" USER="${USER:-bench}"
mkdir -p "$SPECDESK_DRIVE_C"
"$build/src/setup/specdesk-setup" > /dev/null

script="$build/src/script/specdesk-script"
set -- "specdesk pipeline" "$script $work/pipeline.script $work/table.txt" \
       "specdesk empty script" "$script $work/empty.script"
# The first Python that has numpy (a version manager's python3 may lack the system's packages).
for python in python3 /usr/bin/python3; do
    if "$python" -c "import numpy" 2> /dev/null; then
        set -- "$@" "numpy" "$python $here/pipeline_numpy.py $work/table.txt $work/np_norm.txt $work/np_shifted.txt"
        break
    fi
done
if command -v irafcl > /dev/null; then
    mkdir -p "$work/iraf"
    cp "$work/table.txt" "$work/iraf/table.txt"
    set -- "$@" "IRAF" "cd $work/iraf && rm -f spec.fits norm.fits shifted.fits norm.txt shifted.txt && HOME=$work/iraf irafcl < $here/pipeline_iraf.cl > /dev/null 2>&1"
fi

while [ $# -gt 0 ]; do
    name=$1 command=$2
    shift 2
    printf '%s\n' "== $name"
    if command -v hyperfine > /dev/null; then
        hyperfine --style basic --warmup 3 --runs "$runs" --shell sh "$command" 2>&1 | grep -E "Time|Range"
    else
        start=$(date +%s%N)
        i=0
        while [ $i -lt "$runs" ]; do sh -c "$command" > /dev/null; i=$((i + 1)); done
        echo "  wall mean $(( ($(date +%s%N) - start) / runs / 1000 )) us"
    fi
    if perf stat -r "$runs" sh -c "$command" > /dev/null 2> "$work/perf.txt"; then
        grep -E "task-clock" "$work/perf.txt" | sed 's/^ */  CPU (perf, sh included): /'
    fi
done
