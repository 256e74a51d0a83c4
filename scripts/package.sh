#!/usr/bin/env bash
# Builds the Debian package of the program (debian/) into FOLDER (by default
# build/package/) and prints its path. It is made from the repository's
# tracked files as they are, in a copy of their own under FOLDER, and gives
# the same bytes on every build of the same commit, wherever it is built: the
# version is the project's (scripts/version.sh), and the changelog's date and
# every file's time are the commit's (SOURCE_DATE_EPOCH).
# Usage: bash scripts/package.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/package}"

scripts/deps.sh build package
version="$(scripts/version.sh)"
commit="$(git rev-parse --short HEAD)"
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct HEAD)"
export SOURCE_DATE_EPOCH
source="$out/lanxiu-$version"
rm -rf "$source"
mkdir -p "$out"
# The tracked files with any change not yet committed, as a commit of their own.
tree="$(git stash create)"
git archive --prefix="lanxiu-$version/" "${tree:-HEAD}" | tar -x -C "$out"

cat >"$source/debian/changelog" <<CHANGES
lanxiu ($version) unstable; urgency=medium

  * Version $version, built from commit $commit${tree:+ and changes not yet committed}.

 -- $(sed -n 's/^Maintainer: //p' debian/control)  $(date -R -u -d "@$SOURCE_DATE_EPOCH")
CHANGES

if ! (cd "$source" && DEB_BUILD_OPTIONS="parallel=2" dpkg-buildpackage -b -us -uc) >"$out/build.log" 2>&1; then
  tail -n 30 "$out/build.log" >&2
  echo "package.sh: the package did not build; all of it is in $out/build.log" >&2
  exit 1
fi
rm -rf "$source"
echo "$out/lanxiu_${version}_$(dpkg --print-architecture).deb"
