#!/usr/bin/env python3
"""Runs the product, the i686 build of the program, under wine32 in Xvfb and checks it from outside.

Prints `PASS name [session]` or `FAIL name [session]: why` per scenario and a closing
`N passed, M failed` line; exits non-zero when a scenario failed.
"""

import argparse
import shutil
import subprocess
import sys
import time
import traceback
from pathlib import Path
from types import SimpleNamespace

from harness import COMPILERS, LOADERS, Failure, Prefix, Screen, Session, pe_machine
from scenarios import SCENARIOS, TRAIL_5C_FOLDER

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


def build_product():
    """The product, build/win32/lanxiu.exe, as scripts/build-windows.sh makes it."""
    subprocess.run(["cmake", "--preset", "win32"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "win32", "-j2"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    return ROOT / "build" / "win32" / "lanxiu.exe"


def install(prefix, exe):
    """Puts the program in a plain folder and in one whose name has a 0x5C trail byte."""
    paths = {}
    for key, folder in (("plain", "lanxiu"), ("trail_5c", TRAIL_5C_FOLDER)):
        target = prefix.drive_c() / folder
        target.mkdir(parents=True, exist_ok=True)
        shutil.copy2(exe, target / "lanxiu.exe")
        paths[key] = f"C:\\{folder}\\lanxiu.exe"
    return SimpleNamespace(**paths)


def run_scenario(name, function, session, paths, label):
    try:
        function(session, paths)
        print(f"PASS {name} [{label}]", flush=True)
        return True
    except Failure as failure:
        print(f"FAIL {name} [{label}]: {failure}", flush=True)
    except Exception:  # a broken harness must still give a line per scenario
        reason = traceback.format_exc().strip().splitlines()[-1]
        print(f"FAIL {name} [{label}]: {reason}", flush=True)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", type=Path,
                        help="Windows program to check, i686 or x86_64 (default: build the product)")
    parser.add_argument("-k", dest="only", default="", help="run scenarios whose name has this")
    args = parser.parse_args()

    started = time.monotonic()
    exe = args.exe.resolve() if args.exe else build_product()
    machine = pe_machine(exe)
    reader = build_state_reader(machine)
    prefix = Prefix(WORK / "wineprefix")
    results = []
    sizes = list(dict.fromkeys(size for _, size in SESSIONS.values()))
    for number, size in enumerate(sizes):
        screen = Screen(*size)
        try:
            if number == 0:
                print(f"wine prefix made in {prefix.create(screen):.1f} s", flush=True)
                paths = install(prefix, exe)
            for label, (locale, session_size) in SESSIONS.items():
                if session_size != size:
                    continue
                session = Session(prefix, screen, locale, LOADERS[machine], reader, WORK)
                for name, sessions, function in SCENARIOS:
                    if label in sessions and args.only in name:
                        results.append(run_scenario(name, function, session, paths,
                                                    f"{locale} {size[0]}x{size[1]}"))
        finally:
            prefix.stop_wine(screen)
            screen.stop()
    passed = sum(results)
    print(f"suite ran in {time.monotonic() - started:.0f} s")
    print(f"{passed} passed, {len(results) - passed} failed")
    return 0 if results and passed == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
