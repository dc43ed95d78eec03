#!/usr/bin/env bash
# Renders a diagram file's screen and its pst-circ, CircuiTikZ and TikZ IEC pictures side by
# side into one PNG, for a person to look at:
#   scripts/compare.sh DIAGRAM.pst [OUT.png]      (OUT defaults to DIAGRAM.png)
# Builds the tool in build/ when it is missing (the tests' packages must be installed:
# scripts/setup.sh --tests).
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 DIAGRAM.pst [OUT.png]" >&2
    exit 2
fi
entree=$(realpath "$1")
sortie=$(realpath -m "${2:-${1%.*}.png}")
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target latex_compare -j"$(nproc)"
outil=$(find build -type f -name latex_compare -perm -u+x | head -n 1)
ASAN_OPTIONS=detect_leaks=0 "$outil" "$entree" "$sortie"
echo "$sortie"
