#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it on the main menu.
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF >/dev/null
cmake --build build-release -j"$jobs" --target ruvalife
exec ./build-release/src/ruvalife "$@"
