#!/usr/bin/env bash
# Draws the suite's window icon, a small calculator, with ImageMagick:
# assets/icons/quorvi.png (256 x 256), assets/icons/quorvi-32.png (32 x 32, with
# fewer, larger keys so that it stays crisp) and assets/icons/quorvi-64.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# 256 x 256: body, display with a digit-like bar, 4 x 4 keys (the last column teal).
keys=()
for row in 0 1 2 3; do
  for col in 0 1 2 3; do
    x=$((48 + col * 42)); y=$((112 + row * 30))
    colour='#e8e8e8'; [ "$col" -eq 3 ] && colour='#40b0b0'
    keys+=(-fill "$colour" -draw "roundrectangle $x,$y $((x + 34)),$((y + 22)) 5,5")
  done
done
convert -size 256x256 xc:none \
  -fill '#2f3d4c' -draw 'roundrectangle 28,12 228,244 26,26' \
  -fill '#3f5366' -draw 'roundrectangle 36,20 220,236 20,20' \
  -fill '#c8e8c8' -draw 'roundrectangle 48,34 208,94 8,8' \
  -fill '#2f4f2f' -draw 'rectangle 150,50 160,80' -draw 'rectangle 170,50 196,56' \
  -draw 'rectangle 190,56 196,80' -draw 'rectangle 170,74 196,80' \
  "${keys[@]}" \
  PNG32:assets/icons/quorvi.png

# 32 x 32: body, display, 3 x 3 keys.
small=()
for row in 0 1 2; do
  for col in 0 1 2; do
    x=$((8 + col * 6)); y=$((14 + row * 5))
    colour='#e8e8e8'; [ "$col" -eq 2 ] && colour='#40b0b0'
    small+=(-fill "$colour" -draw "rectangle $x,$y $((x + 4)),$((y + 3))")
  done
done
convert -size 32x32 xc:none \
  -fill '#2f3d4c' -draw 'roundrectangle 4,1 27,30 4,4' \
  -fill '#c8e8c8' -draw 'rectangle 7,4 24,10' \
  -fill '#2f4f2f' -draw 'rectangle 19,6 22,8' \
  "${small[@]}" \
  PNG32:assets/icons/quorvi-32.png

# 64 x 64 for the frame's title bar and task bar on denser screens: the large one,
# scaled down.
convert assets/icons/quorvi.png -filter Lanczos -resize 64x64 PNG32:assets/icons/quorvi-64.png
