#!/usr/bin/env bash
# Counts the fsyncs of one-frame headless launches, Game and Menu, on a fresh preference folder and
# on one a launch has already filled, beside the figures of the build before startup writes were
# grouped (each write synced the file and the folder, four or more writes a launch).
# Usage: bench/game/fsyncs_per_launch.sh [path to cindervault]   (needs strace)
set -euo pipefail
game=${1:-build/app/cindervault}
prefs=$(mktemp -d)
trace=$(mktemp)
trap 'rm -rf "$prefs" "$trace"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

count() {
    strace -f -c -e trace=fsync,fdatasync -o "$trace" "$game" --headless --scene "$1" --frames 1 --seed 1 \
        --prefs "$prefs" >/dev/null 2>&1
    awk '/total/ { print $(NF - 1) } END { if (NR == 0) print 0 }' "$trace" | tail -1
}

printf "%-14s %8s %8s\n" launch baseline fsyncs
for scene in Game Menu; do
    rm -rf "${prefs:?}"/*
    printf "%-14s %8s %8s\n" "$scene fresh" $([ "$scene" = Game ] && echo 14 || echo 12) "$(count "$scene")"
    printf "%-14s %8s %8s\n" "$scene again" 8 "$(count "$scene")"
done
