#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build a process per
# test and then all in one process, a headless build without the desktop backends, and one
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
# The window tests draw through Mesa under a virtual X display, kept up between windows: a
# display that resets as each test's window closes refuses the next one now and then.
(cd build && xvfb-run -a -s "-screen 0 1800x1800x24 -noreset" ctest --output-on-failure -j"$jobs")
# The whole binary once more as one process: every test must also pass after the others.
(cd build && xvfb-run -a -s "-screen 0 1800x1800x24 -noreset" tests/ruva_tests)

# Without the window, renderer and sound backends the game, its art and every test that needs
# no window still build and pass. Built without debug information, which a small machine would
# spend minutes on: a failure here is looked into in the build above.
cmake -S . -B build-headless -DCMAKE_BUILD_TYPE=Release -DRUVA_DESKTOP=OFF -DRUVA_BENCH=OFF >/dev/null
cmake --build build-headless -j"$jobs"
(cd build-headless && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRUVA_SANITIZE=ON -DRUVA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs")

# The browser build, served on localhost and played in headless Chromium.
bash scripts/web-test.sh
