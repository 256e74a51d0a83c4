#!/bin/bash
# Builds the probes, runs them under wine32 on an Xvfb screen and prints what the platform did, or
# keeps it where a layer test reads it. Arguments go to run.py: the probes' names (default: all),
# -s WORD the sessions whose name has it, --check to check the recordings instead of making them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../conformance/setup.sh"
exec python3 "$here/run.py" "$@"
