#!/usr/bin/env bash
# Long random play: SEEDS seeded runs (default 500) of FRAMES frames each (default 20000), on
# fresh data folders (a new game or part-way through the story, as each seed picks) and on each
# milestone save of tests/fixtures/monkey/milestones in turn. Prints the figures; the report and
# data folder of every failing seed are kept in $build/monkey-failures/ to be made a fixture.
# Usage: scripts/monkey.sh [SEEDS] [FRAMES] [FIRST_SEED]; RUVA_BUILD_DIR picks the build folder
# (build-asan: under the sanitizers, whose reports fail the seed), RUVA_JOBS the parallel runs.
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
cd "$(dirname "$0")/.."
seeds="${1:-500}"
frames="${2:-20000}"
first="${3:-1}"
build="${RUVA_BUILD_DIR:-build}"
# A build folder that exists keeps its own configuration (a sanitizer build, say).
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target ruvalife >/dev/null
binary="$PWD/$build/src/ruvalife"
milestones=(fresh $(ls tests/fixtures/monkey/milestones))
work="$(mktemp -d)"
failures="$PWD/$build/monkey-failures"
mkdir -p "$failures"
trap 'rm -rf "$work"' EXIT

run_seed() {
    local seed="$1" start="${milestones[$(( $1 % ${#milestones[@]} ))]}"
    local dir="$work/$seed"
    mkdir -p "$dir"
    if [[ "$start" != fresh ]]; then
        cp "tests/fixtures/monkey/milestones/$start/"*.kfd "$dir/"
    fi
    local status=0
    "$binary" --headless --monkey "$seed" --frames "$frames" --data-dir "$dir" \
        >"$work/$seed.json" 2>"$work/$seed.log" || status=$?
    local played
    played="$(sed -n 's/^  "frames": \([0-9]*\).*/\1/p' "$work/$seed.json")"
    echo "$seed $start $status ${played:-0}" >>"$work/results"
    if [[ "$status" != 0 ]]; then
        mkdir -p "$failures/$seed"
        cp -r "$dir" "$failures/$seed/data"
        cp "$work/$seed.json" "$work/$seed.log" "$failures/$seed/"
        echo "seed $seed ($start) FAILED: $(grep -o '"failure": "[^"]*"' "$work/$seed.json" || echo "exit $status")"
    fi
    rm -rf "$dir"
}
export -f run_seed
export binary frames work failures
export milestones_list="${milestones[*]}"
seq "$first" "$((first + seeds - 1))" |
    xargs -P "$jobs" -I{} bash -c 'milestones=($milestones_list); run_seed {}'
awk '{runs++; frames += $4; if ($3 != 0) failed++}
     END {printf "monkey: %d seeds, %d frames, %d failed\n", runs, frames, failed + 0;
          exit failed > 0}' "$work/results"
