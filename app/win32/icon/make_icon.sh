#!/usr/bin/env bash
# Draws the application icon (a descent path over a fix) at 32 and 16 pixels into tarnwick.ico.
# Run by hand after changing the artwork (needs ImageMagick); the build uses the committed .ico.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sky='#3d7fd1' ground='#4d7a2e' fix='#ffd21f' edge='#202020'
convert -size 32x32 xc:none \
    -fill "$ground" -draw 'roundrectangle 0,0 31,31 6,6' \
    -fill "$sky" -draw 'roundrectangle 0,0 31,24 6,6' -draw 'rectangle 0,12 31,24' \
    -stroke white -strokewidth 2.5 -fill none -draw 'line 3,5 23,20' \
    -stroke none -fill white -draw 'circle 4,5 6.5,5' \
    -stroke "$edge" -strokewidth 1 -fill "$fix" -draw 'polygon 23,16 28,25 18,25' \
    "$work/32.png"
convert -size 16x16 xc:none \
    -fill "$ground" -draw 'roundrectangle 0,0 15,15 3,3' \
    -fill "$sky" -draw 'roundrectangle 0,0 15,12 3,3' -draw 'rectangle 0,6 15,12' \
    -stroke white -strokewidth 1.5 -fill none -draw 'line 1,2 10,8' \
    -stroke none -fill "$fix" -draw 'polygon 11,7 14,13 8,13' \
    "$work/16.png"
convert "$work/32.png" "$work/16.png" "$here/tarnwick.ico"
