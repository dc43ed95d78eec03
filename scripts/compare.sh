#!/usr/bin/env bash
# Renders a diagram file's screen and its pst-circ, CircuiTikZ and TikZ IEC pictures side by
# side into one PNG, for a person to look at:
#   scripts/compare.sh DIAGRAM.pst [OUT.png]      (OUT defaults to DIAGRAM.png)
# Builds its tool in build/, configured as scripts/run.sh does when it does not exist yet.
# Installs nothing: it names the Debian packages it lacks (scripts/setup.sh installs them).
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 DIAGRAM.pst [OUT.png]" >&2
    exit 2
fi
if [ ! -f "$1" ]; then
    echo "$0: $1: no such file" >&2
    exit 2
fi
entree=$(realpath "$1")
sortie=$(realpath -m "${2:-${1%.*}.png}")
cd "$(dirname "$0")/.."
if ! manquants=$(scripts/setup.sh --manquants); then
    echo "$0: missing Debian packages: $manquants" >&2
    echo "Install them with scripts/setup.sh, or as root: apt-get install $manquants" >&2
    exit 1
fi
if [ -f build/CMakeCache.txt ]; then
    # Again, for tools installed since the folder was configured.
    cmake -S . -B build >/dev/null
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVOLTA_TESTS=OFF >/dev/null
fi
cmake --build build --target latex_compare -j"$(nproc)"
outil=build/latex_compare
ASAN_OPTIONS=detect_leaks=0 "$outil" "$entree" "$sortie"
echo "$sortie"
