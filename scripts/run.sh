#!/usr/bin/env bash
# Sets up, builds and starts Quorvi.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" default -DQUORVI_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quorvi on a virtual screen (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/quorvi"
fi
exec "$root/build/quorvi"
