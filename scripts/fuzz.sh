#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz and runs every target (or the ones named) for the given number of seconds,
# all at the same time, each on its seed corpus.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
# Each target works in build-fuzz/runs/<target>/: its log (fuzz-0.log), any crash, leak or
# timeout input, and the corpus it grew (the seeds in fuzz/corpus/ stay as committed).
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer -g"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRUVA_FUZZ=ON -DRUVA_TESTS=OFF -DRUVA_BENCH=OFF -DRUVA_DESKTOP=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
# Only the fuzz targets: the rest of the tree is built and tested with g++.
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    run="$build/runs/$target"
    mkdir -p "$run/corpus"
    # What an earlier run found stays only until this one starts.
    rm -f "$run"/fuzz-*.log "$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-*
    seeds=()
    [ -d "$root/fuzz/corpus/$target" ] && seeds=("$root/fuzz/corpus/$target")
    (cd "$run" && "$build/fuzz/$target" -max_total_time="$seconds" -jobs=1 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 corpus "${seeds[@]}" >/dev/null 2>&1) &
done
wait

status=0
for target in "${targets[@]}"; do
    log="$build/runs/$target/fuzz-0.log"
    execs="$(grep -m1 '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)"
    time="$(grep -m1 '^Done ' "$log" | sed -E 's/.* in ([0-9]+) second.*/\1/' || true)"
    if grep -qE '^==[0-9]+==ERROR|runtime error|^artifact_prefix|Test unit written' "$log"; then
        echo "$target: FINDING after ${execs:-?} execs, see $log"
        status=1
    else
        echo "$target: ${time:-?} s, ${execs:-?} execs, no finding"
    fi
done
exit $status
