#!/bin/bash
# The conformance run in one command: installs what it needs (wine32, Xvfb, xdotool, the zh_CN and
# en_US locales), builds the product (build/win32/lanxiu.exe), its fault-injecting twin, the state
# reader and the native program, and runs every scenario against the product under wine32 and
# against the native program on the layer.
# Arguments go to run.py: --exe PATH checks another Windows build, --target product|layer runs one
# side, -k WORD runs the matching scenarios.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
exec python3 "$here/run.py" "$@"
