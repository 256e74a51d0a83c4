#!/usr/bin/env bash
# The picture decoder's fuzz target (tests/fuzz/jpeg_fuzzer.cpp), built with
# clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build/fuzz/.
#
#   scripts/fuzz.sh --replay    runs every input of the seed corpus and of
#                               tests/fuzz/regressions once (the test command)
#   scripts/fuzz.sh [ARGS...]   fuzzes until stopped (Ctrl+C), or as libFuzzer's
#                               ARGS say, e.g. -max_total_time=3600 -jobs=2
#
# Fuzzing grows build/fuzz/corpus from the seeds. An input that fails is
# written to build/fuzz/ as crash-*, leak-* or timeout-*: once the decoder is
# mended, commit it to tests/fuzz/regressions so that every test run replays it.
# libjpeg is Debian's, uninstrumented: the fuzzer is guided by the decoder's
# own code, which is what decides on limits, errors and rows.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/fuzz"
seeds="$root/tests/fuzz/corpus"
regressions="$root/tests/fuzz/regressions"
mkdir -p "$out"

clang++-14 -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I"$root/platform/include" \
  "$root/tests/fuzz/jpeg_fuzzer.cpp" "$root/ui/controls/jpeg_picture.cpp" -ljpeg \
  -o "$out/jpeg_fuzzer"

# A picture within the limits decodes in well under a second; a stall is a
# failure like a crash. -rss_limit_mb holds the decoder to what a 32-bit
# process could give it.
limits=(-timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512)
if [[ "${1:-}" == "--replay" ]]; then
  exec "$out/jpeg_fuzzer" "${limits[@]}" -runs=0 "$seeds" "$regressions"
fi
mkdir -p "$out/corpus"
exec "$out/jpeg_fuzzer" "${limits[@]}" -artifact_prefix="$out/" "$@" "$out/corpus" "$seeds" "$regressions"
