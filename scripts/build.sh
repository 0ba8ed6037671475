#!/usr/bin/env bash
# Usage: scripts/build.sh <build-folder> [extra CMake options...]
# Installs what is missing, configures with Ninja and builds with two jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
cmake --build "$root/$dir" -j2
