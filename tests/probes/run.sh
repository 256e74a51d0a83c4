#!/bin/bash
# Builds the probes, runs them under wine32 on an Xvfb screen and prints what the platform did.
# Arguments go to run.py: the probes' names (default: all), -s WORD the sessions whose name has it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../conformance/setup.sh"
exec python3 "$here/run.py" "$@"
