#!/usr/bin/env bash
# Usage: scripts/package.sh [build-folder]
# Builds Quorvi for release (default folder: build-release) and makes a Debian package
# of it with CPack; prints the package's path. Install it with
#   sudo apt-get install ./<package>.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-release}
case $dir in /*) ;; *) dir=$root/$dir ;; esac
if [ ! -f "$dir/CMakeCache.txt" ]; then
  [ "$dir" = "$root/build-release" ] || { echo "$dir is not configured; the release preset builds in build-release" >&2; exit 1; }
  "$root/scripts/build.sh" release
else
  cmake --build "$dir" -j2
fi
(cd "$dir" && cpack -G DEB -B "$dir/package" >/dev/null)
ls "$dir"/package/quorvi_*.deb
