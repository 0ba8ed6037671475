#!/usr/bin/env bash
# Renders the application icon for the desktop's hicolor theme from the two SVG
# drawings in assets/desktop/: the small drawing for 16 to 32 pixels, the full one
# above. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/desktop"
mkdir -p hicolor
for size in 16 24 32 48 64 128 256; do
  source=quorvi.svg
  ((size <= 32)) && source=quorvi-small.svg
  rsvg-convert -w "$size" -h "$size" "$source" -o "hicolor/quorvi-$size.png"
done
