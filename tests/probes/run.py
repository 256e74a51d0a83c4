#!/usr/bin/env python3
"""Asks the platform again: builds each probe with mingw-w64, runs it under wine32 on an Xvfb
screen and prints what the platform did.

A probe is a small Win32 program in this folder, named after the layer code whose behaviour it
established. A probe that only prints is run once. A probe that answers for a layer test names
the file its answers are kept in, beside it, in its comments:

    // recording: NAME.txt

It is run once with the path of a file to write its answers to; they are kept in NAME.txt under
a head that says where they come from, which the layer test then reads. With --check nothing is
kept: the runner says whether the platform still answers as recorded, and fails where it does not.

A probe with sessions lists them in its comments, one a line:

    // session NAME: STEP; STEP; ...

(between `// clang-format off` and `// clang-format on`, which would otherwise fold them).

Each session starts the probe afresh, waits for its `ready`, then performs the steps with real X
input (xdotool). After each step it waits until the probe has been quiet for a moment, prints what
the probe wrote meanwhile (the messages its windows got), asks the probe for its `state` and prints
that, until the probe ends (its exit code is printed) or the steps do (it is then ended). Steps:

    key KEY...                 xdotool's key names: alt, F10, Escape, alt+space, shift+Tab
    keydown KEY / keyup KEY
    click POINT [BUTTON]       BUTTON 1 left (the default), 2 middle, 3 right
    dblclick POINT [BUTTON]    two clicks 80 ms apart
    clicks BUTTON POINT...     a click at each point, 100 ms apart (wait:MS among them waits longer)
    press POINT [BUTTON] / release POINT [BUTTON] / move POINT
    shot NAME                  the screen to build/probes/shots/, with how it differs from the last
    wait MS
    quit                       a WM_QUIT with 5 posted to the probe's thread, as another program may

A POINT is a name the probe announced (`point NAME X Y`, at its start or later: the state names
the items of an open system menu item0, item1...), or `popup` (the top-left corner of the menu
window the last state reported), with optional offsets: caption+10-4. Lines a probe starts with
`fact ` (its settings, say) are printed once per probe.
"""

import argparse
import difflib
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
WORK = ROOT / "build" / "probes"
sys.path.insert(0, str(ROOT / "tests" / "conformance"))
from harness import Prefix, Screen, one_run_at_a_time  # noqa: E402  (the conformance suite's)

COMPILER = "i686-w64-mingw32-g++"
LOADER = "/usr/lib/wine/wine"
SCREEN = (1024, 768)
LOCALE = "zh_CN.UTF-8"  # the program's code page, 936: the platform's menus read in Chinese
SESSION = re.compile(r"^// session ([\w-]+): (.*)$", re.M)
RECORDING = re.compile(r"^// recording: (\S+)$", re.M)
RECORDING_HEAD = ("# What wine32 answered {probe}.cpp, whose head says how to read it.\n"
                  "# Recorded by tests/probes/run.sh; never edited by hand.\n")
POINT = re.compile(r"^([a-z][a-z0-9-]*?)((?:[+-]\d+){0,2})$")
QUIET_SECONDS = 0.4  # a probe that has written nothing for this long has handled the step
STEP_SECONDS = 5  # the longest a step may keep a probe writing
READY_SECONDS = 30
SHOTS = WORK / "shots"


def build(name):
    source, target = HERE / f"{name}.cpp", WORK / f"{name}.exe"
    newest = max(source.stat().st_mtime, (HERE / "probe.h").stat().st_mtime)
    if not target.exists() or target.stat().st_mtime < newest:
        WORK.mkdir(parents=True, exist_ok=True)
        subprocess.run([COMPILER, "-std=c++17", "-O1", "-static", "-I", str(HERE), "-o",
                        str(target), str(source), "-lgdi32"], check=True)
    return target


