#!/usr/bin/env python3
"""The differential explorer: seeded random sessions of real X input, the same on the product
under wine32 and on the native program on our layer, each on its own Xvfb, compared after every
step (their states and their screens, pixel for pixel) and held to the program's invariants.

A session starts the program afresh on both sides and takes random steps (vocabulary.py); the
platform's side is the reference that resolves each step's target. When a step differs, or breaks
an invariant on either side, the run prints the session's seed, shrinks the steps to the shortest
sequence that still fails (each try from a fresh start on both sides), prints that, and saves both
screens and a picture of their differences in build/explorer/. A sequence of steps can be replayed
with --replay.

The long-session resource mode (--resources N) starts the product once and takes N random steps
that keep it open, reading after each one how many GDI objects, windows and kernel handles the
process has; in each state (the window alone, the box open, the menu open) they must come back
to the same level.
"""

import argparse
import random
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE.parents[0]), str(HERE.parents[0] / "conformance"),
                str(HERE.parents[0] / "fidelity")]

import judge  # noqa: E402
import resources  # noqa: E402
import vocabulary  # noqa: E402
from fidelity import Picture, difference_picture  # noqa: E402
from harness import one_run_at_a_time  # noqa: E402
from sides import SCREEN, WORK, make_sides  # noqa: E402

SHRINK_TRIES = 40


class Failed(Exception):
    def __init__(self, steps, problems):
        super().__init__(f"step {len(steps)} ({steps[-1]}): " + "; ".join(problems))
        self.steps, self.problems = steps, problems

    def signature(self):
        """The kinds of problem, to keep a shrink on the fault it started from."""
        return {problem.split(":")[0].split(" ")[0] for problem in self.problems}


