#!/bin/bash
# The differential explorer in one command: installs what it needs through the conformance set-up,
# builds the product (build/win32/lanxiu.exe), the state reader and the native program, and runs
# random sessions of real input on both, compared after every step.
# Arguments go to explore.py: --sessions N --steps M --seed S, --leave-out TAGS, --replay STEPS,
# --target product|layer, --resources STEPS (the long-session resource mode); see --help.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../conformance/setup.sh"
exec python3 "$here/explore.py" "$@"
