#!/bin/sh
# A survey batch: COUNT copies (default 1000) of the shared SDSS spectrum under their own names, each
# fitted with the "Continuum" panel and measured at two lines, with --catalogue and --keep results, on
# one job and on two. Reports spectra per second, the bytes the program wrote per spectrum (write
# calls, /proc/PID/io wchar) and the bytes kept per spectrum; then the same work with Debian's
# python3-specutils in one Python loop over PY_COUNT copies (default 20), and the ratio.
#   bench/survey_batch.sh [BUILD_DIR]      (default build/release)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/release}" && pwd)
program=$build/src/script/specdesk-script
spectrum=${SPECTRUM:-/work/shared/data/spectra/spec-0266-51602-0031.fits}
count=${COUNT:-1000}
py_count=${PY_COUNT:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/spectra"
i=1
while [ "$i" -le "$count" ]; do
    ln -s "$spectrum" "$work/spectra/spec-$i.fits"
    i=$((i + 1))
done
ls "$work"/spectra/*.fits > "$work/spectra.list"

# The measurements: Hβ and Hα of the rest frame at the redshift of the table (the same for every copy).
cat > "$work/survey.script" <<'SCRIPT'
click ContinuumFit1
rest mark 4840 4880
rest mark 6540 6590
SCRIPT
python3 - "$work/spectra.list" "$work/params.csv" <<'PY'
import sys
with open(sys.argv[2], "w") as table:
    table.write("file,z\n")
    for line in open(sys.argv[1]):
        table.write(line.strip() + ",0.02\n")
PY

# Runs the batch and prints: seconds, bytes written by the process.
run_batch() {
    python3 - "$program" "$@" <<'PY'
import os, subprocess, sys, time
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)  # ended, not yet reaped: its counters remain
seconds = time.monotonic() - start
written = 0
with open("/proc/%d/io" % child.pid) as io:
    for line in io:
        if line.startswith("wchar:"):
            written = int(line.split()[1])
status = child.wait()
print("%.3f %d %d" % (seconds, written, status))
PY
}

for jobs in 1 2; do
    out="$work/out-$jobs"
    set -- $(run_batch "$work/survey.script" --files-from "$work/spectra.list" --params "$work/params.csv" \
        --out "$out" --jobs "$jobs" --catalogue "$out.csv" --keep results)
    kept=$(du -sb "$out" "$out.csv" | awk '{ s += $1 } END { print s }')
    rows=$(($(wc -l < "$out.csv") - 1))
    awk -v s="$1" -v w="$2" -v k="$kept" -v n="$count" -v j="$jobs" -v st="$3" -v r="$rows" 'BEGIN {
        printf "specdesk %d job(s): %d spectra in %.2f s = %.1f spectra/s, %.0f bytes written and %.0f kept per spectrum, %d catalogue rows, exit %d\n",
               j, n, s, n / s, w / n, k / n, r, st }'
    if [ "$jobs" = 1 ]; then one_rate=$(awk -v s="$1" -v n="$count" 'BEGIN { print n / s }'); fi
done

python=${PYTHON:-/usr/bin/python3}
if "$python" -c "import specutils" 2>/dev/null; then
    head -n "$py_count" "$work/spectra.list" > "$work/py.list"
    "$python" - "$work/py.list" "$one_rate" <<'PY'
import sys, time, warnings
import astropy.units as u
from specutils import Spectrum1D, SpectralRegion
from specutils.fitting import fit_generic_continuum
from specutils.analysis import equivalent_width
warnings.simplefilter("ignore")
files = [line.strip() for line in open(sys.argv[1])]
z = 0.02
start = time.monotonic()
for name in files:
    spectrum = Spectrum1D.read(name, format="SDSS-III/IV spec")
    continuum = fit_generic_continuum(spectrum)(spectrum.spectral_axis)
    normalised = spectrum / continuum
    for low, high in ((4840, 4880), (6540, 6590)):
        equivalent_width(normalised, regions=SpectralRegion(low * (1 + z) * u.AA, high * (1 + z) * u.AA))
seconds = time.monotonic() - start
rate = len(files) / seconds
print("specutils: %d spectra in %.2f s = %.2f spectra/s (%.0f ms each); specdesk on one job is %.0f times as fast"
      % (len(files), seconds, rate, 1000 / rate, float(sys.argv[2]) / rate))
PY
else
    echo "specutils: not installed (apt-get install python3-specutils)"
fi
