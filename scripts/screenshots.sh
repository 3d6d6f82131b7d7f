#!/usr/bin/env bash
# Builds the game and draws every screen in English and Russian under a virtual X display,
# saving the pictures the README shows into docs/screenshots/ (NAME-en.png, NAME-ru.png).
# RUVA_BUILD_DIR picks the build folder (default: build).
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${RUVA_BUILD_DIR:-build}"
out="$PWD/docs/screenshots"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVA_DESKTOP=ON >/dev/null
cmake --build "$build" -j"$jobs" --target ruva_tests
mkdir -p "$out"
rm -f "$out"/*.png
RUVA_SCREENSHOTS_DIR="$out" xvfb-run -a -s "-screen 0 1800x1800x24" \
    "$build/tests/ruva_tests" --gtest_filter='ScreensVisualTest.*:*TownMapPictures.*'
ls "$out"
