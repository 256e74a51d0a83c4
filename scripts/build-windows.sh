#!/usr/bin/env bash
# Builds both Windows programs (presets win32 and win64), checks the files
# themselves and their picture decoder (under wine), and checks that a second
# clean build in another directory gives the same bytes. The programs end up
# in build/win32/lanxiu.exe (the product) and build/win64/lanxiu.exe.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/ensure-deb-src.sh

declare -A machine=([win32]=i386 [win64]=amd64)
declare -A wine=([win32]=/usr/lib/wine/wine [win64]=/usr/lib/wine/wine64)
size_limit=$((100 * 1024))
version="$(scripts/version.sh)"
failed=0
echo "== the file checks catch a faulty exe"
python3 tests/exe/test_check_exe.py || failed=1
for preset in win32 win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j2
  exe="build/$preset/lanxiu.exe"
  size="$(stat -c %s "$exe")"
  echo "== $preset: $exe, $size bytes"
  python3 tests/exe/check_exe.py "$exe" "${machine[$preset]}" "$version" || failed=1
  # The product is the 32-bit exe, at most 100 KB with the banner and the
  # decoder inside. A library part compiled with exceptions (see
  # platform/mingw/lean_runtime.cpp) brings the whole exception runtime back:
  # it shows here first.
  if [[ "$preset" == win32 ]]; then
    if ((size <= size_limit)); then
      echo "ok   at most $size_limit bytes"
    else
      echo "FAIL $size bytes, more than $size_limit"
      failed=1
    fi
  fi
  echo "== $preset: the picture decoder against the JPEG variants"
  cmake --build --preset "$preset" -j2 --target decode_probe >/dev/null
  python3 tests/jpeg/variants_test.py "build/$preset/decode_probe.exe" "${wine[$preset]}" || failed=1

  again="$(mktemp -d)"
  cmake --preset "$preset" -B "$again" >/dev/null
  cmake --build "$again" -j2 >/dev/null
  if cmp -s "$exe" "$again/lanxiu.exe"; then
    echo "ok   reproducible: a clean build in $again gives the same bytes"
  else
    echo "FAIL reproducible: $exe and $again/lanxiu.exe differ"
    failed=1
  fi
  rm -rf "$again"
done
exit "$failed"
