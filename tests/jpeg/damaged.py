"""Ways of damaging a JPEG file that libjpeg makes good with a warning and
decodes all the same: the program shows such a picture as decoded. Used by
tests/fuzz/make_corpus.sh for the native decoder's fixtures and by
tests/jpeg/variants_test.py for the Windows program's, so that both sides
meet the same damage.

Usage as a script: damaged.py <picture.jpg> <out folder> writes one file per
kind of damage, named after it.
"""
import os
import struct
import sys


def segments(data):
    """(marker, offset of the marker) of each marker segment up to and with
    each scan header (SOS), and the scans' own markers (RSTn are skipped)."""
    i = 2
    while i + 4 <= len(data):
        marker = data[i + 1]
        yield marker, i
        i += 2 + struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker == 0xDA:  # entropy-coded data up to the next marker
            while i + 1 < len(data) and not (data[i] == 0xFF and data[i + 1] not in
                                             (0x00, *range(0xD0, 0xD8))):
                i += 1


def offset_of(data, marker, nth=1):
    found = [at for m, at in segments(data) if m == marker]
    return found[nth - 1]


def newer_jfif(data):
    """A JFIF header of major revision 2, which libjpeg does not know."""
    at = offset_of(data, 0xE0)
    assert data[at + 4:at + 9] == b"JFIF\0"
    return data[:at + 9] + b"\x02" + data[at + 10:]


def stray_bytes(data):
    """Three bytes that belong to no segment, before the frame header."""
    at = offset_of(data, 0xC0) if 0xC0 in dict(segments(data)) else offset_of(data, 0xC2)
    return data[:at] + b"\x12\x34\x56" + data[at:]


def cut_in_scan(data):
    """The file ends in the middle of its last scan's data."""
    start = offset_of(data, 0xDA, len([m for m, _ in segments(data) if m == 0xDA]))
    return data[:start + (len(data) - start) // 2]


def after_first_scans(data, scans=2):
    """A progressive file that ends after its first scans: the coefficients
    of the later ones are missing, which is where libjpeg would smooth."""
    return data[:offset_of(data, 0xDA, scans + 1)]


def without_last_scan(data):
    """A progressive file whose last scan, with the tables just before it,
    is left out: a file without a flaw that libjpeg would see, whose missing
    coefficients it would smooth."""
    found = list(segments(data))
    last = max(i for i, (marker, _) in enumerate(found) if marker == 0xDA)
    while found[last - 1][0] == 0xC4:
        last -= 1
    return data[:found[last][1]] + b"\xff\xd9"


KINDS = {
    "newer-jfif": newer_jfif,
    "stray-bytes": stray_bytes,
    "cut-in-scan": cut_in_scan,
}

if __name__ == "__main__":
    source, out = sys.argv[1:]
    original = open(source, "rb").read()
    for name, damage in KINDS.items():
        with open(os.path.join(out, f"{name}.jpg"), "wb") as file:
            file.write(damage(original))
