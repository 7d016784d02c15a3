#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what the committed .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                  'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp')
clang-format-14 --dry-run --Werror "${files[@]}"
