#!/usr/bin/env bash
# Runs specdesk-script under valgrind while it starts both sibling programs (the cutter by "cut left
# right", the calibrator by "GO ON"), and fails on any "definitely lost" block, in the program or in
# the forked children that start the siblings. Valgrind cannot run the sanitized builds, so this uses
# an optimised build of its own in build/leakcheck.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/leakcheck -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPECDESK_SANITIZE=OFF -DSPECDESK_GUI=OFF \
    -DSPECDESK_BENCH=OFF -DSPECDESK_TESTS=OFF >/dev/null
cmake --build build/leakcheck --target specdesk-script

drive=$(mktemp -d)
trap 'rm -rf "$drive"' EXIT
mkdir -p "$drive/VELK/KOLDAR"
for sibling in "$drive/VELK/KOLDAR/ORVENT.exe" "$drive/VELK/Zantrel.exe"; do
    printf '#!/bin/sh\nexit 0\n' >"$sibling"
    chmod +x "$sibling"
done
run() {
    SPECDESK_DRIVE_C="$drive" valgrind --quiet --leak-check=full --errors-for-leak-kinds=definite \
        --error-exitcode=9 build/leakcheck/src/script/specdesk-script - "$@"
}
printf 'click Button19\nclick Button19\n' | run
printf 'answer yes\nclick Button24\n' | run a68s68r
echo "no block definitely lost"
