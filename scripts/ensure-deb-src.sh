#!/usr/bin/env bash
# The Windows build downloads Debian's libjpeg-turbo source package with
# apt-get source, which needs a deb-src entry in apt's sources. When there is
# none, this adds one for each deb entry (the same mirrors and suites) and
# updates apt's lists; otherwise it changes nothing.
set -euo pipefail

grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ && exit 0

sudo=""
[[ "$(id -u)" -eq 0 ]] || sudo=sudo
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
else
  grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
    $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
fi
$sudo apt-get update -qq
