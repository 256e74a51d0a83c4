#!/usr/bin/env bash
# Asks the platform for its code page 936: builds code_page_936.cpp for i686,
# runs it under wine32 in a Chinese locale, in a wine prefix of its own, and
# records its answers in code_page_936.txt beside it, which the layer's
# tests/platform/code_page_test.cpp compares the layer with. With --check it
# records nothing and says whether the platform still answers as recorded.
# The probe itself takes half a second; making the prefix, about 20.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
recording="$here/code_page_936.txt"
wine="${WINE:-/usr/lib/wine/wine}"

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
unset DISPLAY

i686-w64-mingw32-g++ -O2 -static -o "$work/code_page_936.exe" "$here/code_page_936.cpp"
LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 "$wine" "$work/code_page_936.exe" "Z:${work//\//\\}\\answers.txt"
{
  echo "# The platform's code page 936 as wine32 answered code_page_936.cpp, whose head"
  echo "# says how to read it. Recorded by code_page_936.sh; never edited by hand."
  cat "$work/answers.txt"
} >"$work/recording.txt"

if [[ "${1:-}" == "--check" ]]; then
  if cmp -s "$work/recording.txt" "$recording"; then
    echo "code page 936: the platform answers as recorded"
  else
    echo "code page 936: the platform's answers differ from $recording:"
    diff "$recording" "$work/recording.txt" | head -20
    exit 1
  fi
else
  mv "$work/recording.txt" "$recording"
  echo "code page 936: recorded in $recording"
fi
