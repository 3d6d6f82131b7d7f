#!/usr/bin/env python3
"""Start-up and frame-time figures of the desktop game, each beside its floor (a bare GLES
window that only clears and swaps) measured in the same run, as medians of several runs.
Each state's frames are also put beside its own pixel floor: the bare window drawing, once,
as much of the screen with each kind of fragment as the state's last frame shows (the game
measures that coverage at the end of its benchmark), with the cheapest shader of the kind.
Beside them go the worst frame against the median, and the peak resident memory against the
bare window's.

Each state is reached by playing the start of a walkthrough recorded by the game's own bot
(so the states follow the game as it changes), and checked in a windowless run before it is
measured: a recording that no longer reaches its state stops the benchmark.

Run under a display (scripts/bench.sh sets up Xvfb and two llvmpipe threads); --check-states
needs none."""
import argparse
import json
import os
import pathlib
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEY_I, KEY_Q, KEY_ESCAPE = 105, 113, 27
# The kinds of full-screen fragments the bare window can shade (bench/floor/bare_window.cpp).
FILLS = ["flat", "flat-depth", "flat-blend", "texture", "texture-nearest", "texture-blend"]


def key(code):
    """The two frames of a key pressed and let go."""
    return [{"down": [code], "held": False, "pos": [0.0, 0.0]},
            {"up": [code], "held": False, "pos": [0.0, 0.0]}]


# Each state: the walkthrough's first `cut` frames, then `keys`; measured after all of that,
# or from frame `warmup` on for a run that goes on under the walkthrough's own input.
# `check` says what the state is, on the windowless run's --dump-state at the last frame.
STATES = {
    "running": {"cut": 1400, "warmup": 1090, "keys": [], "check": "hero runs"},
    "dialog": {"cut": 152, "keys": [], "check": "/LevelHudCanvas/TaskPanel/Dialog"},
    "inventory": {"cut": 240, "keys": key(KEY_I), "check": "/LevelPanelsCanvas/Inventory"},
    "quests": {"cut": 240, "keys": key(KEY_Q), "check": "/LevelPanelsCanvas/QuestLog"},
    "pause": {"cut": 240, "keys": key(KEY_ESCAPE), "check": "/LevelPanelsCanvas/Pause"},
}
HERO = "HeroRichPref(Clone)"


def run(cmd):
    """The output of `cmd` and the wall clock (Unix ns) just before it started."""
    out, started, _ = run_measured(cmd)
    return out, started


def run_measured(cmd):
    """As run, and the peak resident memory of `cmd` in KB."""
    started = time.time_ns()
    with subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True) as proc:
        out = proc.stdout.read()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise subprocess.CalledProcessError(proc.returncode, cmd, out)
    return out, started, usage.ru_maxrss


def first_frame_ms(cmd):
    out, started = run(cmd)
    at = int(re.search(r"first frame at (\d+)", out).group(1))
    return (at - started) / 1e6


def median_frame_ms(cmd):
    return frame_figures(cmd)["median"]


def frame_figures(cmd):
    """The median and worst frame (ms), the peak memory (KB) and, from the game, the share of
    the screen each kind of fragment covers."""
    out, _, peak = run_measured(cmd)
    number = r"([\d.e+-]+)"
    figures = {
        "median": float(re.search(rf"frame time median {number} ms", out).group(1)),
        "worst": float(re.search(rf"worst {number} ms", out).group(1)),
        "peak": peak,
    }
    made = re.search(r"uploads after the first measured frame (\d+)", out)
    if made:
        figures["made"] = int(made.group(1))
    coverage = re.search(r"coverage (.*)", out)
    if coverage:
        words = coverage.group(1).split()
        figures["coverage"] = {k: float(v) for k, v in zip(words[::2], words[1::2])}
    return figures


def floor_bands(coverage):
    """The bare window's KIND=SHARE arguments for a state's coverage (the clear costs nothing
    beyond the clear-and-swap floor)."""
    return [f"{kind}={share:.4f}" for kind, share in coverage.items()
            if kind != "clear" and share > 0.0]


