#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVOLTA_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/ui/voltadraw
