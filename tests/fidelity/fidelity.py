#!/usr/bin/env python3
"""Pixel fidelity: the product under wine32 and the native program on our layer, side by side.

Both are driven through the same states with the same real input, in two runs: the program as it
starts, and the program refusing its first window (the fatal-error box: on the platform's side its
fault-injecting build, which the conformance run makes; the layer injects the same failure
itself). After each state the whole 1024x768 screen of each is captured and compared with zero
tolerance, except inside the regions that departures.txt lists, each with the reason the layer
departs and the most pixels it may differ there. The wine prefix is set up like the layer: its
classic colours, the layer's face for the default GUI font, and the platform's symbol font for the
caption's close button and the system menu.

Prints `PASS state` or `FAIL state: why` per state and a closing `N passed, M failed` line; the
pictures of every state (platform, layer, differences in red) go to build/fidelity/, with
side-by-side.png: the main window with its box open, the platform's left and the layer's right
(docs/platform-and-layer.png is a copy).
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "tests"))
sys.path.insert(0, str(ROOT / "tests" / "conformance"))

from harness import (POLL_TRIES, Failure, Prefix, Product, Screen, Session,  # noqa: E402
                     pe_machine)
from program_layout import BUTTON, CHECK_BOX_1, OUTER_SIZE  # noqa: E402
from run import build_state_reader  # noqa: E402  the conformance runner's

WORK = ROOT / "build" / "fidelity"
SCREEN = (1024, 768)
LOCALE = "zh_CN.UTF-8"
SETTLE_TRIES = 40
SETTLE_INTERVAL = 0.15

# The X root shows black where the layer's headless screen shows its desktop colour.
DESKTOP = (bytes([0, 0, 0]), bytes([0, 128, 128]))

# The main window, centred on the screen (left, top, width, height), and a point on its caption,
# clear of its icon and close button.
MAIN_WINDOW = ((SCREEN[0] - OUTER_SIZE[0]) // 2, (SCREEN[1] - OUTER_SIZE[1]) // 2, *OUTER_SIZE)
CAPTION = (MAIN_WINDOW[0] + 120, MAIN_WINDOW[1] + 11)

# A chain of states: a name, what a person does to reach it from the one before (keys by the
# layer's script names, a click at a screen point, or FOCUS_DESKTOP), and what the state reader
# then says on the platform's side.
STATES = [
    ("start", [], lambda s: s.get("focus") == str(CHECK_BOX_1)),
    ("check-box-checked", ["SPACE"], lambda s: s.numbers("checks") == (1, 0, 0, 0)),
    ("focus-on-button", ["TAB", "TAB", "TAB", "TAB"], lambda s: s.get("focus") == str(BUTTON)),
    ("box-open", ["SPACE"], lambda s: s.get("box") == "open"),
    # Wine without a window manager leaves no window active when the box closes, where the
    # platform activates the main window again: a person clicks its caption, on both sides.
    ("box-closed", ["RETURN", CAPTION],
     lambda s: s.get("box") == "none" and s.get("active") == "main"
     and s.get("focus") == str(BUTTON)),
    ("system-menu-open", ["ALT+SPACE"], None),
]

# The X input focus on the desktop, as a click there gives it under a window manager. The layer's
# desktop has no such focus to take: its script leaves the step out.
FOCUS_DESKTOP = "FOCUS_DESKTOP"
# A point on the caption of the error box, 230 x 129 and centred.
ERROR_BOX_CAPTION = (SCREEN[0] // 2, (SCREEN[1] - 129) // 2 + 11)
# The product refuses its first window: the fatal-error box, alone on the screen. Wine without a
# window manager activates that box before it makes it the foreground window and so draws its
# caption inactive, though the box is the active window (the platform draws the first window of a
# program active); a person gives the desktop the focus and clicks the box's caption, which wine
# then draws active. The layer's box is active from the start, and the click leaves it so.
FATAL_STATES = [
    ("fatal-error-box", [FOCUS_DESKTOP, ERROR_BOX_CAPTION], lambda s: s.get("box") == "open"),
]


class Run:
    """One start of the program, with these environment variables (on the platform's side, in the
    build that reads them, if other than the product), and the chain of states it is taken
    through once `opened` holds."""

    def __init__(self, build, variables, opening, opened, states):
        self.build, self.variables, self.states = build, variables, states
        self.opening, self.opened = opening, opened


RUNS = [
    Run(None, {}, "the main window appearing",
        lambda s: s.get("main") == "found" and s.get("focus") != "none", STATES),
    Run("faults", {"LW_FAIL_CREATE_WINDOW_AT": 1}, "the error box opening",
        lambda s: s.get("box") == "open", FATAL_STATES),
]
ALL_STATES = [state for run in RUNS for state in run.states]
XDOTOOL_KEYS = {"SPACE": "space", "TAB": "Tab", "RETURN": "Return", "ESCAPE": "Escape",
                "ALT+SPACE": "alt+space"}


def layer_commands(step):
    if step == FOCUS_DESKTOP:
        return []
    return [f"click {step[0]} {step[1]}" if isinstance(step, tuple) else f"key {step}"]


def platform_step(session, step):
    if step == FOCUS_DESKTOP:
        session.xdotool("search", "--maxdepth", "0", "--name", "", "windowfocus")  # the root window
    elif isinstance(step, tuple):
        session.click(*step)
    else:
        session.xdotool("key", XDOTOOL_KEYS[step])


# ---- Pictures -----------------------------------------------------------------------------------

class Picture:
    """An RGB picture as rows of bytes."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def read(path):
        """From a picture file."""
        data = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"], check=True,
                              stdout=subprocess.PIPE).stdout
        magic, size, depth, pixels = data.split(b"\n", 3)
        width, height = map(int, size.split())
        return Picture(width, height, pixels)

    def row(self, y):
        return self.pixels[y * self.width * 3:(y + 1) * self.width * 3]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return self.pixels[offset:offset + 3]

    def save(self, path):
        with tempfile.NamedTemporaryFile(suffix=".ppm") as raw:
            raw.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.pixels)
            raw.flush()
            subprocess.run(["convert", raw.name, str(path)], check=True)


