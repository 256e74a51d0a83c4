#!/usr/bin/env bash
# Asks the platform which key messages a chord makes: builds input_key.cpp for
# i686 and runs it under wine32 on an Xvfb screen of its own, in a wine prefix
# of its own, and prints its answers. Takes about 25 seconds, most of it making
# the prefix.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
wine="${WINE:-/usr/lib/wine/wine}"

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT

i686-w64-mingw32-g++ -O2 -static -o "$work/input_key.exe" "$here/input_key.cpp"
xvfb-run -a -s "-screen 0 1024x768x24" "$wine" "$work/input_key.exe" 2>/dev/null | tr -d '\r'
