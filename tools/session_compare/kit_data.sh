# Sourced by compare.sh and run-one.sh: fill_data DIR puts the spectra every session reads into DIR:
# the repository's example tables and real FITS files, and a generated 40000-point table (more
# points than a table holds, so an import asks for a window of X).
fill_data() {
    local repo dir=$1
    repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    mkdir -p "$dir"
    cp "$repo"/examples/*.txt "$repo"/examples/*.fits "$repo"/tests/import/data/spectra/*.fits "$dir"/
    awk 'BEGIN { for (i = 0; i < 40000; i++) printf "%.2f %.5f\n", 4000 + 0.05 * i, 1 + 0.0001 * (i % 5000) }' \
        > "$dir/long_40000.txt"
}
