#!/bin/bash
# The fidelity run in one command: the product (build/win32/lanxiu.exe, and its fault-injecting
# build beside it) under wine32 against the native program (build/native/lanxiu), all built by the
# test command before it. Installs what it needs through the conformance set-up.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../conformance/setup.sh"
exec python3 "$here/fidelity.py" "$@"
