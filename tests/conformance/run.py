#!/usr/bin/env python3
"""Runs every scenario against the product, the i686 program under wine32, and against the native
program on our layer, both in Xvfb and driven from outside, and compares their outcomes.

Prints `PASS name [session] target` or `FAIL name [session] target: why` per run, then a table of
each scenario's outcome on both targets; exits non-zero when a run failed (and so when the two
targets disagree).
"""

import argparse
import subprocess
import sys
import time
import traceback
from pathlib import Path
from types import SimpleNamespace

from harness import COMPILERS, Failure, Layer, Prefix, Product, Screen, Session, pe_machine
from scenarios import PLACES, SCENARIOS

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
WORK = ROOT / "build" / "conformance"

# Sessions: a locale (and with it the ANSI code page) and a screen size.
SESSIONS = {
    "zh-1024": ("zh_CN.UTF-8", (1024, 768)),
    "en-1024": ("en_US.UTF-8", (1024, 768)),
    "zh-1280": ("zh_CN.UTF-8", (1280, 1024)),
    "zh-400": ("zh_CN.UTF-8", (400, 300)),  # smaller than the window: negative coordinates
}


def build_state_reader(machine):
    """The state reader for the program's machine: it reads the program's process parameters,
    whose layout follows the pointer size."""
    compiler = COMPILERS[machine]
    target = WORK / f"state_reader-{compiler.split('-')[0]}.exe"
    source = HERE / "state_reader.cpp"
    if not target.exists() or target.stat().st_mtime < source.stat().st_mtime:
        WORK.mkdir(parents=True, exist_ok=True)
        subprocess.run([compiler, "-std=c++17", "-O2", "-static", "-o", str(target), str(source)],
                       check=True)
    return target


def build(preset, *targets):
    subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", preset, "-j2", "--target", *targets], cwd=ROOT,
                   check=True, stdout=subprocess.DEVNULL)


def build_product():
    """The product, build/win32/lanxiu.exe, as scripts/build-windows.sh makes it, and the build of
    the same program with failures injected, which only this suite uses."""
    build("win32", "lanxiu", "lanxiu_create_window_faults")
    return ROOT / "build" / "win32" / "lanxiu.exe"


def build_native():
    """The native program of the test build (AddressSanitizer and UBSan) and its desktop module."""
    build("native", "lanxiu", "lw_sdl")
    return ROOT / "build" / "native" / "lanxiu"


def make_targets(args, screen):
    targets = []
    if args.target in ("product", "both"):
        exe = args.exe.resolve() if args.exe else build_product()
        faults = exe.with_name("lanxiu_create_window_faults.exe")
        prefix = Prefix(WORK / "wineprefix")
        print(f"wine prefix made in {prefix.create(screen):.1f} s", flush=True)
        targets.append(Product(prefix, exe, build_state_reader(pe_machine(exe)),
                               {"faults": faults} if faults.exists() else {}))
    if args.target in ("layer", "both"):
        drive = WORK / "layer" / "drive_c"
        targets.append(Layer(args.native.resolve() if args.native else build_native(), drive))
    return targets


def install(target):
    paths = target.install(PLACES)
    faulty = target.install({"faulty": "faults"}, build="faults") if target.builds else {}
    return SimpleNamespace(**paths, faulty=faulty.get("faulty", paths["plain"]))


def run_scenario(name, function, session, paths):
    """Runs one scenario; when it fails, the screen at that moment goes to build/conformance/."""
    size = f"{session.screen.width}x{session.screen.height}"
    label = f"[{session.locale} {size}] {session.target.name}"
    session.failure_screen = WORK / "failure-screen.png"
    session.failure_screen.unlink(missing_ok=True)
    try:
        function(session, paths)
        print(f"PASS {name} {label}", flush=True)
        return True
    except Failure as failure:
        reason = str(failure)
    except Exception:  # a broken harness must still give a line per scenario
        reason = traceback.format_exc().strip().splitlines()[-1]
    picture = WORK / f"failed-{name}-{session.locale[:2]}-{size}-{session.target.name}.png"
    if session.failure_screen and session.failure_screen.exists():
        session.failure_screen.replace(picture)
        reason += f" (the screen then: {picture.relative_to(ROOT)})"
    print(f"FAIL {name} {label}: {reason}", flush=True)
    return False


def print_table(outcomes, targets):
    """Each scenario and session with its outcome on every target; '-' where a target does not run
    that session."""
    names = [t.name for t in targets]
    width = max(len(f"{name} [{label}]") for name, label in outcomes)
    print(f"\n{'scenario [session]':<{width}}  " + "  ".join(f"{n:<7}" for n in names))
    differ = 0
    for (name, label), results in outcomes.items():
        cells = [{True: "PASS", False: "FAIL"}.get(results.get(n), "-") for n in names]
        ran = [results[n] for n in names if n in results]
        differ += len(set(ran)) > 1
        print(f"{name + ' [' + label + ']':<{width}}  " + "  ".join(f"{c:<7}" for c in cells))
    return differ


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", type=Path,
                        help="Windows program to check, i686 or x86_64 (default: build the product)")
    parser.add_argument("--native", type=Path, help="native program (default: build the test one)")
    parser.add_argument("--target", choices=("product", "layer", "both"), default="both")
    parser.add_argument("-k", dest="only", default="", help="run scenarios whose name has this")
    args = parser.parse_args()

    started = time.monotonic()
    outcomes = {}
    targets = None
    sizes = list(dict.fromkeys(size for _, size in SESSIONS.values()))
    for size in sizes:
        screen = Screen(*size)
        try:
            if targets is None:
                targets = make_targets(args, screen)
                places = {target.name: install(target) for target in targets}
            for target in targets:
                for label, (locale, session_size) in SESSIONS.items():
                    if session_size != size or not target.runs_under(locale):
                        continue
                    session = Session(target, screen, locale)
                    try:
                        for name, sessions, function in SCENARIOS:
                            if label in sessions and args.only in name:
                                passed = run_scenario(name, function, session, places[target.name])
                                outcomes.setdefault((name, label), {})[target.name] = passed
                    finally:
                        session.close()
                target.stop(screen)
        finally:
            screen.stop()
    differ = print_table(outcomes, targets)
    runs = [passed for results in outcomes.values() for passed in results.values()]
    print(f"\nsuite ran in {time.monotonic() - started:.0f} s")
    print(f"{sum(runs)} passed, {len(runs) - sum(runs)} failed; "
          f"the targets differ in {differ} of {len(outcomes)} scenario runs")
    return 0 if runs and all(runs) else 1


if __name__ == "__main__":
    sys.exit(main())
