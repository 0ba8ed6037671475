#!/usr/bin/env bash
# Usage: scripts/build.sh <preset> [extra CMake options...]
# Installs what is missing, configures with the CMake preset (CMakePresets.json:
# default, asan, release, fuzz) and builds it with two jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=$1; shift
"$root/scripts/setup.sh"
cd "$root"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset"
