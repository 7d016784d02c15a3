#!/usr/bin/env bash
# Writes examples/halpha_linear.fits: the spectrum of examples/halpha_two_column.txt exported by the
# program itself (File > Export spectrum as FITS...), a 1-D image with a linear axis.
#   tools/make_example_fits.sh [build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
drive="$(mktemp -d)"
trap 'rm -rf "$drive"' EXIT
mkdir -p "$drive/VELK/KOLDAR"
SPECDESK_DRIVE_C="$drive" "$build/src/setup/specdesk-setup" >/dev/null
SPECDESK_DRIVE_C="$drive" "$build/src/script/specdesk-script" - examples/halpha_two_column.txt <<SCRIPT
text Edit8 H-alpha example
answer save $PWD/examples/halpha_linear.fits
click FileExportFits1
SCRIPT