def active_objects(dump):
    """Paths of the objects active in the scene of a --dump-state file."""
    found = {}

    def walk(o, path, active):
        here = f"{path}/{o['name']}"
        active = active and o.get("active", True)
        found[here] = (active, o.get("position"))
        for child in o.get("children", []):
            walk(child, here, active)

    for root in json.loads(pathlib.Path(dump).read_text())["objects"]:
        walk(root, "", True)
    return found


class Bench:
    def __init__(self, build, frames):
        self.game = pathlib.Path(build) / "src" / "ruvalife"
        self.bare = pathlib.Path(build) / "bench" / "bare_window"
        self.frames = frames
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="ruva-bench-"))
        self.runs = 0

    def data_dir(self):
        # A fresh data folder each run: a save left by the last one would change the play.
        self.runs += 1
        return str(self.scratch / f"data{self.runs}")

    def game_cmd(self, *extra):
        return [str(self.game), "--data-dir", self.data_dir(), "--lang", "en", *extra]

    def record_states(self):
        """Writes each state's recording from one walkthrough; returns their paths."""
        walk = self.scratch / "walk.json"
        # The bot plays only as far as the last cut (so it reports the story unfinished).
        longest = max(state["cut"] for state in STATES.values())
        subprocess.run(self.game_cmd("--headless", "--autoplay", "--frames", str(longest),
                                     "--record", str(walk)), capture_output=True, check=False)
        if not walk.exists():
            sys.exit("the walkthrough bot recorded nothing")
        recording = json.loads(walk.read_text())
        paths = {}
        for name, state in STATES.items():
            cut = dict(recording, frames=recording["frames"][:state["cut"]] + state["keys"])
            paths[name] = self.scratch / f"{name}.json"
            paths[name].write_text(json.dumps(cut))
        return paths

    def measured_from(self, name, path):
        frames = len(json.loads(path.read_text())["frames"])
        return min(STATES[name].get("warmup", frames), frames)

    def objects_at(self, path, frame):
        dump = self.scratch / "dump.json"
        run(self.game_cmd("--headless", "--replay", str(path), "--frames", str(frame),
                          "--dump-state", str(dump)))
        return active_objects(dump)

    def check(self, name, path):
        """None when the recording reaches its state for every measured frame, else why not."""
        start = self.measured_from(name, path)
        end = self.objects_at(path, start + self.frames)
        want = STATES[name]["check"]
        if want == "hero runs":
            # Still running near the end: it moved over the last sixth of the measured frames.
            before = self.objects_at(path, start + self.frames * 5 // 6)[f"/{HERO}"][1]
            after = end[f"/{HERO}"][1]
            return None if before != after else f"the hero stands still at {after}"
        active = end.get(want, (False, None))[0]
        return None if active else f"{want} is not shown at the last measured frame"

    def frame_args(self, name, path):
        args = ["--replay", str(path), "--benchmark-frames", str(self.frames)]
        if "warmup" in STATES[name]:
            args += ["--benchmark-warmup", str(STATES[name]["warmup"])]
        return args


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=str(ROOT / "build-release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--states", nargs="*", default=list(STATES))
    parser.add_argument("--check-states", action="store_true",
                        help="only check that each recording reaches its state")
    parser.add_argument("--shots", help="a folder for a screenshot of each measured state")
    parser.add_argument("--fills", action="store_true",
                        help="also measure one full screen of each kind of fragment in the "
                             "bare window, beside its floor: what a screen of pixels costs")
    parser.add_argument("--write-states", metavar="DIR",
                        help="only write the checked recordings to DIR (NAME.json, and "
                             "states.json: the frame each one is measured from), for the "
                             "browser's benchmark")
    args = parser.parse_args()
    bench = Bench(args.build, args.frames)
    paths = bench.record_states()
    faults = {name: bench.check(name, paths[name]) for name in args.states}
    for name, fault in faults.items():
        print(f"state {name:9s}: {fault or 'reached'}")
    if any(faults.values()):
        print("a state's recording no longer reaches it: adjust STATES in scripts/bench.py")
        return 1
    if args.check_states:
        return 0
    if args.write_states:
        out = pathlib.Path(args.write_states)
        out.mkdir(parents=True, exist_ok=True)
        starts = {}
        for name in args.states:
            (out / f"{name}.json").write_text(paths[name].read_text())
            starts[name] = bench.measured_from(name, paths[name])
        (out / "states.json").write_text(json.dumps(starts))
        return 0

    # Start: exec to the first swapped menu frame, the game and the bare window taking turns.
    starts, floors = [], []
    for _ in range(args.runs):
        floors.append(first_frame_ms([str(bench.bare), "start"]))
        starts.append(first_frame_ms(bench.game_cmd("--benchmark-frames", "1")))
    start, floor = statistics.median(starts), statistics.median(floors)
    print(f"start: first menu frame {start:.1f} ms, bare window {floor:.1f} ms, "
          f"ratio {start / floor:.2f} (goal <= 1.5)")

    # Frames: each state beside the clear-and-swap floor and its own pixel floor, taken in
    # turns as well. The pixel floor is drawn from the coverage of the state's first run.
    worst = {"clear": 0.0, "pixels": 0.0, "hitch": 0.0, "memory": 0.0}
    for name in args.states:
        games, pixels, bares = [], [], []
        # Measured in a run of its own: drawing it offscreen takes memory the frames do not.
        coverage = frame_figures(bench.game_cmd(*bench.frame_args(name, paths[name]),
                                                "--benchmark-coverage"))["coverage"]
        bare = [str(bench.bare), "frames", str(args.frames)]
        for _ in range(max(args.runs // 2, 1) + 1):
            bares.append(frame_figures(bare))
            games.append(frame_figures(bench.game_cmd(*bench.frame_args(name, paths[name]))))
            floor = [str(bench.bare), "floor", str(args.frames)]
            pixels.append(frame_figures(floor + floor_bands(coverage)))
        if args.shots:
            shot = pathlib.Path(args.shots) / f"{name}.png"
            shot.parent.mkdir(parents=True, exist_ok=True)
            run(bench.game_cmd(*bench.frame_args(name, paths[name]), "--screenshot", str(shot)))
        t = statistics.median(g["median"] for g in games)
        f = statistics.median(b["median"] for b in bares)
        p = statistics.median(x["median"] for x in pixels)
        hitch = statistics.median(g["worst"] / g["median"] for g in games)
        peak = statistics.median(g["peak"] for g in games)
        bare_peak = statistics.median(b["peak"] for b in bares)
        # The pixel floor compiles a shader of each kind, which a bare window does not: what
        # the software rasteriser's compiler takes alone, beside the bare window's.
        floor_peak = statistics.median(x["peak"] for x in pixels)
        ratios = {"clear": t / f, "pixels": t / p, "hitch": hitch, "memory": peak / bare_peak}
        worst = {k: max(v, ratios[k]) for k, v in worst.items()}
        cover = " ".join(f"{k} {v:.2f}" for k, v in coverage.items() if v > 0.005)
        print(f"frames {name:9s}: median {t:.2f} ms, clear-and-swap floor {f:.2f} ms, ratio "
              f"{ratios['clear']:.2f}; pixel floor {p:.2f} ms, ratio {ratios['pixels']:.2f}; "
              f"worst frame {hitch:.2f}x the median; peak memory {peak:.0f} KB, bare window "
              f"{bare_peak:.0f} KB, ratio {ratios['memory']:.2f} (pixel floor {floor_peak:.0f} KB)")
        made = max(g["made"] for g in games)
        print(f"  coverage {name}: {cover}; made after the first measured frame: {made}")
    print(f"frames worst ratios: clear-and-swap {worst['clear']:.2f} (for information), pixel "
          f"floor {worst['pixels']:.2f} (goal <= 1.3), worst frame {worst['hitch']:.2f}x the "
          f"median (goal <= 2), memory {worst['memory']:.2f} (goal <= 1.3)")
    if args.fills:
        measure_fills(bench, args)
    return 0


def measure_fills(bench, args):
    """Each kind of full-screen fragment beside the clear-and-swap floor, taken in turns."""
    frames = [str(bench.bare), "frames", str(args.frames)]
    for kind in FILLS:
        times, floors = [], []
        for _ in range(max(args.runs // 2, 1) + 1):
            floors.append(median_frame_ms(frames))
            times.append(median_frame_ms(frames + [kind]))
        t, f = statistics.median(times), statistics.median(floors)
        print(f"fill {kind:15s}: one full screen {t:.2f} ms, floor {f:.2f} ms, "
              f"ratio {t / f:.2f}")


if __name__ == "__main__":
    sys.exit(main())