class Probe:
    """One run of a probe: its output lines arrive on a queue as it writes them."""

    def __init__(self, exe, env):
        self.process = subprocess.Popen([LOADER, str(exe)], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.decode("utf-8", "replace").rstrip("\r\n"))
        self.lines.put(None)

    def until(self, last, seconds):
        """The lines up to the one `last` says is the last, or up to the end of the output."""
        seen, deadline = [], time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=deadline - time.monotonic())
            except queue.Empty:
                break
            if line is None:
                break
            seen.append(line)
            if last(line):
                break
        return seen

    def quiet(self):
        """The lines written until the probe has been quiet for a moment."""
        seen, deadline = [], time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=QUIET_SECONDS)
            except queue.Empty:
                break
            if line is None:
                break
            seen.append(line)
        return seen

    def ask(self, question):
        """What the probe answers to `state` or `quit`."""
        try:
            self.process.stdin.write(question.encode() + b"\n")
            self.process.stdin.flush()
        except OSError:
            return []
        return [line for line in self.until(lambda line: line == "done", STEP_SECONDS)
                if line != "done"]

    def ended(self):
        return self.process.poll() is not None

    def end(self):
        if not self.ended():
            self.process.kill()
        self.process.wait()


class Session:
    """Performs a session's steps on one run of a probe and prints what happened."""

    def __init__(self, name, probe, screen, env, points):
        self.name, self.probe, self.screen, self.env = name, probe, screen, env
        self.points, self.popup, self.last_shot = points, (0, 0), None

    def point(self, text):
        match = POINT.match(text)
        if not match:
            raise ValueError(f"not a point: {text}")
        name, offsets = match.groups()
        x, y = self.popup if name == "popup" else self.points[name]
        for axis, offset in enumerate(re.findall(r"[+-]\d+", offsets)):
            x, y = (x + int(offset), y) if axis == 0 else (x, y + int(offset))
        return x, y

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *(str(a) for a in arguments)], env=self.env, check=True)

    def perform(self, step):
        verb, *words = step.split()
        button = words[1] if len(words) > 1 else "1"
        if verb == "key":
            self.xdotool("key", *words)
        elif verb in ("keydown", "keyup"):
            self.xdotool(verb, *words)
        elif verb == "click":
            self.xdotool("mousemove", *self.point(words[0]), "click", button)
        elif verb == "dblclick":
            self.xdotool("mousemove", *self.point(words[0]), "click", "--repeat", "2", "--delay",
                         "80", button)
        elif verb == "clicks":
            chain, pause = [], 100
            for word in words[1:]:
                if word.startswith("wait:"):
                    pause = int(word[len("wait:"):])
                    continue
                if chain:
                    chain += ["sleep", str(pause / 1000)]
                chain += ["mousemove", *self.point(word), "click", words[0]]
                pause = 100
            self.xdotool(*chain)
        elif verb in ("press", "release"):
            self.xdotool("mousemove", *self.point(words[0]),
                         "mousedown" if verb == "press" else "mouseup", button)
        elif verb == "move":
            self.xdotool("mousemove", *self.point(words[0]))
        elif verb == "shot":
            self.shot(words[0])
        elif verb == "wait":
            time.sleep(int(words[0]) / 1000)
        elif verb == "quit":
            self.show(self.probe.ask("quit"))
        else:
            raise ValueError(f"no such step: {step}")

    def shot(self, label):
        """Saves the screen and says where it differs from the session's previous shot."""
        SHOTS.mkdir(parents=True, exist_ok=True)
        path = SHOTS / f"{self.name}-{label}.png"
        self.screen.save(path)
        width, _, pixels = now = self.screen.pixels()
        if self.last_shot:
            before = self.last_shot[2]
            changed = [i // 3 for i in range(0, len(pixels), 3) if pixels[i:i + 3] != before[i:i + 3]]
            if changed:
                xs, ys = [i % width for i in changed], [i // width for i in changed]
                print(f"   shot {path.relative_to(ROOT)}: {len(changed)} pixels differ from the "
                      f"last shot, within ({min(xs)},{min(ys)})-({max(xs) + 1},{max(ys) + 1})")
            else:
                print(f"   shot {path.relative_to(ROOT)}: the same as the last shot")
        else:
            print(f"   shot {path.relative_to(ROOT)}")
        self.last_shot = now

    def run(self, steps):
        self.xdotool("mousemove", *self.points["outside"])
        for step in steps:
            print(f" > {step}")
            try:
                self.perform(step)
            except (KeyError, ValueError, subprocess.CalledProcessError) as error:
                print(f"   cannot: {error!r}; the session ends here")  # a point not announced, say
                return
            self.show(self.probe.quiet())
            if self.probe.ended():
                print(f"   exit code {self.probe.process.wait()}")
                return
            self.show(self.probe.ask("state"))
        print("   still running")

    def show(self, lines):
        """Prints what the probe wrote, and keeps the points it announced on the way."""
        for line in lines:
            if line.startswith("point "):  # printed when new: the items of a menu, say
                _, name, x, y = line.split()
                if self.points.get(name) == (int(x), int(y)):
                    continue
                self.points[name] = (int(x), int(y))
            print(f"   {line}")
            popup = re.match(r"state: popup at \((-?\d+),(-?\d+)\)", line)
            if popup:
                self.popup = tuple(int(n) for n in popup.groups())


def run_probe(name, only, check, screen, env):
    """Runs one probe as its comments say; False when its recording no longer holds."""
    exe = build(name)
    source = (HERE / f"{name}.cpp").read_text()
    print(f"== {name}", flush=True)
    recording = RECORDING.search(source)
    if recording:
        return record(name, exe, HERE / recording.group(1), check, env)
    sessions = SESSION.findall(source)
    if not sessions:  # a probe that only prints
        probe = Probe(exe, env)
        probe.process.stdin.close()
        for line in probe.until(lambda line: False, 600):
            print(f"   {line}")
        print(f"   exit code {probe.process.wait()}")
        return True
    facts = set()
    for session, steps in sessions:
        if only not in session:
            continue
        print(f"-- {session}", flush=True)
        probe = Probe(exe, env)
        try:
            announced = probe.until(lambda line: line == "ready", READY_SECONDS)
            if announced[-1:] != ["ready"]:
                print(f"   the probe never said ready; it wrote {announced}")
                continue
            # Of what the start wrote, the points and the facts matter; the facts once.
            points = {}
            for line in announced + probe.quiet():  # the window's first paint and activation
                if line.startswith("point "):
                    _, point, x, y = line.split()
                    points[point] = (int(x), int(y))
                elif line.startswith("fact ") and line not in facts:
                    facts.add(line)
                    print(f"   {line}")
            Session(f"{name}-{session}", probe, screen, env, points).run(
                [s.strip() for s in steps.split(";") if s.strip()])
        finally:
            probe.end()
        sys.stdout.flush()
    return True


def record(name, exe, recording, check, env):
    """Runs a probe that writes its answers to a file, and keeps them in `recording`, or with
    `check` says whether they are still what it holds."""
    WORK.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=WORK) as folder:
        answers = Path(folder) / "answers.txt"
        windows_path = "Z:" + str(answers).replace("/", "\\")
        code = subprocess.run([LOADER, str(exe), windows_path], env=env,
                              stderr=subprocess.DEVNULL).returncode
        if code != 0 or not answers.exists():
            print(f"   the probe failed (exit code {code})")
            return False
        answered = RECORDING_HEAD.format(probe=name) + answers.read_text()
    shown = recording.relative_to(ROOT)
    if not check:
        recording.write_text(answered)
        print(f"   recorded in {shown}")
        return True
    if recording.read_text() == answered:
        print(f"   the platform answers as {shown} records")
        return True
    print(f"   the platform's answers differ from {shown}:")
    difference = difflib.unified_diff(recording.read_text().splitlines(), answered.splitlines(),
                                      str(shown), "the platform now", lineterm="")
    for line in list(difference)[:20]:
        print(f"   {line[:200]}")
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*",
                        help="probes to run (default: all; with --check, those with a recording)")
    parser.add_argument("-s", dest="only", default="", help="run the sessions whose name has this")
    parser.add_argument("--check", action="store_true",
                        help="keep no recording: check that the platform still answers as recorded")
    args = parser.parse_args()
    probes = sorted(p.stem for p in HERE.glob("*.cpp"))
    if args.check:
        probes = [name for name in probes if RECORDING.search((HERE / f"{name}.cpp").read_text())]
    names = args.names or probes
    unknown = sorted(set(names) - {p.stem for p in HERE.glob("*.cpp")})
    if unknown:
        parser.error(f"no such probe: {', '.join(unknown)}")
    screen = Screen(*SCREEN)
    prefix = Prefix(WORK / "wineprefix")
    held = True
    try:
        if not (prefix.path / "system.reg").exists():
            print(f"wine prefix made in {prefix.create(screen):.1f} s", flush=True)
        env = prefix.environment(screen, LOCALE)
        for name in names:
            held = run_probe(name, args.only, args.check, screen, env) and held
    finally:
        prefix.stop_wine(screen)
        screen.stop()
    return 0 if held else 1


if __name__ == "__main__":
    with one_run_at_a_time(WORK):
        sys.exit(main())
