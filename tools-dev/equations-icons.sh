#!/bin/sh
# Draws the three small button pictures of the Equations window (16 x 16 PNGs).
set -e
out=$(dirname "$0")/../assets/icons
# Calculate: an equals sign on a little white key.
convert -size 16x16 xc:none -fill white -stroke '#404040' -strokewidth 1 \
  -draw 'roundrectangle 1,1 14,14 2,2' -stroke none -fill '#000080' \
  -draw 'rectangle 4,5 11,6' -draw 'rectangle 4,9 11,10' \
  -strip "$out/equations-calculate.png"
# Clear: a pink eraser lying on its side.
convert -size 16x16 xc:none -stroke '#603030' -strokewidth 1 \
  -fill '#f4a6b8' -draw 'polygon 1,10 7,3 14,9 8,15' \
  -fill '#6070c0' -draw 'polygon 1,10 4,7 11,13 8,15' \
  -strip "$out/equations-clear.png"
# Close: a red cross.
convert -size 16x16 xc:none -stroke '#a00000' -strokewidth 3 \
  -draw 'line 4,4 11,11' -draw 'line 11,4 4,11' \
  -strip "$out/equations-close.png"
