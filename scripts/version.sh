#!/usr/bin/env bash
# Prints the project's one version number, from project() in CMakeLists.txt,
# for what carries it outside the build: the Debian changelog and the check
# of the Windows program's version record.
set -euo pipefail
sed -n 's/^project(lanxiu VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
