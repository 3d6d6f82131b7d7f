#!/usr/bin/env bash
# Regenerates the contact sheets of the game's drawn pictures in docs/art (items, faces, HUD
# states, speech bubbles, the town's places, house variants and street things with the animals).
# Usage: bash scripts/art-sheets.sh [build-dir]
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target ruva_art_sheets -j"$jobs" >/dev/null
"$build/ruva_art_sheets" "$root/docs/art"
echo "wrote $root/docs/art"
