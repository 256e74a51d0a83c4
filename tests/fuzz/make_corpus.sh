#!/usr/bin/env bash
# Makes the seed corpus of the picture decoder's fuzz target: small real JPEG
# files of every kind the decoder may meet, and the crafted headers that once
# made it fail. Byte for byte the same on every run. The outputs are
# committed; run this only to change them.
# Needs: imagemagick, libjpeg-turbo-progs (cjpeg, jpegtran), python3.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
"$here/../../scripts/deps.sh" corpus
out="$here/corpus"
convert=/usr/bin/convert # ImageMagick's own, whatever else is on PATH
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"

# A small picture with detail in every channel, from seeded noise.
"$convert" -seed 7 -size 40x24 plasma:fractal -blur 0x1 -depth 8 "ppm:$work/small.ppm"

# The kinds of JPEG: baseline colour (4:2:0 and 4:4:4), grey, progressive,
# restart markers after every MCU, arithmetic-coded, CMYK.
cjpeg -quality 80 -outfile "$out/baseline-420.jpg" "$work/small.ppm"
cjpeg -quality 80 -sample 1x1 -outfile "$out/baseline-444.jpg" "$work/small.ppm"
cjpeg -quality 80 -grayscale -outfile "$out/grey.jpg" "$work/small.ppm"
cjpeg -quality 80 -progressive -outfile "$out/progressive.jpg" "$work/small.ppm"
cjpeg -quality 80 -grayscale -progressive -outfile "$out/grey-progressive.jpg" "$work/small.ppm"
cjpeg -quality 80 -restart 1B -outfile "$out/restart-every-mcu.jpg" "$work/small.ppm"
cjpeg -quality 80 -arithmetic -outfile "$out/arithmetic.jpg" "$work/small.ppm"
jpegtran -arithmetic -progressive -outfile "$out/arithmetic-progressive.jpg" "$out/baseline-420.jpg"
"$convert" "$work/small.ppm" -strip -colorspace CMYK -quality 80 "JPEG:$out/cmyk.jpg"

# A progressive grey picture of 98 scans, valid: each AC coefficient in a
# scan of its own, the first 33 of them in two passes.
python3 - "$work/many.scans" <<'PY'
import sys
lines = ["0: 0 0 0 1;", "0: 0 0 1 0;"]
lines += [f"0: {k} {k} 0 {int(k <= 33)};" for k in range(1, 64)]
lines += [f"0: {k} {k} 1 0;" for k in range(1, 34)]
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
jpegtran -scans "$work/many.scans" -outfile "$out/many-scans.jpg" "$out/grey.jpg"

# Truncated: cut in the middle of its headers, before any scan.
size="$(stat -c %s "$out/baseline-420.jpg")"
head -c $((size / 2)) "$out/baseline-420.jpg" >"$out/truncated.jpg"

# Damage that libjpeg makes good with a warning (tests/jpeg/damaged.py): a
# newer JFIF revision, stray bytes before a marker, a file cut short in its
# scan; and a progressive picture without its last scan, which libjpeg would
# smooth where the program's Windows decoder does not.
python3 "$here/../jpeg/damaged.py" "$out/baseline-420.jpg" "$out"
python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import damaged
open(sys.argv[3], "wb").write(damaged.without_last_scan(open(sys.argv[2], "rb").read()))' \
  "$here/../jpeg" "$out/progressive.jpg" "$out/progressive-without-last-scan.jpg"

# Headers that claim more than the data holds. A wide picture, valid as made.
# (ImageMagick's policy refuses a picture this wide, so the PPM is written here.)
python3 -c 'import sys; sys.stdout.buffer.write(b"P6 43690 8 255\n" + bytes((0x66, 0xAA, 0x88)) * 43690 * 8)' \
  >"$work/wide.ppm"
cjpeg -quality 50 -outfile "$work/wide.jpg" "$work/wide.ppm"

# Sets the size in the frame header (SOF) and, if asked, cuts the file right
# after the scan header (SOS), so that only the headers remain.
python3 - "$out" "$out/baseline-420.jpg" "$out/progressive.jpg" "$work/wide.jpg" <<'PY'
import struct, sys

out, baseline, progressive, wide = sys.argv[1:]

def segments(data):
    """(marker, offset of the marker) of each segment up to the first scan."""
    i = 2
    while i < len(data):
        marker = data[i + 1]
        yield marker, i
        if marker == 0xDA:
            return
        i += 2 + struct.unpack(">H", data[i + 2:i + 4])[0]

def with_size(path, width, height, headers_only):
    data = bytearray(open(path, "rb").read())
    for marker, at in segments(data):
        if marker in (0xC0, 0xC1, 0xC2, 0xC9, 0xCA):
            data[at + 5:at + 9] = struct.pack(">HH", height, width)
        if marker == 0xDA and headers_only:
            length = struct.unpack(">H", data[at + 2:at + 4])[0]
            data = data[:at + 2 + length]
    return bytes(data)

cases = {
    # What a picture box once allocated in full from the header alone.
    "failed-headers-20000x20000.jpg": (baseline, 20000, 20000, True),
    "failed-headers-65500x65500.jpg": (baseline, 65500, 65500, True),
    # 43690 x 3 x 32768 wraps a 32-bit size: a heap overrun there.
    "failed-wide-43690x32768.jpg": (wide, 43690, 32768, False),
    # Within the decoder's limits, yet with no data for its pixels.
    "headers-4096x4096.jpg": (baseline, 4096, 4096, True),
    "progressive-headers-4096x4096.jpg": (progressive, 4096, 4096, True),
    "zero-height.jpg": (baseline, 40, 0, False),
}
for name, (source, width, height, headers_only) in cases.items():
    open(f"{out}/{name}", "wb").write(with_size(source, width, height, headers_only))
PY
ls -l "$out"
