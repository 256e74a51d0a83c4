"""One side of the comparison: a target (the product under wine, or the native program on the
layer), its own Xvfb, one start of the program on it, real input and what it then shows.

"After the step" is when the side has settled: the same state and the same screen, pixel for
pixel, in several readings in a row, taken a short interval apart; a bounded number of readings,
after which the side counts as unsettled.
"""

import shutil
import subprocess
import time
from pathlib import Path

from harness import (POLL_TRIES, Failure, Layer, Prefix, Product, Screen, Session, State,
                     pe_machine)

ROOT = Path(__file__).resolve().parents[2]
WORK = ROOT / "build" / "explorer"
LOCALE = "zh_CN.UTF-8"
SCREEN = (800, 600)  # room around the window for drags out of it and for the system menu

SETTLE_READINGS = 3  # equal readings in a row
SETTLE_INTERVAL = 0.04
SETTLE_TRIES = 80
# Longer than the platform's double-click time (500 ms), by more than the sides' jitter.
DOUBLE_CLICK_GUARD = 0.65
DOUBLE_CLICK_REACH = 8  # pixels: wider than the double-click distance, to be safe


def press_in(arguments):
    """The button a command presses (by mousedown or click), or None."""
    for word in ("mousedown", "click"):
        if word in arguments:
            return arguments[arguments.index(word) + 1]
    return None


class Observation:
    """What one side shows after a step: the composed state, the screen, whether the program
    still runs and, once it has ended, its exit code."""

    def __init__(self, state, pixels, exit_code):
        self.state, self.pixels, self.exit_code = state, pixels, exit_code
        self.settled = True

    @property
    def running(self):
        return self.exit_code is None

    def key(self):
        return (tuple(sorted(self.state.items())), self.pixels, self.exit_code)


class Side:
    """A target on a screen of its own, with at most one start of the program at a time."""

    def __init__(self, target, path, screen):
        self.target, self.path, self.screen = target, path, screen
        self.session = Session(target, self.screen, LOCALE)
        self.program = None
        self.pointer = None
        self.last_press = None  # (button, point, when)

    @property
    def name(self):
        return self.target.name

    def start(self, **variables):
        """A fresh start of the program; its first observation once its window is up with the
        focus in it."""
        self.end()
        self.program = self.session.start(self.path, **variables)
        try:
            self.session.wait_for("the main window appearing",
                                  lambda s: s.get("main") == "found" and s.get("focus") != "none",
                                  tries=POLL_TRIES * 4)
        except Failure as failure:
            ended = "" if self.program.running() else \
                f" (it ended with {self.program.process.poll()})"
            raise Failure(f"the {self.name}'s start: {failure}{ended}; its last words: "
                          f"{self.program.last_words()!r}{self.stacks()}") from None
        return self.observe()

    def stacks(self):
        """Where each thread of a program that still runs but never came up waits, when gdb is
        at hand: the layer's start has hung twice in thousands, and could not be made to again."""
        if not self.program.running() or shutil.which("gdb") is None:
            return ""
        traced = subprocess.run(["gdb", "-p", str(self.program.process.pid), "-batch",
                                 "-ex", "thread apply all bt"],
                                capture_output=True, text=True, timeout=60, check=False)
        threads = [line for line in traced.stdout.splitlines() if line.startswith(("Thread", "#"))]
        return "; its threads:\n" + "\n".join(threads[:80])

    def end(self):
        if self.program is not None:
            self.program.end()
            self.program = None

    def act(self, commands):
        """Real X input: each command is one xdotool invocation's arguments.

        Whether a step's first press and the last press of the step before make a double click
        would depend on how long the sides took to settle in between, which is not the same on
        the two; so that press waits out the double-click time when it comes near the last one.
        The presses within a step keep their own rhythm."""
        first = True
        for arguments in commands:
            if "mousemove" in arguments:
                at = arguments.index("mousemove")
                self.pointer = (int(arguments[at + 1]), int(arguments[at + 2]))
            button = press_in(arguments)
            if button and first:
                self.wait_out_double_click(button)
                first = False
            self.session.xdotool(*arguments)
            if button and self.pointer:
                self.last_press = (button, self.pointer, time.monotonic())

    def wait_out_double_click(self, button):
        if self.last_press is None or self.pointer is None:
            return
        last_button, (x, y), when = self.last_press
        near = abs(x - self.pointer[0]) <= DOUBLE_CLICK_REACH and \
            abs(y - self.pointer[1]) <= DOUBLE_CLICK_REACH
        if last_button == button and near:
            time.sleep(max(0.0, when + DOUBLE_CLICK_GUARD - time.monotonic()))

    def exit_code(self):
        code = self.program.process.poll()
        return None if code is None else code

    def read(self):
        state = self.session.state() if self.exit_code() is None else State()
        pixels = self.screen.pixels()[2]
        return Observation(state, pixels, self.exit_code())

    def observe(self):
        """The side once it has settled; an observation marked unsettled when it never did."""
        readings, last = 0, None
        for _ in range(SETTLE_TRIES):
            now = self.read()
            # A program whose windows have all gone is about to end: not settled until it has.
            ending = now.running and now.state.get("main") == "none" and \
                now.state.get("box") == "none"
            readings = readings + 1 if last and now.key() == last.key() and not ending else 1
            if readings >= SETTLE_READINGS:
                return now
            last = now
            time.sleep(SETTLE_INTERVAL)
        last.settled = False
        return last

    def hits(self, handle, points):
        return self.session.hits(handle, points)

    def close(self):
        self.end()
        self.session.close()
        self.target.stop(self.screen)
        self.screen.stop()


def build_product():
    subprocess.run(["cmake", "--preset", "win32"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "win32", "-j2", "--target", "lanxiu"],
                   cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    return ROOT / "build" / "win32" / "lanxiu.exe"


def build_native():
    subprocess.run(["cmake", "--preset", "native"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "native", "-j2", "--target", "lanxiu",
                    "lw_sdl"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    return ROOT / "build" / "native" / "lanxiu"


def product_side(exe, reader, prefix_name):
    """The product under wine32 in a prefix of its own, made to look like the layer (its colours,
    face and symbol font), so that the two screens compare pixel for pixel."""
    screen = Screen(*SCREEN)
    prefix = Prefix(WORK / prefix_name)
    prefix.create(screen, LOCALE)
    prefix.look_like_the_layer(screen, LOCALE)
    prefix.stop_wine(screen)  # the next start reads the settings afresh
    product = Product(prefix, exe, reader)
    return Side(product, product.install({"plain": "lanxiu"})["plain"], screen)


def layer_side(native):
    layer = Layer(native, WORK / "layer" / "drive_c")
    return Side(layer, layer.install({"plain": "lanxiu"})["plain"], Screen(*SCREEN))


def make_sides(targets, exe=None, native=None, prefix_name="wineprefix"):
    """The sides asked for, product first: the platform is the reference that resolves the
    targets of each step."""
    from run import build_state_reader  # the conformance runner's
    sides = []
    if "product" in targets:
        exe = exe or build_product()
        sides.append(product_side(exe, build_state_reader(pe_machine(exe)), prefix_name))
    if "layer" in targets:
        sides.append(layer_side(native or build_native()))
    if not sides:
        raise Failure("no target to run")
    return sides
