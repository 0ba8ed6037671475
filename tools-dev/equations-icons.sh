#!/bin/sh
# Draws the three small button pictures of the Equations window: 16 x 16 PNGs, and
# name@2x.png at 32 x 32 for screens of two device pixels per pixel: the same drawing
# in the same coordinates, scaled by -affine (which scales the strokes too).
set -e
out=$(dirname "$0")/../assets/icons

# draw <scale> <file-name suffix>
draw() {
  size=$((16 * $1))
  # A stroke is centred on its path and a filled rectangle runs to the far edge of its
  # last pixel, so strokes need half a pixel more shift than fills to land on whole
  # device pixels once scaled.
  half=$(awk "BEGIN { print ($1 - 1) / 2 }")
  stroked="-affine $1,0,0,$1,$half,$half"
  filled="-affine $1,0,0,$1,0,0"
  # Calculate: an equals sign on a little white key.
  convert -size ${size}x${size} xc:none $stroked -fill white -stroke '#404040' -strokewidth 1 \
    -draw 'roundrectangle 1,1 14,14 2,2' $filled -stroke none -fill '#000080' \
    -draw 'rectangle 4,5 11,6' -draw 'rectangle 4,9 11,10' \
    -strip "$out/equations-calculate$2.png"
  # Clear: a pink eraser lying on its side.
  convert -size ${size}x${size} xc:none $stroked -stroke '#603030' -strokewidth 1 \
    -fill '#f4a6b8' -draw 'polygon 1,10 7,3 14,9 8,15' \
    -fill '#6070c0' -draw 'polygon 1,10 4,7 11,13 8,15' \
    -strip "$out/equations-clear$2.png"
  # Close: a red cross.
  convert -size ${size}x${size} xc:none $stroked -stroke '#a00000' -strokewidth 3 \
    -draw 'line 4,4 11,11' -draw 'line 11,4 4,11' \
    -strip "$out/equations-close$2.png"
}

draw 1 ''
draw 2 '@2x'
