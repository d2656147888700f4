#!/usr/bin/env bash
# Takes the screenshots listed in docs/art.md into docs/shots/, headless, with the game of BUILD_DIR.
# Needs ImageMagick's convert to keep them small (960 x 540, 256 colours).
# Usage: tools/art/take_screenshots.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
game="$build/app/cindervault"
repo=$(cd "$(dirname "$0")/../.." && pwd)
out="$repo/docs/shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The first launch shows the quick tip, which holds the game until it is closed.
# At the surface: the planet's description has faded, and the miner drops into the elevator.
surface='at 0.2 click QuickTipOKButton
at 6 joystick 0 -1
at 7.1 screenshot SHOT
at 7.2 quit'
# At row 30: straight down the shaft, a short side tunnel to the left, then back and on to the right.
row30='at 0.2 click QuickTipOKButton
at 0.5 joystick 0 -1
at 21.5 joystick -1 0
at 25 joystick 1 0
at 33 joystick 0 1
at 33.6 joystick 0 0
at 34.5 screenshot SHOT
at 34.6 quit'
# Down to row 20, a long side tunnel, and back along it with the cargo in tow.
tunnel='at 0.2 click QuickTipOKButton
at 0.5 joystick 0 -1
at 14 joystick 1 0
at 24 joystick -1 0
at 26.5 screenshot SHOT
at 26.6 quit'

shoot() {  # planet script name
    local prefs="$work/prefs_$3" raw="$work/$3"
    mkdir -p "$prefs"
    printf '%s\n' "${2//SHOT/$3}" > "$work/$3.txt"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy CINDERVAULT_AD_DELAY_MS=0 \
        "$game" --headless --scene Game --planet "$1" --seed 1 --input "$work/$3.txt" --prefs "$prefs" --shots "$work" > /dev/null 2>&1
    convert "$raw" -resize 960x540 -strip -dither FloydSteinberg -colors 256 "PNG8:$out/$3"
    echo "docs/shots/$3"
}

for planet in 0 1 2 3; do
    shoot "$planet" "$surface" "planet${planet}_surface.png"
    shoot "$planet" "$row30" "planet${planet}_row30.png"
done
shoot 2 "$tunnel" tunnel_cargo.png
