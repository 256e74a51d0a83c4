#!/usr/bin/env python3
"""The Windows program's own decoder (libjpeg as trimmed by cmake/libjpeg.cmake)
against the JPEG variants a person might put in as the banner.

Kept variants must decode to exactly the pixels Debian's decoder (djpeg, the
same libjpeg-turbo with everything in) gives; dropped ones must be refused
cleanly, so that the picture box shows its background. Each fixture is made
here from one small test picture with cjpeg, and djpeg first proves it valid.
Damaged ones (damaged.py) decode as djpeg decodes them, with its warning. A
progressive picture with coefficients missing decodes without libjpeg's block
smoothing, which the program's decoder leaves out: to the pixels djpeg gives
once jpegtran has written the same coefficients out whole (zero where they
were missing), which djpeg does not smooth.
The probe runs under wine, in a prefix of its own.

Usage: variants_test.py <decode_probe.exe> <wine>
Prints one line per variant and a closing "N passed, N failed" line.
"""
import os
import subprocess
import sys
import tempfile

import damaged

WIDTH, HEIGHT = 45, 29  # a partial MCU at the right and at the bottom

EXACT, REFUSED, UNSMOOTHED = "decoded exactly", "refused cleanly", "decoded without smoothing"
# (name, cjpeg options, damage, what the program makes of it)
VARIANTS = [
    ("baseline 4:2:0", ["-sample", "2x2"], None, EXACT),
    ("baseline 4:2:2", ["-sample", "2x1"], None, EXACT),
    ("baseline 4:4:0", ["-sample", "1x2"], None, EXACT),
    ("baseline 4:4:4", ["-sample", "1x1"], None, EXACT),
    ("baseline grey", ["-grayscale"], None, EXACT),
    ("baseline, optimised Huffman tables", ["-optimize"], None, EXACT),
    ("baseline, a restart marker every row", ["-restart", "1"], None, EXACT),
    ("sequential, one scan per component", ["-scans", "scans.txt"], None, EXACT),
    ("progressive 4:2:0", ["-progressive"], None, EXACT),
    ("progressive 4:4:4", ["-progressive", "-sample", "1x1"], None, EXACT),
    ("progressive grey", ["-progressive", "-grayscale"], None, EXACT),
    ("arithmetic coding", ["-arithmetic"], None, REFUSED),
    ("arithmetic coding, progressive", ["-arithmetic", "-progressive"], None, REFUSED),
    ("a newer JFIF revision", [], damaged.newer_jfif, EXACT),
    ("stray bytes before a marker", [], damaged.stray_bytes, EXACT),
    ("cut short in its scan", [], damaged.cut_in_scan, EXACT),
    ("progressive, cut short after two scans", ["-progressive"], damaged.after_first_scans,
     UNSMOOTHED),
    ("progressive, without its last scan", ["-progressive"], damaged.without_last_scan,
     UNSMOOTHED),
]


def test_picture():
    """Smooth gradients with sharp edges and noise: every stage of the decoder
    (the IDCT, upsampling, colour conversion) shows in the pixels."""
    pixels = bytearray()
    seed = 12345
    for y in range(HEIGHT):
        for x in range(WIDTH):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            edge = 80 if (x // 7 + y // 5) % 2 else 0
            pixels += bytes(((x * 5 + edge) % 256, (y * 8 + seed % 32) % 256,
                             (x * y + 3 * edge) % 256))
    return b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + bytes(pixels)


def fnv1a(data):
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return value


def reference(path):
    """Debian's decoding, as 'WxH hash' in the probe's form, or None."""
    done = subprocess.run(["djpeg", "-rgb", "-ppm", path], capture_output=True)
    if done.returncode not in (0, 2):  # 2: decoded, with a warning
        return None
    magic, size, depth, pixels = done.stdout.split(b"\n", 3)
    width, height = map(int, size.split())
    return f"{width}x{height} {fnv1a(pixels):016x}"


def expected(jpeg, outcome):
    """What the probe must answer, and what is wrong with the fixture itself
    (None when it is fit for its case)."""
    djpeg = reference(jpeg)
    if djpeg is None:
        return None, "djpeg cannot decode it"
    if outcome == REFUSED:
        return "refused", None
    if outcome == EXACT:
        return djpeg, None
    whole = jpeg + ".whole.jpg"
    subprocess.run(["jpegtran", "-outfile", whole, jpeg], capture_output=True)
    unsmoothed = reference(whole)
    if unsmoothed == djpeg:
        return unsmoothed, "djpeg does not smooth it: a case that shows nothing"
    return unsmoothed, None


def run_probe(probe, wine, folder, names):
    with tempfile.TemporaryDirectory() as prefix:
        env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        env.pop("DISPLAY", None)
        try:
            done = subprocess.run([wine, os.path.abspath(probe), *names], cwd=folder, env=env,
                                  capture_output=True, text=True, timeout=300)
        finally:
            subprocess.run([os.path.join(os.path.dirname(wine), "wineserver"), "-k"], env=env,
                           capture_output=True)
    lines = dict(line.strip().split(" ", 1) for line in done.stdout.splitlines() if " " in line)
    return lines, done


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} <decode_probe.exe> <wine>")
    probe, wine = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "picture.ppm")
        with open(source, "wb") as out:
            out.write(test_picture())
        with open(os.path.join(folder, "scans.txt"), "w") as out:
            out.write("0;\n1;\n2;\n")
        names, wants, checks = [], {}, {}
        for i, (name, options, damage, outcome) in enumerate(VARIANTS):
            jpeg = os.path.join(folder, f"variant{i}.jpg")
            subprocess.run(["cjpeg", "-quality", "90", *options, "-outfile", jpeg, "picture.ppm"],
                           cwd=folder, check=True)
            if damage:
                with open(jpeg, "rb") as file:
                    data = damage(file.read())
                with open(jpeg, "wb") as file:
                    file.write(data)
            names.append(os.path.basename(jpeg))
            wants[jpeg], checks[jpeg] = expected(jpeg, outcome)
        decoded, done = run_probe(probe, wine, folder, names)

        failed = 0
        for (name, _, _, outcome), jpeg in zip(VARIANTS, wants):
            got = decoded.get(os.path.basename(jpeg), "no answer")
            ok = checks[jpeg] is None and got == wants[jpeg]
            failed += not ok
            print(f"{'ok  ' if ok else 'FAIL'} {name}: {outcome}"
                  + ("" if ok else f" (want {wants[jpeg]}, got {got}; {checks[jpeg] or ''})"))
    if failed and done.returncode != 0:
        print(f"the probe ended with {done.returncode}: {done.stderr.strip()[-500:]}")
    print(f"{len(VARIANTS) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
