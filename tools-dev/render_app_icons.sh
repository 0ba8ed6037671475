#!/usr/bin/env bash
# Renders the application icons of quorvi and Exchange for the desktop's hicolor theme
# from the SVG drawings in assets/desktop/: each program's small drawing for 16 to 32
# pixels, its full one above. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/desktop"
mkdir -p hicolor
for name in quorvi exchange; do
  for size in 16 24 32 48 64 128 256; do
    source=$name.svg
    ((size <= 32)) && source=$name-small.svg
    rsvg-convert -w "$size" -h "$size" "$source" -o "hicolor/$name-$size.png"
  done
done