def differences(platform, layer):
    """The points where the two pictures differ; the desktop counts as the same on both."""
    points = []
    for y in range(platform.height):
        a, b = platform.row(y), layer.row(y)
        if a == b:
            continue
        for x in range(platform.width):
            pa, pb = a[x * 3:x * 3 + 3], b[x * 3:x * 3 + 3]
            if pa != pb and (pa, pb) != DESKTOP:
                points.append((x, y))
    return points


def difference_picture(platform, points):
    """The platform's picture, faded, with the differing points in red."""
    faded = bytearray(b // 2 + 128 for b in platform.pixels)
    for x, y in points:
        offset = (y * platform.width + x) * 3
        faded[offset:offset + 3] = b"\xff\x00\x00"
    return Picture(platform.width, platform.height, bytes(faded))


# ---- Departures -----------------------------------------------------------------------------------

class Departure:
    def __init__(self, state, rect, most, reason):
        self.state, self.rect, self.most, self.reason = state, rect, most, reason

    def holds(self, point):
        x, y = point
        left, top, width, height = self.rect
        return left <= x < left + width and top <= y < top + height


def read_departures(path):
    """Lines `STATE X Y W H MOST reason...`; '#' starts a comment; STATE may be '*'."""
    departures = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split(None, 6)
        if len(fields) < 7:
            raise ValueError(f"{path.name}:{number}: want STATE X Y W H MOST REASON")
        state, numbers, reason = fields[0], [int(n) for n in fields[1:6]], fields[6]
        departures.append(Departure(state, tuple(numbers[:4]), numbers[4], reason))
    return departures


def judge(state, points, departures):
    """None when the state passes, else why not."""
    listed = [d for d in departures if d.state in (state, "*")]
    counts = {id(d): 0 for d in listed}
    unlisted = []
    for point in points:
        home = next((d for d in listed if d.holds(point)), None)
        if home is None:
            unlisted.append(point)
        else:
            counts[id(home)] += 1
    problems = []
    if unlisted:
        xs, ys = [p[0] for p in unlisted], [p[1] for p in unlisted]
        problems.append(f"{len(unlisted)} pixels differ outside the listed departures, within "
                        f"({min(xs)}, {min(ys)})-({max(xs)}, {max(ys)})")
    for d in listed:
        if counts[id(d)] > d.most:
            problems.append(f"{counts[id(d)]} pixels differ in the departure at {d.rect}, "
                            f"which allows {d.most}")
    for d in listed:
        print(f"     departure {d.rect}: {counts[id(d)]} of at most {d.most} pixels: {d.reason}")
    return "; ".join(problems) or None


# ---- The two sides -----------------------------------------------------------------------------

def layer_pictures(native, shots):
    """Runs the native program headless through each chain; returns one picture per state."""
    for name, _, _ in ALL_STATES:
        (shots / (name + ".layer.png")).unlink(missing_ok=True)  # a picture from an earlier run
    for run in RUNS:
        commands = []
        for name, steps, _ in run.states:
            commands += [command for step in steps for command in layer_commands(step)]
            commands.append(f"shot {shots / (name + '.layer.png')}")
        commands += ["key ESCAPE", "key ESCAPE"]
        env = dict(os.environ, LW_SCREEN=f"{SCREEN[0]}x{SCREEN[1]}", LW_SCRIPT=";".join(commands),
                   **{name: str(value) for name, value in run.variables.items()})
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        subprocess.run([str(native)], env=env, cwd=shots, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
    pictures = {}
    for name, _, _ in ALL_STATES:
        path = shots / (name + ".layer.png")
        pictures[name] = Picture.read(path) if path.exists() else None
    return pictures


def settled_screen(screen):
    """The screen once two captures in a row agree: the program has painted what it will."""
    last = Picture(*screen.pixels())
    for _ in range(SETTLE_TRIES):
        time.sleep(SETTLE_INTERVAL)
        now = Picture(*screen.pixels())
        if now.pixels == last.pixels:
            return now
        last = now
    return last


def platform_pictures(session, paths):
    """Runs the product under wine through each chain; returns one picture per state. `paths`
    has the program to start for each build."""
    pictures = {}
    for run in RUNS:
        if run.build not in paths:
            print(f"the platform's {run.build} build is missing: its states have no picture")
            continue
        program = session.start(paths[run.build], **run.variables)
        try:
            session.wait_for(run.opening, run.opened, tries=4 * POLL_TRIES)
            for name, steps, reached in run.states:
                for step in steps:
                    platform_step(session, step)
                if reached:
                    session.wait_for(name, reached)
                else:
                    time.sleep(1)  # nothing to ask the state reader: give the platform time
                pictures[name] = settled_screen(session.screen)
        except Failure as failure:
            print(f"the platform's chain stopped: {failure}", flush=True)
        finally:
            program.end()
    return pictures


def side_by_side(state, rect, path):
    """The platform's and the layer's picture of one state, cut to `rect`, next to each other."""
    left, top, width, height = rect
    crop = f"{width}x{height}+{left}+{top}"
    subprocess.run(["convert", "(", str(WORK / f"{state}.platform.png"), "-crop", crop, "+repage",
                    ")", "(", str(WORK / f"{state}.layer.png"), "-crop", crop, "+repage", ")",
                    "-background", "white", "-splice", "8x0", "+append", "-chop", "8x0",
                    str(path)], check=True)


# ---- The run ------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", type=Path, default=ROOT / "build" / "win32" / "lanxiu.exe",
                        help="the product (default: the win32 build)")
    parser.add_argument("--faults", type=Path,
                        default=ROOT / "build" / "win32" / "lanxiu_create_window_faults.exe",
                        help="the product with failures injected (default: the win32 build's, "
                             "which the conformance run makes)")
    parser.add_argument("--native", type=Path, default=ROOT / "build" / "native" / "lanxiu",
                        help="the native program (default: the native build)")
    parser.add_argument("--departures", type=Path, default=HERE / "departures.txt")
    args = parser.parse_args()

    started = time.monotonic()
    WORK.mkdir(parents=True, exist_ok=True)
    departures = read_departures(args.departures)
    layer = layer_pictures(args.native.resolve(), WORK)

    screen = Screen(*SCREEN)
    prefix = Prefix(WORK / "wineprefix")
    try:
        prefix.create(screen, LOCALE)  # a Chinese system's fonts and metrics
        prefix.look_like_the_layer(screen, LOCALE)
        prefix.stop_wine(screen)  # the next start reads the settings afresh
        builds = {"faults": args.faults} if args.faults.exists() else {}
        product = Product(prefix, args.exe, build_state_reader(pe_machine(args.exe)), builds)
        paths = product.install({None: ""})  # C:\lanxiu.exe
        if builds:
            paths.update(product.install({"faults": "faults"}, build="faults"))
        session = Session(product, screen, LOCALE)
        try:
            platform = platform_pictures(session, paths)
        finally:
            session.close()
    finally:
        prefix.stop_wine(screen)
        screen.stop()

    passed = failed = 0
    for name, _, _ in ALL_STATES:
        missing = [side for side, pictures in (("layer", layer), ("platform", platform))
                   if pictures.get(name) is None]
        if missing:
            print(f"FAIL {name}: the {' and '.join(missing)} picture is missing", flush=True)
            failed += 1
            continue
        points = differences(platform[name], layer[name])
        platform[name].save(WORK / f"{name}.platform.png")
        difference_picture(platform[name], points).save(WORK / f"{name}.diff.png")
        why = judge(name, points, departures)
        if why:
            print(f"FAIL {name}: {why}", flush=True)
            failed += 1
        else:
            where = ", all in listed departures" if points else ""
            print(f"PASS {name} ({len(points)} pixels differ{where})", flush=True)
            passed += 1
    if (WORK / "box-open.layer.png").exists():
        side_by_side("box-open", MAIN_WINDOW, WORK / "side-by-side.png")
    print(f"fidelity suite ran in {time.monotonic() - started:.0f} s")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed else 1


if __name__ == "__main__":
    sys.exit(main())
