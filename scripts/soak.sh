#!/usr/bin/env bash
# Soak: one long random-play run, headless on the virtual clock, from the milestone save
# MILESTONE (default episode4; "fresh" for an empty folder). Prints the resident memory at the
# start and after every game hour, and the frame cost of the first and the last hour.
# Usage: scripts/soak.sh [GAME_HOURS] [SEED] [MILESTONE]; RUVA_BUILD_DIR picks the build folder.
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
hours="${1:-4}"
seed="${2:-1}"
milestone="${3:-episode4}"
build="${RUVA_BUILD_DIR:-build}"
# A build folder that exists keeps its own configuration (a sanitizer build, say).
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target ruvalife >/dev/null
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
if [[ "$milestone" != fresh ]]; then
    cp "tests/fixtures/monkey/milestones/$milestone/"*.kfd "$dir/"
fi
hour=$((60 * 60 * 60))
status=0
"$build/src/ruvalife" --headless --monkey "$seed" --frames $((hours * hour)) \
    --soak-every "$hour" --data-dir "$dir" 2>&1 >"$dir/report.json" | grep '^soak' | tee "$dir/soak" ||
    true
grep -q '"ok": true' "$dir/report.json" || status=1
cat "$dir/report.json"
awk 'NR == 1 {first = $7} NR == 2 {firstCost = $9} {last = $7; lastCost = $9}
     END {printf "soak: rss %d KiB at start, %d KiB at the end; frame cost %.1f us in the first hour, %.1f us in the last\n", first, last, firstCost, lastCost}' "$dir/soak"
exit "$status"