class Explorer:
    """The sides, driven together: the first is the reference."""

    def __init__(self, sides):
        self.sides = sides
        self.pool = ThreadPoolExecutor(len(sides))
        self.timings = {side.name: [] for side in sides}

    def on_all(self, work):
        return list(self.pool.map(work, self.sides))

    def start(self):
        return self.on_all(lambda side: side.start())

    def act(self, commands):
        def run(side):
            started = time.monotonic()
            side.act(commands)
            observation = side.observe()
            self.timings[side.name].append(time.monotonic() - started)
            return observation
        return self.on_all(run)

    def play(self, next_step, count):
        """Up to `count` steps from a fresh start; next_step(index, reference) gives each step
        and its X input, or None to skip it. Raises Failed at the first step that fails; returns
        the steps taken."""
        before = self.start()
        self.ghost = judge.MenuGhost()
        self.move_loop = judge.MoveLoop()
        taken = []
        for index in range(count):
            if not before[0].running:
                break
            chosen = next_step(index, before[0])
            if chosen is None:
                continue
            step, commands = chosen
            after = self.act(commands)
            after = self.reactivate(before, after)
            taken.append(step)
            problems = self.judge(step, before, after)
            if problems:
                raise Failed(taken, problems)
            before = after
        return taken

    def reactivate(self, before, after):
        """A click on the main window's caption, on every side, after a step that closed the box.

        Without a window manager, wine activates no window once the task-modal box has closed;
        the platform activates the main window again, and so does the layer. A person then clicks
        the caption, as the conformance suite does; on a side whose main window is already
        active the click changes nothing. A window manager on the platform's display would not
        do: the product's windows are unmanaged there (which keeps wine from stalling two
        seconds at each hide), and a window manager leaves such windows alone.
        """
        reference = after[0]
        if before[0].state.get("box") != "open" or reference.state.get("box") != "none" or \
                not reference.running or reference.state.get("main") != "found":
            return after
        caption = vocabulary.caption_point(reference.state)
        return self.act([["mousemove", *caption, "click", "1"]])

    def judge(self, step, before, after):
        problems = []
        moving = self.move_loop.running
        self.move_loop.update(step, before[0], after[0])
        for side, was, now in zip(self.sides, before, after):
            problems += [f"invariant on the {side.name}: {p}"
                         for p in judge.invariants(step, was, now, before[0], moving)]
        self.anchors = self.ghost.anchors(after[0], SCREEN[0])
        for side, now in zip(self.sides[1:], after[1:]):
            problems += judge.compare(after[0], now, SCREEN[0], self.anchors)
        self.last = after
        return problems

    def resolve(self, step, reference):
        return vocabulary.commands(step, reference, self.sides[0], SCREEN)

    def random_session(self, seed, count, leave_out):
        generator = vocabulary.Generator(seed, leave_out)

        def next_step(index, reference):
            resolved = {}

            def applicable(step):
                resolved[step.text] = self.resolve(step, reference)
                return resolved[step.text] is not None
            step = generator.next(reference.state, applicable)
            return step, resolved[step.text]
        return self.play(next_step, count)

    def replay(self, steps):
        def next_step(index, reference):
            commands = self.resolve(steps[index], reference)
            return None if commands is None else (steps[index], commands)
        return self.play(next_step, len(steps))

    def shrink(self, steps, failure):
        """The shortest sequence found that still fails the same way, by removing ever smaller
        runs of steps (each try from a fresh start), within SHRINK_TRIES tries."""
        tries = 0
        chunk = max(1, len(steps) // 2)
        while chunk >= 1 and tries < SHRINK_TRIES:
            start, removed = 0, False
            while start < len(steps) and tries < SHRINK_TRIES:
                candidate = steps[:start] + steps[start + chunk:]
                tries += 1
                if candidate and self.fails_alike(candidate, failure):
                    steps, removed = candidate, True
                else:
                    start += chunk
            if not removed:
                chunk //= 2
        return steps, self.failure_of(steps)

    def failure_of(self, steps):
        try:
            self.replay(steps)
        except Failed as failure:
            return failure
        return None

    def fails_alike(self, steps, failure):
        again = self.failure_of(steps)
        return again is not None and again.signature() & failure.signature()

    def save_screens(self, name):
        """The screens as the last step left them, and their differences in red."""
        folder = WORK / name
        folder.mkdir(parents=True, exist_ok=True)
        pictures = [Picture(*SCREEN, observation.pixels) for observation in self.last]
        for side, picture in zip(self.sides, pictures):
            picture.save(folder / f"{side.name}.png")
        if len(pictures) == 2:
            points = judge.pixel_differences(self.last[0], self.last[1], SCREEN[0], self.anchors)
            difference_picture(pictures[0], points).save(folder / "difference.png")
        return folder

    def close(self):
        self.pool.shutdown()
        for side in self.sides:
            side.close()


def explore(explorer, args):
    """The random sessions; the failures, each shrunk."""
    failures = 0
    steps_taken = 0
    for number in range(args.sessions):
        seed = args.seed + number
        try:
            steps_taken += len(explorer.random_session(seed, args.steps, args.leave_out))
            print(f"PASS session {seed}", flush=True)
            continue
        except Failed as failed:
            failure = failed
            failures += 1
            print(f"FAIL session {seed}: {failure}", flush=True)
            print(f"     steps: {' ; '.join(map(str, failure.steps))}", flush=True)
            steps_taken += len(failure.steps)
        shrunk, again = (failure.steps, failure) if args.no_shrink else \
            explorer.shrink(failure.steps, failure)
        print(f"     shortest: {' ; '.join(map(str, shrunk))}", flush=True)
        if again is not None:
            print(f"     then: {again}", flush=True)
            folder = explorer.save_screens(f"seed-{seed}")
            print(f"     screens: {folder.relative_to(HERE.parents[1])}", flush=True)
    return failures, steps_taken


def long_session(args, started):
    side = make_sides(["product"], args.exe, prefix_name="resources-wineprefix")[0]
    try:
        print(f"one start of the product, {args.resources} steps, seed {args.seed}", flush=True)
        climbing = resources.long_session(side, args.resources, args.seed, args.leave_out)
    finally:
        side.close()
    print(f"resource session ran in {time.monotonic() - started:.0f} s")
    for state in climbing:
        print(f"FAIL the counts with the {state} did not come back to one level")
    print(f"{int(not climbing)} passed, {int(bool(climbing))} failed")
    return 1 if climbing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sessions", type=int, default=30)
    parser.add_argument("--steps", type=int, default=15)
    parser.add_argument("--seed", type=int, default=None,
                        help="the first session's seed (default: a random one, printed)")
    parser.add_argument("--leave-out", default="",
                        help="comma-separated tags of steps to leave out (alt-alone, right, ...)")
    parser.add_argument("--target", default="product,layer",
                        help="product, layer or both (product,layer)")
    parser.add_argument("--replay", help="steps separated by ';' to run once on both sides")
    parser.add_argument("--no-shrink", action="store_true")
    parser.add_argument("--resources", type=int, metavar="STEPS",
                        help="the long-session resource mode: one start of the product, STEPS "
                             "random steps that keep it open")
    parser.add_argument("--exe", type=Path, help="the product (default: build it)")
    parser.add_argument("--native", type=Path, help="the native program (default: build it)")
    args = parser.parse_args()
    args.leave_out = {tag for tag in args.leave_out.split(",") if tag}
    if args.seed is None:
        args.seed = random.randrange(1 << 20)

    started = time.monotonic()
    if args.resources:
        return long_session(args, started)
    explorer = Explorer(make_sides(args.target.split(","), args.exe, args.native))
    try:
        if args.replay:
            steps = [vocabulary.parse(text.strip()) for text in args.replay.split(";")]
            failure = explorer.failure_of(steps)
            print(f"FAIL {failure}" if failure else "PASS replay")
            if failure:
                print(f"     screens: {explorer.save_screens('replay')}")
            return 1 if failure else 0
        print(f"seeds {args.seed} to {args.seed + args.sessions - 1}, {args.steps} steps each"
              + (f", leaving out {', '.join(sorted(args.leave_out))}" if args.leave_out else ""),
              flush=True)
        failures, steps = explore(explorer, args)
    finally:
        explorer.close()
    elapsed = time.monotonic() - started
    for name, times in explorer.timings.items():
        if times:
            times = sorted(times)
            print(f"{name}: {len(times)} steps, median {times[len(times) // 2]:.2f} s, "
                  f"slowest {times[-1]:.2f} s")
    print(f"explorer ran {args.sessions} sessions ({steps} steps) in {elapsed:.0f} s")
    print(f"{args.sessions - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    with one_run_at_a_time(WORK):
        sys.exit(main())
