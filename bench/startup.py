#!/usr/bin/env python3
"""Start-up benchmark: every figure of the program beside its floor, from one
run, with the ratio between them, so that the figures mean something on a
noisy machine. Product and floor runs alternate.

Native, headless (the release build):
  * start -> first complete paint. The script driver runs its first command,
    which prints a line, at the program's first idle moment: the main window
    has been shown and every pending paint handled. The line reaches us at
    once through a terminal (stdout on a pty is line-buffered).
  * peak resident memory over the whole run.
  The floor is a program built here that loads the same libraries as the
  product (its DT_NEEDED list), prints a line and exits.

Windows (the i686 product under wine32, in Xvfb with no window manager, in
a wine prefix made as the conformance suite makes it):
  * the exe's size; start -> main window mapped; peak resident memory.
  The floor is bench/bare_window.c, one window of the same size and caption,
  built as statically and as small as the product. bench/watch_window.c sees
  the window appear and asks it to close.

Peak memory comes from /usr/bin/time (Debian's `time`): a process that Python
starts directly inherits Python's own peak in its accounting.

Usage: bench/startup.py [--runs N] [--wine-runs N] [--native EXE] [--win32 EXE]
Needs: the native-release and win32 builds, cc, i686-w64-mingw32-gcc,
libx11-dev, Xvfb and /usr/lib/wine/wine.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
# The screen and wine prefix of the conformance suite, which runs the same product.
sys.path.insert(0, os.path.join(ROOT, "tests", "conformance"))
import harness  # noqa: E402

WINE = harness.LOADERS[0x014C]
# The product's link options that decide the size of a Windows exe.
WINDOWS_SIZE_OPTIONS = ["-Os", "-s", "-mwindows", "-static", "-ffunction-sections",
                        "-fdata-sections", "-fno-asynchronous-unwind-tables",
                        "-Wl,--gc-sections", "-Wl,--no-insert-timestamp",
                        "-Wl,--dynamicbase", "-Wl,--nxcompat"]


def timed(command, env, wait_for_line, stdout):
    """Runs command under /usr/bin/time; returns (ms until wait_for_line()
    returns, peak resident MB). The program must end by itself with 0."""
    with tempfile.NamedTemporaryFile("r") as peak:
        start = time.perf_counter()
        child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak.name, *command],
                                 env=env, stdout=stdout, stderr=subprocess.DEVNULL)
        wait_for_line()
        elapsed = (time.perf_counter() - start) * 1000.0
        if child.wait(timeout=60) != 0:
            raise SystemExit(f"{command[-1]} ended with {child.returncode}, not 0")
        return elapsed, int(peak.read().split()[-1]) / 1024.0


def native_run(command, env):
    master, slave = os.openpty()

    def first_line():
        got = b""
        while not got.endswith(b"\n"):
            got += os.read(master, 1)

    try:
        return timed(command, env, first_line, slave)
    finally:
        os.close(slave)
        os.close(master)


def wine_run(exe, env, watcher):
    watch = subprocess.Popen([watcher], env=env, stdout=subprocess.PIPE, text=True)
    try:
        if watch.stdout.readline() != "ready\n":
            raise SystemExit("the window watcher could not open the display")
        return timed([WINE, exe], env, watch.stdout.readline, subprocess.DEVNULL)
    finally:
        watch.wait(timeout=60)


def build_native_floor(product, folder):
    needed = subprocess.run(["readelf", "-d", product], capture_output=True, text=True,
                            check=True).stdout
    libraries = [f"-l:{line.split('[')[1].rstrip(']')}" for line in needed.splitlines()
                 if "(NEEDED)" in line]
    source = os.path.join(folder, "floor.c")
    with open(source, "w") as out:
        out.write('#include <stdio.h>\nint main(void) { puts("floor"); return 0; }\n')
    floor = os.path.join(folder, "floor")
    subprocess.run(["cc", "-O2", source, "-o", floor, "-Wl,--no-as-needed", *libraries],
                   check=True)
    return floor


def build_windows_floor(folder):
    bare = os.path.join(folder, "bare_window.exe")
    subprocess.run(["i686-w64-mingw32-gcc", *WINDOWS_SIZE_OPTIONS,
                    os.path.join(HERE, "bare_window.c"), "-o", bare], check=True)
    watcher = os.path.join(folder, "watch_window")
    subprocess.run(["cc", "-O2", os.path.join(HERE, "watch_window.c"), "-o", watcher, "-lX11"],
                   check=True)
    return bare, watcher


def alternate(runs, product, floor):
    """(product samples, floor samples): lists of (ms, MB), after one warm-up each."""
    product()
    floor()
    samples = [(product(), floor()) for _ in range(runs)]
    return [p for p, _ in samples], [f for _, f in samples]


def measure_native(product, runs, folder):
    env = dict(os.environ, LW_SCRIPT="print-cwd; key ESCAPE")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    floor = build_native_floor(product, folder)
    return alternate(runs, lambda: native_run([product], env), lambda: native_run([floor], env))


def measure_wine(product, runs, folder):
    """On the Chinese code page, in a prefix set up as the conformance suite sets it up."""
    bare, watcher = build_windows_floor(folder)
    screen = harness.Screen(1024, 768)
    prefix = harness.Prefix(os.path.join(folder, "prefix"))
    try:
        prefix.create(screen)
        env = prefix.environment(screen, "zh_CN.UTF-8")
        env.pop("WAYLAND_DISPLAY", None)
        prefix.stop_wine(screen)  # the booting server, replaced by one for every run:
        subprocess.run([harness.wineserver(), "-p"], env=env, check=True)
        samples = alternate(runs, lambda: wine_run(product, env, watcher),
                            lambda: wine_run(bare, env, watcher))
    finally:
        prefix.stop_wine(screen)
        screen.stop()
    return samples, os.path.getsize(product), os.path.getsize(bare)


def row(figure, product, floor, unit, goal):
    """A line of the table from two lists of samples (or two single values)."""
    product, floor = list(product), list(floor)
    digits = 0 if unit == "B" else 1
    middle, low = statistics.median(product), statistics.median(floor)
    # On a busy machine the lowest samples show what the work itself costs.
    fastest = f"{min(product) / min(floor):.2f}" if len(product) > 1 else "–"
    return (f"| {figure} | {middle:,.{digits}f} {unit} | {low:,.{digits}f} {unit} | "
            f"{middle / low:.2f} | {fastest} | {goal} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=40, help="native runs of each")
    parser.add_argument("--wine-runs", type=int, default=10, help="wine runs of each")
    parser.add_argument("--native", default=os.path.join(ROOT, "build/native-release/lanxiu"))
    parser.add_argument("--win32", default=os.path.join(ROOT, "build/win32/lanxiu.exe"))
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="startup-bench-")
    try:
        native, native_floor = measure_native(args.native, args.runs, folder)
        (wine, bare), exe_size, bare_size = measure_wine(args.win32, args.wine_runs, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    def column(samples, i):
        return [sample[i] for sample in samples]

    load = " / ".join(f"{n:.1f}" for n in os.getloadavg())
    print(f"{args.runs} native and {args.wine_runs} wine runs of each, alternating; "
          f"load average at the end {load}")
    print("| figure | product (median) | floor (median) | ratio | ratio of the lowest | goal |")
    print("|---|---|---|---|---|---|")
    print(row("i686 exe", [exe_size], [bare_size], "B", "≤ 100 KB (102,400 B)"))
    print(row("wine32: start → window visible", column(wine, 0), column(bare, 0), "ms",
              "ratio ≤ 1.05"))
    print(row("wine32: peak memory", column(wine, 1), column(bare, 1), "MB", "ratio ≤ 1.08"))
    print(row("native headless: start → first complete paint", column(native, 0),
              column(native_floor, 0), "ms", "ratio ≤ 2"))
    print(row("native headless: peak resident memory", column(native, 1),
              column(native_floor, 1), "MB", "≤ 5 MB"))


if __name__ == "__main__":
    main()
