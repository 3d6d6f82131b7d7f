#!/usr/bin/env bash
# Draws a spectrogram of every sound the game plays into docs/sounds/, with its length, and
# writes docs/sounds/README.md listing them. Needs sox (scripts/install-deps.sh installs it).
# Usage: bash scripts/sound-sheets.sh [BUILD_DIR]   (default: build)
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/sounds"
command -v sox >/dev/null || { echo "sox is missing: bash scripts/install-deps.sh" >&2; exit 1; }
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target ruva_sounds -j"$jobs" >/dev/null
wavs="$(mktemp -d)"
trap 'rm -rf "$wavs"' EXIT
"$build/ruva_sounds" "$wavs"

# What each clip is for, as the player hears it.
declare -A meaning=(
    [AudioClick]="a level button is pressed"
    [sfx-click]="a menu or map button is pressed"
    [AudioButtonTap]="the hero steps on a ground button"
    [AudioDialogDo]="a dialog opens"
    [AudioActionSucc]="an action worked: a rising arpeggio"
    [AudioActionFail]="an action did not work: two falling buzzes"
    [AudioQuestCompleted]="a quest is completed: a climbing chord"
    [AudioGameWin]="the level is won: the fanfare"
    [AudioGameLose]="the level is lost: the falling jingle"
    [AudioKeyCollected]="a gold key is picked up"
    [AudioTimeCollected]="a time bonus is picked up: two clock strokes"
    [AudioRollStartCollected]="a boulder starts rolling: a rumble"
    [AudioBugBowed]="an enemy is beaten: a springy fall"
    [AudioJumpYo]="a jump pad throws the hero"
    [AudioMoneySpend]="money is paid: the till rings"
    [AudioHurryUp]="time is running out: an alarm"
    [AudioTimeTick]="each of the last ten seconds: a tick"
    [AudioHeroMove]="the hero sets off: a whoosh"
    [AudioBlow1]="the hero is hit: a thud"
    [AudioMagicDo]="the wizard casts a spell"
    [MusicSting]="the level's tune, looping"
    [music-menu]="the menu's tune, looping"
)

rm -f "$out"/*.png
mkdir -p "$out"
{
    echo "# The game's sounds"
    echo
    echo "Every sound is made by code (src/art/SoundSynth.cpp). Each picture is a spectrogram:"
    echo "time runs to the right, pitch rises upwards, brighter is louder. Regenerate them with"
    echo '`bash scripts/sound-sheets.sh`.'
    echo
    echo "| Clip | When it plays | Length | Picture |"
    echo "| --- | --- | --- | --- |"
} > "$out/README.md"
for wav in "$wavs"/*.wav; do
    name="$(basename "$wav" .wav)"
    length="$(sox --i -D "$wav")"
    seconds="$(printf '%.2f s' "$length")"
    width=600
    # Short effects get a zoomed time axis; the tunes their whole minute and more.
    sox "$wav" -n rate 22050 spectrogram -o "$out/$name.png" -x "$width" -y 160 -z 80 \
        -t "$name ($seconds)" -c "Ruva Life"
    echo "| \`$name\` | ${meaning[$name]:-} | $seconds | ![$name]($name.png) |" >> "$out/README.md"
done
echo "Wrote $(ls "$out"/*.png | wc -l) pictures into $out"
