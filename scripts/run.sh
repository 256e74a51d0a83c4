#!/usr/bin/env bash
# Builds the program and runs it: in a real window when there is a display;
# otherwise in the layer's headless screen, where a scripted person opens the
# notification box with a click, pictures of both windows go to out/, and
# Escape closes the box and then the program.
# Usage: bash scripts/run.sh [arguments for the program]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh build run
cmake --preset native-release >/dev/null
cmake --build --preset native-release -j2 >/dev/null
program=build/native-release/lanxiu

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" "$@"
fi

echo "No display (\$DISPLAY and \$WAYLAND_DISPLAY are unset): running headless, pictures go to out/."
mkdir -p out
# The push button 立即优化 is control 150; the layer finds it on the screen.
readonly button_id=150
script="shot-active out/main-window.png
click-control $button_id
shot-active out/notification.png
key ESCAPE
key ESCAPE
expect-ended"

status=0
LW_SCREEN=1024x768 LW_SCRIPT="$script" "$program" "$@" || status=$?
for picture in out/main-window.png out/notification.png; do
  [[ -s "$picture" ]] && echo "Wrote $picture"
done
echo "The program ended with exit code $status."
exit "$status"
