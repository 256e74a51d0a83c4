#!/bin/bash
# The conformance run in one command: installs what it needs (wine32, Xvfb, xdotool, the zh_CN and
# en_US locales), builds the product (build/win32/lanxiu.exe) and the state reader, and runs every
# scenario against the product under wine32.
# Arguments go to run.py: --exe PATH checks another build, -k WORD runs the matching scenarios.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
exec python3 "$here/run.py" "$@"
