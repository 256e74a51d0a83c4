#!/usr/bin/env python3
"""The Windows program's own decoder (libjpeg as trimmed by cmake/libjpeg.cmake)
against the JPEG variants a person might put in as the banner.

Kept variants must decode to exactly the pixels Debian's decoder (djpeg, the
same libjpeg-turbo with everything in) gives; dropped ones must be refused
cleanly, so that the picture box shows its background. Each fixture is made
here from one small test picture with cjpeg, and djpeg first proves it valid.
The probe runs under wine, in a prefix of its own.

Usage: variants_test.py <decode_probe.exe> <wine>
Prints one line per variant and a closing "N passed, N failed" line.
"""
import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 45, 29  # a partial MCU at the right and at the bottom

# (name, cjpeg options, decoded by the program?)
VARIANTS = [
    ("baseline 4:2:0", ["-sample", "2x2"], True),
    ("baseline 4:2:2", ["-sample", "2x1"], True),
    ("baseline 4:4:0", ["-sample", "1x2"], True),
    ("baseline 4:4:4", ["-sample", "1x1"], True),
    ("baseline grey", ["-grayscale"], True),
    ("baseline, optimised Huffman tables", ["-optimize"], True),
    ("baseline, a restart marker every row", ["-restart", "1"], True),
    ("sequential, one scan per component", ["-scans", "scans.txt"], True),
    ("progressive 4:2:0", ["-progressive"], True),
    ("progressive 4:4:4", ["-progressive", "-sample", "1x1"], True),
    ("progressive grey", ["-progressive", "-grayscale"], True),
    ("arithmetic coding", ["-arithmetic"], False),
    ("arithmetic coding, progressive", ["-arithmetic", "-progressive"], False),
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
    if done.returncode != 0:
        return None
    magic, size, depth, pixels = done.stdout.split(b"\n", 3)
    width, height = map(int, size.split())
    return f"{width}x{height} {fnv1a(pixels):016x}"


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
        names, references = [], {}
        for i, (name, options, _) in enumerate(VARIANTS):
            jpeg = f"variant{i}.jpg"
            subprocess.run(["cjpeg", "-quality", "90", *options, "-outfile", jpeg, "picture.ppm"],
                           cwd=folder, check=True)
            names.append(jpeg)
            references[jpeg] = reference(os.path.join(folder, jpeg))
        decoded, done = run_probe(probe, wine, folder, names)

    failed = 0
    for (name, _, kept), jpeg in zip(VARIANTS, names):
        want = references[jpeg] if kept else "refused"
        got = decoded.get(jpeg, "no answer")
        ok = references[jpeg] is not None and got == want
        failed += not ok
        verdict = "decoded exactly" if kept else "refused cleanly"
        print(f"{'ok  ' if ok else 'FAIL'} {name}: {verdict}"
              + ("" if ok else f" (want {want}, got {got}; djpeg: {references[jpeg]})"))
    if failed and done.returncode != 0:
        print(f"the probe ended with {done.returncode}: {done.stderr.strip()[-500:]}")
    print(f"{len(VARIANTS) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
