#!/usr/bin/env bash
# Installs the Debian packages of one or more named sets, and nothing when
# they are all there already, so the README's commands stay quick on a second
# run. Usage: scripts/deps.sh build [run] [test] [windows] [corpus] [bench] [package]
# The product is a 32-bit program: wine32 comes from Debian's i386
# architecture, which is added first when a set asks for an :i386 package.
set -euo pipefail

# The layer's one face, WenQuanYi Zen Hei Sharp (named in platform/CMakeLists.txt), comes
# with fonts-wqy-zenhei; the fidelity suite gives the platform the same face. The symbol glyphs
# of the caption and the system menu come from fonts-wine's marlett.ttf, as on the platform.
declare -A SETS=(
  [build]="build-essential cmake pkg-config libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev fonts-wqy-zenhei fonts-wine"
  [run]="libsdl2-dev"
  [test]="libgtest-dev libsdl2-dev python3 xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick clang-14 libclang-rt-14-dev"
  [corpus]="imagemagick libjpeg-turbo-progs python3"
  [bench]="time python3 libx11-dev"
  [package]="debhelper dpkg-dev lintian desktop-file-utils appstream"
  [windows]="g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64 dpkg-dev libjpeg-turbo-progs wine64 wine32:i386 fonts-wine locales python3 xvfb xauth xdotool"
)

wanted=()
for set in "$@"; do
  [[ -n "${SETS[$set]:-}" ]] || { echo "deps.sh: unknown set '$set'" >&2; exit 2; }
  read -r -a pkgs <<<"${SETS[$set]}"
  wanted+=("${pkgs[@]}")
done

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
((${#missing[@]} == 0)) && exit 0

sudo=""
[[ "$(id -u)" -eq 0 ]] || sudo=sudo
if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
