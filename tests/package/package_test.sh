#!/usr/bin/env bash
# The Debian package as a packager and a user meet it: built (with --twice,
# built again elsewhere, which must give the same bytes: this doubles the
# time), checked by lintian, desktop-file-validate and appstreamcli, installed
# with apt from the file, the installed program started from its desktop
# entry's Exec line (headless, pressing 立即优化 and Escape), then started on
# an X screen and its package removed while it runs, and at the end every
# package the test installed is purged again, leaving the machine as it was.
# The package stays in build/package/ for the README's install command.
# Needs root (apt); prints one line per check and "N passed, N failed".
# Usage: tests/package/package_test.sh [--twice]
set -euo pipefail
cd "$(dirname "$0")/../.."

work="$(mktemp -d)"
passed=0
failed=0
xvfb=""
new_packages=()
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300 "$@"; }
installed_packages() { dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' | sed -n 's/^installed //p' | sort; }
clean_up() {
  if [[ -n "$xvfb" ]]; then
    kill "$xvfb"
    wait "$xvfb" || true
  fi
  if ((${#new_packages[@]})); then apt_get purge -y "${new_packages[@]}" >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap clean_up EXIT

check() { # check NAME COMMAND...: runs COMMAND, its output shown only when it fails
  local name="$1"
  shift
  if "$@" >"$work/output" 2>&1; then
    echo "ok   $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    sed 's/^/     /' "$work/output"
    failed=$((failed + 1))
  fi
}

deb="$(bash scripts/package.sh)"
echo "== $deb, $(stat -c %s "$deb") bytes"
if [[ "${1:-}" == --twice ]]; then
  check "a second build elsewhere gives the same bytes" cmp "$deb" "$(bash scripts/package.sh "$work/again")"
fi

check "lintian reports no error" lintian --fail-on error "$deb"
dpkg-deb -x "$deb" "$work/tree"
says_nothing() { ! "$@" 2>&1 | grep .; }
check "desktop-file-validate reports nothing" \
  says_nothing desktop-file-validate "$work"/tree/usr/share/applications/*.desktop
check "appstreamcli validates the metadata" \
  appstreamcli validate --no-net "$work/tree"/usr/share/metainfo/*.metainfo.xml

before="$(installed_packages)"
apt_get install -y --no-install-recommends "$(realpath "$deb")" >"$work/apt.log" 2>&1 || cat "$work/apt.log"
mapfile -t new_packages < <(comm -13 <(echo "$before") <(installed_packages))
check "apt installs the package from its file" dpkg-query -W lanxiu

# The program as the menu starts it: the Exec line of its desktop entry, from
# the root folder, without a display; the box's picture shows it opened.
entry="$(dpkg -L lanxiu | grep '^/usr/share/applications/.*\.desktop$')"
read -r -a exec_line <<<"$(sed -n 's/^Exec=//p' "$entry")"
script="click-control 150; shot-window 信息： $work/box.png; key ESCAPE; key ESCAPE; expect-ended"
started_from_menu() {
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY LW_SCRIPT="$script" "${exec_line[@]}") && [[ -s "$work/box.png" ]]
}
check "the menu's command presses 立即优化 and Escape and ends with 0" started_from_menu

# On an X screen, the package removed while the program runs: closing it
# afterwards still ends it with 0.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in {1..100}; do
  if [[ -s "$work/display" ]]; then break; fi
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
removed_while_running() {
  "${exec_line[@]}" &
  local program=$! status=0
  {
    timeout 10 xdotool search --sync --onlyvisible --pid "$program" --name '^澜岫内存优化器$' &&
      apt_get purge -y lanxiu && [[ ! -e "${exec_line[0]}" && ! -e /usr/bin/lanxiu ]] &&
      xdotool key Escape && timeout 10 tail --pid="$program" -f /dev/null
  } || {
    kill "$program" 2>/dev/null
    status=1
  }
  wait "$program" && return "$status"
}
check "the package removed while the program runs, it still ends with 0" removed_while_running

apt_get purge -y "${new_packages[@]}" >/dev/null 2>&1 || true
new_packages=()
check "removing it leaves the installed packages as they were" \
  diff <(echo "$before") <(installed_packages)

echo "$passed passed, $failed failed"
((failed == 0))
