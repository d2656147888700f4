#!/usr/bin/env bash
# Runs the arm64 game that scripts/cross-arm64.sh built, under qemu with the arm64 sysroot's libraries;
# the arguments go to the game, which finds its data folder beside it as usual.
#   CV_ARM64_BUILD_DIR   the arm64 build folder (default: build-arm64)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$(realpath -m "${CV_ARM64_BUILD_DIR:-$root/build-arm64}")/app/cindervault"
sysroot="$root/.deps/sysroot-arm64"
if [[ ! -x "$game" || ! -f "$sysroot/.complete" ]]; then
  echo "run-arm64: no arm64 build at $game: run scripts/cross-arm64.sh first" >&2
  exit 1
fi
exec qemu-aarch64-static -L "$sysroot" "$game" "$@"
