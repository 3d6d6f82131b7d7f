#!/usr/bin/env bash
# The desktop game's start and per-state frame times against a bare window's, on Mesa's
# software renderer with two threads under a virtual display (see README "Benchmarks").
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DRUVA_TESTS=OFF >/dev/null
cmake --build build-release -j"$jobs" --target ruvalife bare_window >/dev/null
xvfb-run -a -s "-screen 0 1024x1400x24" env LP_NUM_THREADS=2 python3 scripts/bench.py "$@"
