#!/usr/bin/env python3
"""Start-up and frame-time figures of the desktop game, each beside its floor (a bare GLES
window that only clears and swaps) measured in the same run, as medians of several runs.

Run under a display (scripts/bench.sh sets up Xvfb and two llvmpipe threads)."""
import argparse
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The states the frames are counted in: a recorded input that leads there (played at a fixed
# frame time), then the frames measured while the game stays in that state.
STATES = ["running", "dialog", "inventory", "quests", "pause"]


def run(cmd):
    """The output of `cmd` and the wall clock (Unix ns) just before it started."""
    started = time.time_ns()
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return out, started


def first_frame_ms(cmd):
    out, started = run(cmd)
    at = int(re.search(r"first frame at (\d+)", out).group(1))
    return (at - started) / 1e6


def median_frame_ms(cmd):
    out, _ = run(cmd)
    return float(re.search(r"frame time median ([\d.e+-]+) ms", out).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=str(ROOT / "build-release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--states", nargs="*", default=STATES)
    args = parser.parse_args()
    game = pathlib.Path(args.build) / "src" / "ruvalife"
    bare = pathlib.Path(args.build) / "bench" / "bare_window"
    scratch = tempfile.mkdtemp(prefix="ruva-bench-")
    runs = iter(range(1 << 30))

    def game_cmd(*extra):
        # A fresh data folder each run: a save left by the last one would change the play.
        data = f"{scratch}/{next(runs)}"
        return [str(game), "--data-dir", data, "--lang", "en", *extra]

    # Start: exec to the first swapped menu frame, the game and the bare window taking turns.
    starts, floors = [], []
    for _ in range(args.runs):
        floors.append(first_frame_ms([str(bare), "start"]))
        starts.append(first_frame_ms(game_cmd("--benchmark-frames", "1")))
    start, floor = statistics.median(starts), statistics.median(floors)
    print(f"start: first menu frame {start:.1f} ms, bare window {floor:.1f} ms, "
          f"ratio {start / floor:.2f} (goal <= 1.5)")

    # Frames: each state beside the clear-and-swap floor, taken in turns as well.
    worst = 0.0
    for state in args.states:
        script = ROOT / "bench" / "states" / f"{state}.json"
        times, floors = [], []
        for _ in range(max(args.runs // 2, 1) + 1):
            floors.append(median_frame_ms([str(bare), "frames", str(args.frames)]))
            times.append(median_frame_ms(game_cmd("--replay", str(script),
                                                    "--benchmark-frames", str(args.frames))))
        t, f = statistics.median(times), statistics.median(floors)
        worst = max(worst, t / f)
        print(f"frames {state:9s}: median {t:.2f} ms, floor {f:.2f} ms, ratio {t / f:.2f}")
    print(f"frames worst ratio {worst:.2f} (goal <= 2.5)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
